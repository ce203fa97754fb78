// The look changers: the hypercube's corners, edges and projection, the zebra's wrapping offset, the
// fade by camera distance, the rope's lengths, the zebra skin and dragon gaze a ridden vehicle drives, and
// the raccoon's second body that the ride's events swap in and out.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "game/framework/update_manager.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/visual_props.h"
#include "kits/rope/rope.h"

namespace stagor {
namespace {

// The pure calculations (cube corners and projection, offset wrapping, fade colour) are called
// directly on a bare object and compared with worked values. Behaviour that depends on other
// components runs in the World under the Props fixture, which empties it before and after each
// test. There a first frame lets components start and find their partners; then a ride, a camera
// move or a length change is made and the resulting speed, visibility or material is read.
// RaccoonFixture builds its scene in that same World, so it has to be created inside a Props test.
TEST(HyperCubeProjector, CornersFollowTheBitsAndEveryEdgeJoinsNeighboursOnce) {
  auto corners = HyperCubeProjector::Corners();
  // A set bit in the index turns a coordinate to -1, with bit 8 standing for x and bit 1 for w:
  // index 1 flips w alone, index 8 flips x alone.
  EXPECT_EQ(corners[0], Vec4(1, 1, 1, 1));
  EXPECT_EQ(corners[1], Vec4(1, 1, 1, -1));
  EXPECT_EQ(corners[8], Vec4(-1, 1, 1, 1));
  EXPECT_EQ(corners[15], Vec4(-1, -1, -1, -1));
  std::set<std::pair<int, int>> seen;
  const auto& edges = HyperCubeProjector::Edges();
  for (const auto& [a, b] : edges) {
    // The XOR of two indices holds the bits in which they differ, so a single power of two means
    // the corners differ in one coordinate.
    int differ = a ^ b;
    EXPECT_TRUE(differ == 1 || differ == 2 || differ == 4 || differ == 8) << a << "-" << b;
    seen.insert({a, b});
  }
  // Each of the 16 corners has 4 neighbours and an edge joins two corners, so there are 16 × 4 / 2
  // = 32 edges; a repeated pair would shrink the set.
  EXPECT_EQ(seen.size(), 32u);
  // The order of the edges is fixed too: those for bit 4 start at index 8, those for bit 2 at 16,
  // and the last one joins 14 and 15 across bit 1.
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
  // The scale is 2 * 16 / 4 = 8 and the position is zero, so x is 3 * 8 = 24 and y is 8.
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
  // Wrapping does not carry the excess over: 0.002 - 0.005 gives -0.003 and restarts at exactly
  // 0.35, while 0.34 + 0.1 gives 0.44 and restarts at exactly 0.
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
  // The alpha is the distance divided by the start distance, here 1 / 2, and it stays at 1 from
  // the start distance outwards.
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
  // Short reads the first entry, Middle the second and Long the third, which this list lacks.
  changer->Lengths = {2, 5};
  changer->ChnageDistance_Middle();
  EXPECT_FLOAT_EQ(cursor->currentLength, 5);
  changer->ChnageDistance_Short();
  EXPECT_FLOAT_EQ(cursor->currentLength, 2);
  changer->ChnageDistance_Long();  // no third length
  EXPECT_FLOAT_EQ(cursor->currentLength, 2);
  // A length given directly need not be in the list.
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
  // The vehicle looks for its skin below itself in this first frame, so riding before it would
  // find none to drive.
  World::Frame(1.0f / 60);
  ASSERT_EQ(vehicle->zebraSkin.Get(), skin);
  vehicle->RideOn();
  // A speed that riding would not give makes the next check meaningful: the zero has to be written
  // by the vehicle.
  skin->speed = 1;
  World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(skin->speed, 0);  // no stick, no scroll
  vehicle->RideOff();
  EXPECT_FLOAT_EQ(skin->speed, ZebraSkin::kNormalSpeed);
}

// A ridden raccoon whose ride events are bound to its RaccoonRoll, as the drivable template binds them,
// with a second body of one child that starts hidden.
struct RaccoonFixture {
  RaccoonFixture() {
    World::CreateObject("Managers").AddComponent<UpdateManager>();
    SceneObject& raccoon = World::CreateObject("Raccoon");
    roll = raccoon.AddComponent<RaccoonRoll>();
    vehicle = raccoon.AddComponent<DVehicle>();
    vehicle->vehicleType = VehicleType::Raccoon;
    SceneObject& rider = World::CreateObject("Rider", &raccoon.GetTransform());
    body = &World::CreateObject("Body", &rider.GetTransform());
    body->SetActive(false);
    roll->humanTransform = &rider.GetTransform();
    // The target is bound by component and method name, so renaming Mounted or DisMounted breaks
    // the link without a compile error.
    vehicle->OnRideOn.bindings.push_back({Ref<SceneObject>(&raccoon), "RaccoonRoll", "Mounted", {}});
    vehicle->OnRideOff.bindings.push_back({Ref<SceneObject>(&raccoon), "RaccoonRoll", "DisMounted", {}});
    World::Frame(1.0f / 60);
  }
  static void Run(float seconds) {
    // The summed float time may be a frame off, so the tests look at 0.8 s and 1.2 s, well to
    // either side of the one-second swap.
    for (float t = 0; t < seconds; t += 1.0f / 60) World::Frame(1.0f / 60);
  }
  RaccoonRoll* roll;
  DVehicle* vehicle;
  SceneObject* body;
};

TEST_F(Props, TheRideEventsSwapTheRaccoonsSecondBodyInAfterASecondAndOutAtOnce) {
  RaccoonFixture raccoon;
  raccoon.vehicle->RideOn();
  RaccoonFixture::Run(0.8f);
  EXPECT_FALSE(raccoon.body->ActiveSelf());
  RaccoonFixture::Run(0.4f);
  EXPECT_TRUE(raccoon.body->ActiveSelf());
  // The body is checked without another frame: hiding is immediate, while showing waits.
  raccoon.vehicle->RideOff();
  EXPECT_FALSE(raccoon.body->ActiveSelf());
}

TEST_F(Props, GettingOffWithinTheFirstSecondIsOvertakenByThePendingSwap) {
  RaccoonFixture raccoon;
  raccoon.vehicle->RideOn();
  RaccoonFixture::Run(0.5f);
  raccoon.vehicle->RideOff();
  EXPECT_FALSE(raccoon.body->ActiveSelf());
  // The swap is due one second after mounting and getting off does not cancel it. At 0.5 + 0.7 =
  // 1.2 s it has fired and shows the body again, although nobody rides any more.
  RaccoonFixture::Run(0.7f);
  EXPECT_TRUE(raccoon.body->ActiveSelf());
}

TEST_F(Props, AFadedMeshBlendsAndGoesBackToOpaqueWhenTheCameraLeaves) {
  World::CreateObject("Managers").AddComponent<UpdateManager>();
  SceneObject& rider = World::CreateObject("Rider");
  SceneObject& mesh = World::CreateObject("Mesh", &rider.GetTransform());
  auto* skinned = mesh.AddComponent<SkinnedMeshRenderer>();
  auto triangle = std::make_shared<MeshAsset>();
  triangle->data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  triangle->data.indices = {0, 1, 2};
  skinned->mesh = triangle;
  SceneObject& camera = World::CreateObject("Camera");
  auto* fade = rider.AddComponent<TransparentShaderController>();
  fade->tStartDistance = 4;
  World::Frame(1.0f / 60);
  ASSERT_EQ(fade->smeshRenderer.Get(), skinned);  // found below it when the data names none
  fade->camTransform = &camera.GetTransform();
  Material* material = skinned->OwnMaterial();

  // The rider stands at the origin, so the camera is 1 away from it and the alpha is 1 / 4 = 0.25.
  camera.GetTransform().SetPosition(Vec3(0, 0, 1));
  fade->UpdateMe();
  EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.25f);
  EXPECT_TRUE(material->HasDefine("BLENDED"));
  // At a distance of 6, beyond the start distance of 4, both the colour and the BLENDED define
  // have to go back, or the mesh would still be drawn as a blended one.
  camera.GetTransform().SetPosition(Vec3(0, 0, 6));
  fade->UpdateMe();
  EXPECT_EQ(material->GetColor("_Color"), Color(1));
  EXPECT_FALSE(material->HasDefine("BLENDED"));
}

}  // namespace
}  // namespace stagor
