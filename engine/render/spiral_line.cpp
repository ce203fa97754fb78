/*
 * Samples a helix between two transforms and hands it to a line renderer. Each frame the spin
 * advances, then the whole point list is worked out afresh, so moved ends and changed settings
 * show at once.
 */
#include "engine/render/spiral_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/effect_renderers.h"

namespace stagor {

void SpiralLine::Describe(Type<SpiralLine>& type) {
  type.Field("rotationOffset", &SpiralLine::rotationOffset)
      .Field("targetStart", &SpiralLine::targetStart)
      .Field("targetEnd", &SpiralLine::targetEnd)
      .Field("turns", &SpiralLine::turns)
      .Field("radius", &SpiralLine::radius)
      .Field("points", &SpiralLine::points)
      .Field("spinSpeed", &SpiralLine::spinSpeed);
}

std::vector<Vec3> SpiralLine::Points(float spin) const {
  if (!targetStart || !targetEnd) return {};
  const Vec3 from = targetStart->Position(), to = targetEnd->Position();
  const Vec3 axis = math::Normalize(to - from);
  // Two directions across the way; any will do for a way of zero length.
  const Vec3 side = math::Normalize(glm::cross(std::abs(axis.y) > 0.9f ? math::kRight : math::kUp, axis));
  const Vec3 across = glm::cross(axis, side);
  // At least two points, since the share below divides by count - 1.
  const int count = std::max(2, points);
  std::vector<Vec3> result(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float s = float(i) / float(count - 1);
    // With 3 turns, no offset and no spin, the half-way point is at 540 degrees.
    const float angle = (rotationOffset + spin + turns * 360 * s) * math::kDeg2Rad;
    // The sine is zero at both ends, so the line starts and finishes on the transforms themselves.
    const float r = radius * std::sin(math::kPi * s);
    result[size_t(i)] = math::Lerp(from, to, s) + (side * std::cos(angle) + across * std::sin(angle)) * r;
  }
  return result;
}

void SpiralLine::OnFrame() {
  spin_ += spinSpeed * Time::Delta();
  if (auto* line = GetComponent<LineRenderer>()) {
    line->worldSpace = true;
    line->points = Points(spin_);
  }
}

}  // namespace stagor
