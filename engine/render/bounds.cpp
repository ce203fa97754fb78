/*
 * Moves boxes through matrices and tests them against a frustum's planes, using a box's centre and
 * half-size instead of its eight corners.
 */
#include "engine/render/bounds.h"

namespace stagor {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 center = Vec3(matrix * Vec4(Center(), 1.0f));
  Vec3 extents = Extents();
  Vec3 reach{0};
  // Absolute values add up each axis's largest contribution: half-sizes of 1 turned 45 degrees
  // about z reach 0.71 + 0.71 = 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis]) * extents[axis]);
  return Around(center, reach);
}

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix combine into the planes -w<x<w, -w<y<w, -w<z<w.
  Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  // glm indexes by column first, so a row takes one element from each column.
  Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Intersects(const Bounds& box) const {
  Vec3 center = box.Center(), extents = box.Extents();
  for (const Vec4& plane : planes_) {
    float distance = glm::dot(Vec3(plane), center) + plane.w;
    // The box's half-size along the plane's normal. A centre at -3 with reach 2 ends at -1:
    // outside.
    float reach = glm::dot(glm::abs(Vec3(plane)), extents);
    if (distance + reach < 0) return false;
  }
  return true;
}

bool Frustum::IntersectsSwept(const Bounds& box, const Vec3& sweep) const {
  Vec3 center = box.Center(), extents = box.Extents();
  for (const Vec4& plane : planes_) {
    float distance = glm::dot(Vec3(plane), center) + plane.w;
    float reach = glm::dot(glm::abs(Vec3(plane)), extents);
    float moved = glm::dot(Vec3(plane), sweep);
    // Both ends must be outside the same plane. With distance -5 and reach 1, a move of 3 still
    // rejects; a move of 5 does not.
    if (distance + reach < 0 && distance + moved + reach < 0) return false;
  }
  return true;
}

}  // namespace stagor
