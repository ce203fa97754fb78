// The look changers: the hypercube's corners, edges and projection, the zebra's wrapping offset, the
// fade by camera distance, the rope's lengths, and the zebra skin and dragon gaze a ridden vehicle drives.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "game/framework/update_manager.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/visual_props.h"
#include "kits/rope/rope.h"

namespace stagor {
namespace {

TEST(HyperCubeProjector, CornersFollowTheBitsAndEveryEdgeJoinsNeighboursOnce) {
  auto corners = HyperCubeProjector::Corners();
  EXPECT_EQ(corners[0], Vec4(1, 1, 1, 1));
  EXPECT_EQ(corners[1], Vec4(1, 1, 1, -1));
  EXPECT_EQ(corners[8], Vec4(-1, 1, 1, 1));
  EXPECT_EQ(corners[15], Vec4(-1, -1, -1, -1));
  std::set<std::pair<int, int>> seen;
  const auto& edges = HyperCubeProjector::Edges();
  for (const auto& [a, b] : edges) {
    int differ = a ^ b;
    EXPECT_TRUE(differ == 1 || differ == 2 || differ == 4 || differ == 8) << a << "-" << b;
    seen.insert({a, b});
  }
  EXPECT_EQ(seen.size(), 32u);
  EXPECT_EQ(edges[8], std::make_pair(0, 4));
  EXPECT_EQ(edges[16], std::make_pair(0, 2));
  EXPECT_EQ(edges[31], std::make_pair(14, 15));
}

TEST(HyperCubeProjector, ProjectsAlongTheRayAndTurnsInTheXWPlane) {
  HyperCubeProjector cube;
  cube.Project(0, Vec3(1, 2, 3));
  // Corner 0 sits at (5, 1, 1, 1): n.p = 6, so it scales by 2 * 16 / 6.
  float s = 32.f / 6;
  EXPECT_NEAR(cube.vertices[0].x, 5 * s + 1, 1e-4f);
  EXPECT_NEAR(cube.vertices[0].y, s + 2, 1e-4f);
  EXPECT_NEAR(cube.vertices[0].z, s + 3, 1e-4f);
  // A quarter turn takes corner 0's (x, w) = (1, 1) to (-1, 1): p = (3, 1, 1, 1), n.p = 4.
  cube.Project(glm::half_pi<float>(), Vec3(0));
  EXPECT_NEAR(cube.vertices[0].x, 3 * 8, 1e-3f);
  EXPECT_NEAR(cube.vertices[0].y, 8, 1e-3f);
}

TEST(ZebraSkin, OffsetWrapsBothWays) {
  struct Case {
    float start, speed, dt, expected;
  } cases[] = {
      {0.2f, -0.005f, 1, 0.195f},   // drifts down slowly
      {0.002f, -0.005f, 1, 0.35f},  // below zero restarts at the top
      {0.34f, 0.1f, 1, 0},          // past the top restarts at zero
      {0.1f, 0.1f, 1, 0.2f},
  };
  for (const Case& c : cases) {
    ZebraSkin skin;
    skin.currentOffset = c.start;
    skin.speed = c.speed;
    skin.Advance(c.dt);
    EXPECT_NEAR(skin.currentOffset, c.expected, 1e-5f) << c.start << " " << c.speed;
  }
}

TEST(TransparentShaderController, FadesInsideTheStartDistanceOnly) {
  TransparentShaderController fade;
  fade.tStartDistance = 2;
  EXPECT_EQ(fade.ColorAt(0), Color(1, 1, 1, 0));
  EXPECT_EQ(fade.ColorAt(1), Color(1, 1, 1, 0.5f));
  EXPECT_EQ(fade.ColorAt(2), Color(1));
  EXPECT_EQ(fade.ColorAt(9), Color(1));
}

class Props : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

TEST_F(Props, RopeLengthsSwitchTheCursorAndAShortListChangesNothing) {
  SceneObject& rope = World::CreateObject("Rope");
  auto* cursor = rope.AddComponent<RopeCursor>();
  auto* changer = rope.AddComponent<RopeLengthChanger>();
  changer->Lengths = {2, 5};
  changer->ChnageDistance_Middle();
  EXPECT_FLOAT_EQ(cursor->currentLength, 5);
  changer->ChnageDistance_Short();
  EXPECT_FLOAT_EQ(cursor->currentLength, 2);
  changer->ChnageDistance_Long();  // no third length
  EXPECT_FLOAT_EQ(cursor->currentLength, 2);
  changer->ChnageDistance(7);
  EXPECT_FLOAT_EQ(cursor->currentLength, 7);
}

TEST_F(Props, ARiddenZebraScrollsWithTheStickAndSlowsAgainOnGettingOff) {
  World::CreateObject("Managers").AddComponent<UpdateManager>();
  SceneObject& zebra = World::CreateObject("Zebra");
  auto* vehicle = zebra.AddComponent<DVehicle>();
  vehicle->vehicleType = VehicleType::Zebra;
  SceneObject& body = World::CreateObject("Body", &zebra.GetTransform());
  auto* skin = body.AddComponent<ZebraSkin>();
  World::Frame(1.0f / 60);
  ASSERT_EQ(vehicle->zebraSkin.Get(), skin);
  vehicle->RideOn();
  skin->speed = 1;
  World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(skin->speed, 0);  // no stick, no scroll
  vehicle->RideOff();
  EXPECT_FLOAT_EQ(skin->speed, ZebraSkin::kNormalSpeed);
}

}  // namespace
}  // namespace stagor
