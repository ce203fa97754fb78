// The map's player marker: a world point between the two world corners lands between the two map corners.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/player/deer_map_position.h"

namespace stagor::testing {
namespace {

// Sets up two map corners and two world corners, runs one frame and compares MapPoint with pairs
// worked out by hand. World x drives map x and world z drives map y, each on its own scale.
TEST(MapMarker, TheCornersMapOntoEachOtherAndPointsBetweenThemInProportion) {
  World::Reset();
  SceneObject& map = World::CreateObject("Map");
  auto corner = [&](const char* name, Vec2 at) {
    auto* rect = World::CreateObject(name, &map.GetTransform()).AddComponent<ui::RectTransform>();
    rect->anchoredPosition = at;
    return rect;
  };
  SceneObject& marker = World::CreateObject("Player", &map.GetTransform());
  marker.AddComponent<ui::RectTransform>();
  auto* mapping = marker.AddComponent<DeerMapPosition>();
  mapping->canvas00 = corner("Corner00", {-172, -150});
  mapping->canvas11 = corner("Corner11", {43, 64});
  SceneObject& w00 = World::CreateObject("World00");
  SceneObject& w11 = World::CreateObject("World11");
  w00.GetTransform().SetPosition({-100, 0, -100});
  w11.GetTransform().SetPosition({100, 5, 100});
  mapping->world00 = &w00.GetTransform();
  mapping->world11 = &w11.GetTransform();
  World::Frame(1.0f / 60);
  // Height plays no part: the second point has y 9 where its corner has 5. The map spans 215 by
  // 214, so world (0, 0) lies half-way, at -172 + 107.5 = -64.5 and -150 + 107 = -43. The last
  // point is outside the corners and must not be clamped: 1.5 of the way gives 150.5, -0.5 gives
  // -257.
  struct {
    Vec3 world;
    Vec2 map;
  } cases[] = {{{-100, 0, -100}, {-172, -150}},
               {{100, 9, 100}, {43, 64}},
               {{0, 0, 0}, {-64.5f, -43}},
               {{-100, 0, 100}, {-172, 64}},
               {{200, 0, -200}, {150.5f, -257}}};
  for (const auto& c : cases) {
    Vec2 got = mapping->MapPoint(c.world);
    EXPECT_NEAR(got.x, c.map.x, 1e-3) << c.world.x << "," << c.world.z;
    EXPECT_NEAR(got.y, c.map.y, 1e-3) << c.world.x << "," << c.world.z;
  }
  World::Reset();
}

}  // namespace
}  // namespace stagor::testing
