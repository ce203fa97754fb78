#pragma once
// Numbers that pop up over a world point when something is hit, rise and fade. Put it on a rectangle
// that covers a screen canvas; the popups are its children and are reused once they have faded.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class DamageNumbers final : public Behaviour {
 public:
  static void Describe(Type<DamageNumbers>& type);

  float fontSize = 40;         // canvas units
  float lifetime = 0.9f;       // seconds of game time
  float rise = 90;             // canvas units over the lifetime
  float criticalScale = 1.4f;  // size of a critical hit's number
  Color color{1, 0.95f, 0.8f, 1}, criticalColor{1, 0.35f, 0.25f, 1};

  /// Shows an amount over a world point.
  void Show(const Vec3& world, int amount, bool critical = false);
  /// Shows any text over a world point.
  void ShowText(const Vec3& world, const std::string& text, const Color& tint, float scale = 1);
  /// Popups showing now.
  size_t LiveCount() const;

  void OnFrame() override;

 private:
  struct Popup {
    Ref<SceneObject> object;
    Vec3 world{0};
    float age = 0;
    bool live = false;
  };
  Popup& FreePopup();
  std::vector<Popup> popups_;
};

}  // namespace stagor
