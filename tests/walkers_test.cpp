// The walker kit and its controllers' hooks on hand-made scenes: one focus holder, a hit scanner that
// keeps its last hit and forgets a destroyed one, the fire hook's own-object rule, the warp that snaps back
// only when too far, and the controller's turn limit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/combat/destructible.h"
#include "game/framework/update_manager.h"
#include "game/walkers/walker_controls.h"
#include "game/walkers/walker_hooks.h"
#include "kits/walker/walker_aids.h"
#include "kits/walker/walker_body.h"

namespace stagor::testing {
namespace {

struct WalkerKit : ::testing::Test {
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
  static SceneObject& At(const std::string& name, const Vec3& position, Transform* parent = nullptr) {
    SceneObject& object = World::CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
  }
  static SceneObject& Crate(const std::string& name, const Vec3& position) {
    SceneObject& crate = At(name, position);
    crate.AddComponent<BoxCollider>()->size = Vec3(1);
    return crate;
  }
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) World::Frame(Time::kFixedDelta);
  }
};

TEST_F(WalkerKit, OneMarkerHoldsTheFocus) {
  auto* first = At("First", Vec3(0)).AddComponent<FocusGrabber>();
  auto* second = At("Second", Vec3(0)).AddComponent<FocusGrabber>();
  first->focus = true;
  Steps(1);
  EXPECT_EQ(FocusGrabber::Holder(), first);
  second->focus = true;
  EXPECT_TRUE(second->HasFocus());
  EXPECT_FALSE(first->HasFocus());
  EXPECT_EQ(FocusGrabber::Holder(), second);
  second->focus = false;
  Steps(1);
  EXPECT_EQ(FocusGrabber::Holder(), nullptr);
}

TEST_F(WalkerKit, TheScannerKeepsItsLastHitAndForgetsOneThatIsGone) {
  SceneObject& crate = Crate("Crate", {0, 0, 10});
  SceneObject& skipped = Crate("Skipped", {0, 0, 5});
  auto* scanner = At("Gun", Vec3(0)).AddComponent<HitScanner>();
  scanner->ignore.push_back(&skipped);
  Steps(2);
  ASSERT_TRUE(scanner->found);
  EXPECT_EQ(scanner->HitObject(), &crate);  // the ignored crate in front is passed through
  EXPECT_NEAR(scanner->hit.distance, 9.5f, 0.01f);
  scanner->GetTransform().SetEulerAngles({0, 90, 0});  // aims along +x, at nothing
  Steps(2);
  EXPECT_FALSE(scanner->found);
  EXPECT_EQ(scanner->HitObject(), &crate);
  World::Destroy(&crate);
  Steps(1);
  EXPECT_EQ(scanner->HitObject(), nullptr);
  // A ray that starts inside a box sees only its far, back face: skipped unless asked for.
  SceneObject& around = Crate("Around", {10, 0, 0});
  scanner->GetTransform().SetPosition({10, 0, 0});
  Steps(2);
  EXPECT_FALSE(scanner->found);
  (void)around;
}

TEST_F(WalkerKit, FireDamagesOnlyAHealthBarOnTheObjectHit) {
  SceneObject& crate = Crate("Crate", {0, 0, 10});
  auto* health = crate.AddComponent<ObjectHasHealthBar>();
  SceneObject& holder = At("Holder", {3, 0, 0});
  auto* parentHealth = holder.AddComponent<ObjectHasHealthBar>();
  Crate("Part", {3, 0, 10}).GetTransform().SetParent(&holder.GetTransform());
  SceneObject& gun = At("Gun", Vec3(0));
  gun.AddComponent<HitScanner>();
  auto* fire = gun.AddComponent<FireTest>();
  fire->Fire();  // nothing stored yet
  Steps(2);
  fire->Fire();
  EXPECT_FLOAT_EQ(health->HP, 50);
  gun.GetTransform().SetPosition({3, 0, 0});
  Steps(2);
  fire->Fire();
  EXPECT_FLOAT_EQ(parentHealth->HP, 100);
}

