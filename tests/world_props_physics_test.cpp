// The physical props and the input-driven movers: floating, speed limits, the bomb, the pins, the top,
// the rocket pull, the drag-turned model and the orbit.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/world/props/movers.h"
#include "game/world/props/physics_props.h"
#include "kits/ragdoll/puppet.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

struct PhysicalProps : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    Input::Install();
    // Clears keys and buttons left over from other tests; the rocket test, for one, presses Space
    // and never releases it.
    Input::Reset();
    World::CreateObject("Loop").AddComponent<UpdateManager>();
  }
  void TearDown() override {
    Input::Reset();
    FrameworkTest::TearDown();
  }
  // Most tests switch gravity off here, so that a velocity they measure comes from the component
  // under test and not from falling.
  static Rigidbody* Body(const std::string& name, const Vec3& at, bool gravity = true) {
    SceneObject& object = World::CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = object.AddComponent<Rigidbody>();
    body->useGravity = gravity;
    return body;
  }
  static void Steps(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
  }
  /// One frame with the input's pending events taken in first.
  static void Tick() {
    // Pumping before the frame makes an event pushed by the test count in this very frame and not
    // in the one after.
    Input::Pump();
    Frame();
  }
};

TEST_F(PhysicalProps, FloatingLiftsByTheDepthInGravitiesButNeverBelowOneAndAFifth) {
  struct {
    float depth;
    float lift;  // in gravities (the body's own gravity is off)
  } cases[] = {{0.5f, 1.2f}, {3, 2.9f}};
  for (const auto& c : cases) {
    Rigidbody* body = Body("Crate", {0, -c.depth, 0}, false);
    body->Owner().AddComponent<Floating>()->waterHeight = 0;
    Steps(6);  // five physics steps
    // Six frames at 60 a second make 0.1 s, so speed over 0.1 is the mean acceleration. With a
    // gravity of 9.81, a lift of 1.2 would show as a speed of about 1.18.
    float rise = body->Velocity().y / 0.1f;
    EXPECT_NEAR(rise / glm::length(Physics::Gravity()), c.lift, 0.2f) << c.depth;
    EXPECT_GT(body->Velocity().x, 0) << "and it drifts along world x";
    // Removed at once, because the next case puts its crate at the same x and z.
    World::DestroyImmediate(&body->Owner());
  }
}

TEST_F(PhysicalProps, TheBombCountsDownAndBlowsItsBodiesAwayByDistance) {
  Rigidbody* ball = Body("Bomb", {0, 0.5f, 0}, false);
  auto* bomb = ball->Owner().AddComponent<BombBall>();
  SceneObject& label = World::CreateObject("Timer");
  bomb->timerText = label.AddComponent<ui::Text>();
  // The two bodies lie along different axes, 2 m on x and 6 m on z, so each push can be read from
  // its own velocity component.
  Rigidbody* near = Body("Near", {2, 0.5f, 0}, false);
  Rigidbody* far = Body("Far", {0, 0.5f, 6}, false);
  SceneObject& rig = World::CreateObject("Rig");
  auto* puppet = rig.AddComponent<Puppet>();
  // Hangs the far body beneath a puppet, so the blast has a ragdoll to kill as well as a body to
  // push.
  far->GetTransform().SetParent(&rig.GetTransform());
  bomb->bombPoint = {near, far};
  bomb->bombForce = 10;
  // The blast destroys the ball together with its bomb component, so the end is observed through
  // this reference and the label, and bomb is not used again after it.
  Ref<SceneObject> alive = &ball->Owner();
  Steps(60 * 5);
  EXPECT_EQ(bomb->timerText->text, fmt::format("{:.2f}", bomb->timer));
  // With the 300 frames before, 910 have run, or about 15.2 s: just past the blast.
  Steps(60 * 10 + 10);
  EXPECT_FALSE(Alive(alive)) << "gone off at 15 s";
  EXPECT_EQ(label.GetComponent<ui::Text>()->text, "0.00");
  EXPECT_EQ(puppet->state, PuppetState::Dead);
  Steps(2);
  EXPECT_GT(near->Velocity().x, 0);
  // Far is three times as distant as Near; asking for more than twice the speed leaves a margin.
  EXPECT_GT(far->Velocity().z, near->Velocity().x * 2) << "the push grows with distance";
}

