#pragma once
// The lightning gun's bolt: a jagged line from its object to `end`, drawn on the beam material. When shown
// it grows out of the muzzle ("_BeamLength") and its knots crawl along it ("_AddTex"); its hit volume is
// stretched along the line, so what the bolt touches takes the volume's hits.
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class BeamParam;
class BoxCollider;
class LineRenderer;

class LightningBolt : public UpdateFromEx {
 public:
  static void Describe(Type<LightningBolt>& type);
  void OnEnable() override;
  void LateUpdateMe() override;
  /// The knees of the line from `from` to `to`, each strayed up to `jitter` to the side; the ends stay.
  std::vector<Vec3> Points(const Vec3& from, const Vec3& to) const;

  Ref<Transform> end;        // the far end of the bolt
  Ref<BoxCollider> volume;   // the bolt's hit volume, on an object of its own under this one
  int segments = 10;         // knees along the bolt
  float jitter = 0.25f;      // metres a knee may stray from the straight line
  float width = 0.35f;       // metres, times the beam parameters' scale
  float volumeWidth = 0.8f;  // metres across the hit volume
  int rekneeFrames = 2;      // the bolt takes new knees every so many frames
  float AddLength = 0.1f;    // of the full run per frame while growing
  float NowLength = 0;       // the drawn part of the run, 0..1

 private:
  std::vector<Vec3> offsets_;  // the knees' strays, across the line
  int framesToReknee_ = 0;
};

}  // namespace stagor
