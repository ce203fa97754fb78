#pragma once
// Axis-aligned boxes and view frusta: what culling works with. Pure maths, no GL.
#include <array>

#include "engine/core/math.h"

namespace stagor {

struct Bounds {
  Vec3 min{0}, max{0};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extents() const { return (max - min) * 0.5f; }
  float Radius() const { return glm::length(Extents()); }
  void Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  /// The box round this one carried by a matrix (rotation, scale and translation).
  Bounds Transformed(const Mat4& matrix) const;
  static Bounds Around(const Vec3& center, const Vec3& extents) {
    return {center - extents, center + extents};
  }
};

/// Six inward planes (xyz normal, w distance) taken from a view-projection matrix.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection);
  /// False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;
  /// False only when the box and the box moved by `sweep` both lie wholly outside one plane: then
  /// nothing the box passes on its way (its shadow, say) is inside.
  bool IntersectsSwept(const Bounds& box, const Vec3& sweep) const;

 private:
  std::array<Vec4, 6> planes_{};
};

}  // namespace stagor