TEST_F(PhysicalProps, SpeedLimitsCapAndPinsComeBackUpright) {
  Rigidbody* fast = Body("Fast", {0, 10, 0}, false);
  fast->SetVelocity({300, 0, 0});
  auto* limit = World::CreateObject("Limit").AddComponent<SpeedLimitter>();
  limit->RigidbodyList = {fast};
  Steps(2);
  EXPECT_NEAR(glm::length(fast->Velocity()), 100, 0.5f);

  SceneObject& lane = World::CreateObject("Lane");
  Rigidbody* pin = Body("Pin", {3, 20, 0}, false);
  auto* bowl = lane.AddComponent<BowlController>();
  bowl->BowlObjs = {&pin->Owner()};
  // The controller takes in the pin's standing pose on this frame, so it has to run before the pin
  // is knocked over.
  Frame();
  pin->GetTransform().SetPositionAndRotation({5, 20, 4}, math::Euler(80, 20, 0));
  bowl->ReturnBowls();
  // The pin is kinematic while it is carried back, so physics does not work against the move; it
  // is released on arrival.
  EXPECT_TRUE(pin->isKinematic);
  Steps(70);
  EXPECT_NEAR(glm::distance(pin->GetTransform().Position(), Vec3(3, 20, 0)), 0, 1e-3f);
  EXPECT_LT(math::Angle(pin->GetTransform().Rotation(), Quat(1, 0, 0, 0)), 0.1f);
  EXPECT_FALSE(pin->isKinematic);
}

TEST_F(PhysicalProps, ATopSpinsOnlyWhileSeenNearTheCamera) {
  Rigidbody* body = Body("Top", {0, 10, 0}, false);
  auto* top = body->Owner().AddComponent<RoundPlay>();
  SceneObject& camera = World::CreateObject("Camera");
  // The top looks for the camera by this tag, and 5 m away is near enough for it to spin.
  camera.tag = "MainCamera";
  camera.GetTransform().SetPosition({0, 10, -5});
  Frame();
  EXPECT_FALSE(top->movePhysics) << "not yet seen";
  top->OnBecameVisible();
  Frame();
  EXPECT_TRUE(top->movePhysics);
  Steps(10);
  EXPECT_GT(glm::length(body->AngularVelocity()), 0);
  // The top has not been reported out of sight, so here the distance alone stops it.
  camera.GetTransform().SetPosition({0, 10, -50});
  Frame();
  EXPECT_FALSE(top->movePhysics) << "too far";
}

TEST_F(PhysicalProps, ARocketPullsTowardItsHeadWhileAKeyIsHeld) {
  Rigidbody* body = Body("Rocket", {0, 10, 0}, false);
  SceneObject& head = World::CreateObject("Head");
  head.GetTransform().SetPosition({0, 20, 0});
  auto* rocket = body->Owner().AddComponent<RocketForce>();
  rocket->head = &head.GetTransform();
  Steps(5);
  // An exact zero is fair to ask: gravity is off and nothing else acts on the body before the key
  // goes down.
  EXPECT_EQ(body->Velocity(), Vec3(0));
  // One press is enough, as the key counts as held until a release is pushed.
  Input::PushKey("Space", true);
  Steps(5);
  EXPECT_GT(body->Velocity().y, 0);
}

TEST_F(PhysicalProps, DraggingTurnsTheModelFromTheFrameAfterThePressAndTheOrbitCirclesTheOrigin) {
  SceneObject& model = World::CreateObject("Model");
  SceneObject& turner = World::CreateObject("Turner");
  auto* rotator = turner.AddComponent<ScenodeRotator>();
  rotator->target = &model;
  rotator->rotationSpeed = {1, 2};
  Input::PushMouseMove({100, 100});
  Tick();
  Input::PushMouseButton(0, true);
  // The move of 30 arrives in the same frame as the press and must not turn the model.
  Input::PushMouseMove({130, 100});
  Tick();
  EXPECT_EQ(model.GetTransform().LocalEulerAngles(), Vec3(0)) << "the press frame only reads the angles";
  // Ten to the right at a speed of 2 turns the model by 20 degrees. After the reversal, 5 more
  // take back 10, which leaves 10.
  Input::PushMouseMove({140, 100});
  Tick();
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 20, 1e-3f);
  rotator->DirectionChange();
  Input::PushMouseMove({145, 100});
  Tick();
  EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 10, 1e-3f) << "reversed";

  SceneObject& orbit = World::CreateObject("Orbit");
  orbit.GetTransform().SetPosition({10, 0, 0});
  orbit.AddComponent<RandomCameraRotation>()->speed = 90;
  // One second at 90 degrees a second carries the object from (10, 0, 0) to (0, 0, -10), still 10
  // from the origin.
  Steps(60);
  Vec3 at = orbit.GetTransform().Position();
  EXPECT_NEAR(glm::length(at), 10, 1e-2f);
  EXPECT_NEAR(at.z, -10, 0.2f) << "a quarter turn about the vertical, clockwise seen from above";
  // Facing the origin means forward is the opposite of the direction to the object, so the two add
  // up to zero.
  EXPECT_LT(glm::length(orbit.GetTransform().Forward() + math::Normalize(at)), 1e-3f) << "facing the origin";
}

}  // namespace
}  // namespace stagor::testing
