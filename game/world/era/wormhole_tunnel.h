#pragma once
// The warp drawn over everything while a trip waits for its scene: rings rush out of a glowing core as
// down a tunnel, stars streak past, and a white flash ends it. It runs on real time (the trip stops game
// time) from the moment its object is shown, and its opaque backdrop hides the city and every HUD under
// it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class SceneObject;
namespace ui {
class Image;
}

class WormholeTunnel : public Behaviour {
 public:
  static void Describe(Type<WormholeTunnel>& type);
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<SceneObject> ring, star;  // one of each, copied to fill the tunnel
  Ref<ui::Image> backdrop, core, flash;
  std::vector<Color> ringColors;
  int ringCount = 18;
  int starCount = 40;
  float ringsPerSecond = 3;  // rings born at the core each second
  float starSpeed = 0.9f;    // trips from the core to the edge each second
  float fadeIn = 0.35f;      // seconds for the backdrop to cover the screen
  float flashAt = 6.2f;      // seconds after the start when the flash begins
  float flashLength = 0.8f;  // seconds of the flash's rise

  /// The share of a ring's or star's way out (0 at the core, 1 past the screen's corner) at `seconds`,
  /// for an item `offset` (0..1) behind the first.
  static float Progress(float seconds, float ratePerSecond, float offset);

 private:
  void Rings(float seconds, float reach);
  void Stars(float seconds, float reach);

  std::vector<Ref<ui::Image>> rings_, stars_;
  float start_ = 0;
};

}  // namespace stagor
