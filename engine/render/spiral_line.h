#pragma once
// A spiral line effect: a line that winds round the straight way from a start to an end transform, its
// turn shifted by a rotation offset so that several spirals on one way interleave. It writes the points
// of the LineRenderer on its own object each frame.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Transform;

class SpiralLine : public Component {
 public:
  static void Describe(Type<SpiralLine>& type);
  float rotationOffset = 0;  // degrees added to every point's turn
  Ref<Transform> targetStart, targetEnd;
  float turns = 3;        // windings from start to end
  float radius = 0.5f;    // metres at the widest, half-way
  int points = 48;        // along the way, at least 2
  float spinSpeed = 180;  // degrees per second the spiral turns on itself

  void OnFrame() override;
  /// The points for a spin of `spin` degrees; empty without both ends.
  std::vector<Vec3> Points(float spin) const;

 private:
  float spin_ = 0;
};

}  // namespace stagor
