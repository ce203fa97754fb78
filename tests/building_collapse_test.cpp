// The collapse of a broken building is placed on its footprint and sized by it, with the rubble rain
// starting under its roof whatever the scale.
#include <gtest/gtest.h>

#include "game/combat/building_collapse.h"

namespace stagor {
namespace {

TEST(BuildingCollapse, SitsOnTheFootprintAndRainsFromUnderTheRoof) {
  struct Case {
    const char* name;
    Vec3 min, max;
    float scale;
  };
  const Case cases[] = {
      {"house", {-4.5f, 0, -4}, {4.5f, 7.6f, 4}, 1},
      {"tower", {10, 0, 20}, {24, 38, 34}, 14 / 9.0f},
      {"kiosk", {-1, 0, -1}, {1, 3, 1}, 0.7f},          // never smaller than this
      {"plaza block", {-40, 0, -5}, {40, 6, 5}, 2.2f},  // nor bigger
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollapseShape shape = CollapseShapeFor(c.min, c.max);
    EXPECT_FLOAT_EQ(shape.scale, c.scale);
    EXPECT_FLOAT_EQ(shape.base.x, (c.min.x + c.max.x) / 2);
    EXPECT_FLOAT_EQ(shape.base.y, c.min.y);
    EXPECT_FLOAT_EQ(shape.base.z, (c.min.z + c.max.z) / 2);
    float roof = c.max.y - c.min.y, rain = shape.height * shape.scale;
    EXPECT_LT(rain, roof);
    EXPECT_GT(rain, roof * 0.7f);
  }
}

}  // namespace
}  // namespace stagor
