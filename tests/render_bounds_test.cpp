#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/bounds.h"

namespace stagor {
namespace {

TEST(RenderBounds, TransformedBoxHoldsTheRotatedCorners) {
  Bounds box{Vec3(-1, -2, -3), Vec3(1, 2, 3)};
  Mat4 matrix = math::TRS(Vec3(10, 0, 0), math::Euler(0, 90, 0), Vec3(2, 1, 1));
  Bounds moved = box.Transformed(matrix);
  for (int corner = 0; corner < 8; ++corner) {
    Vec3 local((corner & 1) ? 1 : -1, (corner & 2) ? 2 : -2, (corner & 4) ? 3 : -3);
    Vec3 world = Vec3(matrix * Vec4(local, 1));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(moved.min - 1e-4f, world)));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(world, moved.max + 1e-4f)));
  }
  // A quarter turn about Y swaps the depth into the width: 3 across, scaled by nothing.
  EXPECT_NEAR(moved.Extents().x, 3, 1e-4f);
  EXPECT_NEAR(moved.Extents().z, 2, 1e-4f);
}

TEST(RenderBounds, FrustumKeepsWhatTheCameraSees) {
  // Camera at the origin looking along +Z, 90 degrees wide, 1..100 m.
  Frustum frustum(glm::perspectiveLH_NO(math::kPi / 2, 1.0f, 1.0f, 100.0f));
  struct Case {
    Vec3 center;
    float half;
    bool seen;
  } cases[] = {
      {{0, 0, 10}, 0.5f, true},     // straight ahead
      {{0, 0, -10}, 0.5f, false},   // behind
      {{0, 0, 150}, 0.5f, false},   // past the far plane
      {{30, 0, 10}, 0.5f, false},   // far off to the right
      {{11, 0, 10}, 1.5f, true},    // straddles the right plane
      {{0, -14, 10}, 1.0f, false},  // below
      {{0, 0, 0.2f}, 1.0f, true},   // round the eye, through the near plane
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.Intersects(Bounds::Around(c.center, Vec3(c.half))), c.seen)
        << c.center.x << " " << c.center.y << " " << c.center.z;
  }
}

TEST(RenderBounds, SweptBoxIsSeenWhenAnyPartOfItsPathIs) {
  Frustum frustum(glm::perspectiveLH_NO(math::kPi / 2, 1.0f, 1.0f, 100.0f));
  struct Case {
    Vec3 center, sweep;
    bool seen;
  } cases[] = {
      {{30, 0, 10}, {-25, 0, 0}, true},   // off to the right, carried into view
      {{30, 0, 10}, {25, 0, 0}, false},   // carried farther off
      {{0, 0, -10}, {0, 0, -50}, false},  // behind, carried back
      {{0, 0, -10}, {0, 0, 200}, true},   // behind, carried right through the view
      {{0, 0, 10}, {0, 0, 0}, true},      // no sweep: the box alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.IntersectsSwept(Bounds::Around(c.center, Vec3(0.5f)), c.sweep), c.seen)
        << c.center.x << " " << c.center.z << " by " << c.sweep.x << " " << c.sweep.z;
  }
}

}  // namespace
}  // namespace stagor
