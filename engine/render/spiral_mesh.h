#pragma once
// A spiral mesh generator: a tube that coils outward from its object's origin in the object's XY plane,
// shaped by three sines that scripts may drive (an audio spectrum, say). It rebuilds the mesh of the
// MeshRenderer on its object whenever a setting changed since the last frame.
//
// Along the coil, at share t (0..1) of its length and angle a = t × turns × 360°:
//   radius      r = `radius` × t × (1 + 0.1 × `sineGrowMultiplier` × sin(π t))   (the coil swells)
//   height      y += `heightAmplitude` × sin(2π × `sineHeightFrequency` × t)      (waves up and down)
//   depth       z  = `depthAmplitude` × sin(2π × `sineDepthFrequency` × t)        (waves toward the eye)
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace stagor {

class SpiralMesh : public Component {
 public:
  static void Describe(Type<SpiralMesh>& type);
  void OnFrame() override;

  float turns = 4;          // windings from the centre out
  float radius = 2;         // metres at the outer end, before the swell
  float thickness = 0.06f;  // metres across the tube at the outer end; it thins toward the centre
  int segments = 240;       // along the coil, 8 to 4096
  int sides = 6;            // round the tube, 3 to 16
  float sineGrowMultiplier = 1;
  float sineHeightFrequency = 1;
  float sineDepthFrequency = 1;
  float heightAmplitude = 0.3f;  // metres
  float depthAmplitude = 0.3f;   // metres

  /// The point of the coil's centre line at share `t` of its length.
  Vec3 PointAt(float t) const;
  /// The tube, with its settings clamped to their ranges.
  MeshData Build() const;
  /// How many times the mesh was built.
  int Builds() const { return builds_; }

 private:
  struct Shape {
    float values[8];
    int counts[2];
    bool operator==(const Shape&) const = default;
  };
  Shape Current() const;
  Shape built_{};
  int builds_ = 0;
};

}  // namespace stagor