TEST_F(WalkerKit, AWarpSnapsBackToItsStartOffsetOnlyWhenTooFar) {
  At("Managers", Vec3(0)).AddComponent<UpdateManager>();
  SceneObject& target = At("Target", Vec3(0));
  SceneObject& drone = At("Drone", {0, 1.5f, 0});
  auto* warp = drone.AddComponent<GantrelWarp>();
  warp->target = &target.GetTransform();
  Steps(1);
  EXPECT_EQ(warp->buffer, Vec3(0, 1.5f, 0));
  target.GetTransform().SetPosition({1, 0, 0});  // 1.8 away: within the 2 that start a warp
  Steps(3);
  EXPECT_EQ(drone.GetTransform().Position(), Vec3(0, 1.5f, 0));
  target.GetTransform().SetPosition({6, 0, 0});
  Steps(1);  // the snap, and the new tween's first small step towards the target
  EXPECT_NEAR(glm::length(drone.GetTransform().Position() - Vec3(6, 1.5f, 0)), 0, 0.1f);
}

/// A walker made by hand: a body with four three-bone legs over a floor.
struct WalkerControlKit : WalkerKit {
  void SetUp() override {
    WalkerKit::SetUp();
    Input::LoadTableText(R"({"buttons": [{"name": "Jump", "sources": []}, {"name": "Human", "sources": []}],
                             "axes": [{"name": "Mouse X", "device": "mouseX"}, {"name": "Mouse Y", "device": "mouseY"}]})",
                         "walker_test.json");
    At("Managers", Vec3(0)).AddComponent<UpdateManager>();
    At("Camera", {-6, 4, 0}).AddComponent<Camera>();
    SceneObject& floor = At("Floor", {0, -0.5f, 0});
    floor.AddComponent<BoxCollider>()->size = {100, 1, 100};
    SceneObject& walker = At("Walker", {0, 2, 0});
    walker.layer = 13;
    walker.AddComponent<Rigidbody>()->mass = 40;
    walker.AddComponent<BoxCollider>()->size = {1, 0.5f, 1};
    body = walker.AddComponent<WalkerBody>();
    body->groundMask = 1;
    const char* tags[] = {"FL", "BL", "BR", "FR"};
    const float corner[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
      Vec3 out(corner[i][0], 0, corner[i][1]);
      Transform& thigh =
          At(std::string("Thigh_") + tags[i], Vec3(0, 2, 0) + out * 0.4f, &walker.GetTransform())
              .GetTransform();
      Transform& shin =
          At(std::string("Shin_") + tags[i], Vec3(0, 2.6f, 0) + out * 0.8f, &thigh).GetTransform();
      At(std::string("Foot_") + tags[i], Vec3(0, 0.1f, 0) + out * 1.1f, &shin);
      WalkerLeg leg;
      leg.upper = std::string("Thigh_") + tags[i];
      leg.lower = std::string("Shin_") + tags[i];
      leg.foot = std::string("Foot_") + tags[i];
      leg.group = i % 2;
      body->core.legs.push_back(leg);
    }
    SceneObject& marker = At("Target", {0, 2, 0});
    marker.AddComponent<FocusGrabber>()->focus = true;
    control = marker.AddComponent<MoveControl5>();
    control->gantrel = body;
    Steps(5);
  }
  float Yaw() const { return glm::degrees(2 * std::asin(control->GetTransform().Rotation().y)); }
  WalkerBody* body = nullptr;
  MoveControl5* control = nullptr;
};

TEST_F(WalkerControlKit, TheHeadingTurnsAtMostItsRateAStepAndStandsAtZero) {
  ASSERT_TRUE(control->bodyRigid);
  EXPECT_EQ(body->core.PlantedCount(), 4);
  // The target stands the height over the feet.
  float feet = 0;
  for (const WalkerLeg& leg : body->core.legs) feet += leg.footPosition.y / 4;
  EXPECT_NEAR(control->GetTransform().Position().y - feet, 2, 0.01f);
  control->debugRotateRight = true;  // the heading target 5 degrees to the right each step
  float before = Yaw();
  Steps(10);
  float turned = Yaw() - before;
  EXPECT_GT(turned, 0);  // a positive turn about up takes +x towards -z, the right
  EXPECT_NEAR(std::abs(turned), 10, 0.5f);
  control->bodyRotReactionSpeed = 0;
  before = Yaw();
  Steps(10);
  EXPECT_NEAR(Yaw(), before, 1e-3f);
}

}  // namespace
}  // namespace stagor::testing
