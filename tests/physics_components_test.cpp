// The physics components on scene objects: bodies follow and teleport with transforms, contacts reach the
// hooks of the collider's and the body's objects, queries answer with components, controllers walk.
#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/controller_component.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace stagor::testing {
namespace {

// Builds small scenes out of components, advances them with World::Frame and compares the
// transforms, velocities, contact hooks and query answers that come back with hand-worked numbers.
// The fixture's helpers place objects and colliders, and Run turns seconds into frames of this
// length; a test that needs an exact count of physics steps passes Time::kFixedDelta (0.02 s) to
// World::Frame instead. The world is reset before and after each test, while the time scale and
// the layer pairs a test names are set back by hand in that test.
constexpr float kFrame = 1.0f / 60;

/// Counts the contact hooks it receives, by name, with the other collider's object name.
class ContactProbe : public Component {
 public:
  // In order of arrival and never cleared, so a count covers the probe's whole life.
  std::vector<std::string> seen;
  void OnTriggerEnter(Collider& c) override { seen.push_back("trigger enter " + c.Owner().name); }
  void OnTriggerExit(Collider& c) override { seen.push_back("trigger exit " + c.Owner().name); }
  // Overwrites impulse and normal on each enter, so they describe the latest collision only. Both
  // stay zero until one arrives, which is why a test checks the count before it reads them.
  void OnCollisionEnter(const Collision& c) override {
    seen.push_back("collision enter " + c.Other().name);
    impulse = c.impulse;
    // A collision may come without contact points; the zero vector then stands in, as contacts[0]
    // must not be read from an empty list.
    normal = c.contacts.empty() ? Vec3(0) : c.contacts[0].normal;
  }
  // Matches the whole string, so comparing the count with 1 catches a hook that never came, one
  // that came twice and one that named another object.
  int Count(const std::string& what) const { return int(std::count(seen.begin(), seen.end(), what)); }
  Vec3 impulse{0}, normal{0};
};

struct PhysicsComponents : ::testing::Test {
  static void SetUpTestSuite() {
    // Registered types outlive the suite, so the check keeps a second run in the same process, as
    // with --gtest_repeat, from registering the name again.
    if (!Types::Find("Test.ContactProbe")) Types::Register<ContactProbe>("Test.ContactProbe");
  }
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  // The position is in world space even under a parent: "Part" at z 10 below a mover at z 10 sits
  // on the mover, not at 20. Place the parent before making its children.
  SceneObject& Object(const std::string& name, const Vec3& position, Transform* parent = nullptr) {
    SceneObject& object = World::CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
  }
  // Attaches to whatever body is found at the time, and a Rigidbody added later takes the box over
  // too, so tests may call this before or after adding the body.
  BoxCollider& Box(SceneObject& object, const Vec3& size, bool trigger = false) {
    auto* box = object.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    box->SetEnabled(false);  // picks up the fields set after adding
    box->SetEnabled(true);
    return *box;
  }
  // Centre at -0.5 and height 1 put the top at y = 0, so a 1 m box at rest has its centre at 0.5.
  // Its object keeps the default layer 0, on which the layer test depends.
  SceneObject& Ground() {
    SceneObject& ground = Object("Ground", {0, -0.5f, 0});
    Box(ground, {60, 1, 60});
    return ground;
  }
  // Rounds to the nearest whole frame: 0.1 s is 6 frames and 0.25 s is 15. Without the 0.5 a
  // quotient such as 5.9999 would be cut to 5.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
};

TEST_F(PhysicsComponents, ABoxFallsOntoTheGroundAndRests) {
  Ground();
  SceneObject& crate = Object("Crate", {0, 5, 0});
  Box(crate, Vec3(1));
  auto* body = crate.AddComponent<Rigidbody>();
  // The drop of 4.5 m takes a little under 1 s, which leaves about 2 s for the crate to settle.
  Run(3);
  EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(body->Velocity().y, 0, 0.05f);
  // The box was added before the body, so this also shows that a new body gathers the colliders
  // already there.
  EXPECT_EQ(body->Colliders().size(), 1u);
}

TEST_F(PhysicsComponents, AColliderShrinkingToNothingStaysAndIsNoError) {
  Ground();
  SceneObject& coin = Object("Coin", {0, 2, 0});
  BoxCollider& box = Box(coin, Vec3(1));
  // Clears the count here so that only errors raised while shrinking are counted.
  Log::ResetErrors();
  for (float scale : {0.5f, 1e-3f, 1e-6f, 0.0f}) {
    coin.GetTransform().SetLocalScale(Vec3(scale));
    // Six frames at each scale let the change reach the physics world before the next one replaces
    // it; zero comes last as the extreme case.
    Run(0.1f);
  }
  EXPECT_EQ(Log::ErrorCount(), 0);
  EXPECT_TRUE(box.IsActiveAndEnabled());
}

TEST_F(PhysicsComponents, ATransformWriteTeleportsTheBodyAndKeepsItsVelocity) {
  SceneObject& ball = Object("Ball", {0, 0, 0});
  auto* body = ball.AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  ball.AddComponent<SphereCollider>();
  body->SetVelocity({2, 0, 0});
  Run(0.5f);
  // By now the ball has drifted to about x = 1. The write puts x back to 0 as well, so the single
  // step that follows must end at 2 * 0.02 = 0.04, not near 1.04.
  ball.GetTransform().SetPosition({0, 10, 0});
  World::Frame(Time::kFixedDelta);
  EXPECT_NEAR(ball.GetTransform().Position().y, 10, 1e-4f);
  EXPECT_NEAR(ball.GetTransform().Position().x, 2 * Time::kFixedDelta, 1e-3f);
  EXPECT_NEAR(body->Velocity().x, 2, 1e-4f);
}

// The transform trails the body by up to one step: it shows the pose between the last two steps,
// weighted by the time left over since the latest. Half a step after the first one that is midway
// between 0 and 0.02, hence 0.01.
TEST_F(PhysicsComponents, InterpolatedBodiesShowTheBlendBetweenSteps) {
  SceneObject& ball = Object("Ball", {0, 0, 0});
  auto* body = ball.AddComponent<Rigidbody>();
  body->interpolation = RigidbodyInterpolation::Interpolate;
  body->SetUseGravity(false);
  ball.AddComponent<SphereCollider>();
  body->SetVelocity({1, 0, 0});
  World::Frame(Time::kFixedDelta);      // one step: the body is at 0.02
  World::Frame(Time::kFixedDelta / 2);  // half way to the next step
  EXPECT_NEAR(body->Position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(ball.GetTransform().Position().x, 0.01f, 1e-3f);
  World::Frame(Time::kFixedDelta / 2);  // the second step: the blend starts again from the first one
  // If the 0.01 on show were read as a write, the second step would start there and end at 0.03.
  EXPECT_NEAR(body->Position().x, 0.04f, 1e-4f) << "the blend shown must not be taken for a teleport";
  EXPECT_NEAR(ball.GetTransform().Position().x, 0.02f, 1e-3f);
}

TEST_F(PhysicsComponents, ContactsReachTheColliderObjectAndItsBodyObject) {
  SceneObject& zone = Object("Zone", {0, 0, 0});
  Box(zone, Vec3(2), true);
  auto* zoneProbe = zone.AddComponent<ContactProbe>();
  SceneObject& mover = Object("Mover", {0, 0, 10});
  auto* body = mover.AddComponent<Rigidbody>();
  body->SetKinematic(true);
  auto* moverProbe = mover.AddComponent<ContactProbe>();
  // This object has a collider but no body of its own, so its box belongs to the mover's body one
  // level up. The mover has no collider, and its probe can hear contacts only through that body.
  SceneObject& part = Object("Part", {0, 0, 10}, &mover.GetTransform());
  BoxCollider& partBox = Box(part, Vec3(1));
  auto* partProbe = part.AddComponent<ContactProbe>();
  EXPECT_EQ(partBox.AttachedRigidbody(), body);

  // Writing the parent's transform carries the child box from z 10 into the 2 m zone around the
  // origin.
  mover.GetTransform().SetPosition({0, 0, 0});
  Run(0.1f);
  for (ContactProbe* probe : {moverProbe, partProbe}) EXPECT_EQ(probe->Count("trigger enter Zone"), 1);
  // The zone is told the object of the collider that entered, "Part", and not the object that
  // holds the body.
  EXPECT_EQ(zoneProbe->Count("trigger enter Part"), 1);

  partBox.SetEnabled(false);  // disabling an overlapping collider exits at once
  // No frame runs between the disabling and these counts, so the exit hooks have to be called from
  // within SetEnabled.
  for (ContactProbe* probe : {moverProbe, partProbe}) EXPECT_EQ(probe->Count("trigger exit Zone"), 1);
  EXPECT_EQ(zoneProbe->Count("trigger exit Part"), 1);
}

TEST_F(PhysicsComponents, CollisionsReportTheImpulseOnEachSide) {
  Ground();
  // The ground has no body, yet its probe must still be called: a static collider's object
  // receives the hooks too.
  auto* groundProbe = World::Find("Ground")->AddComponent<ContactProbe>();
  SceneObject& crate = Object("Crate", {0, 2, 0});
  Box(crate, Vec3(1));
  crate.AddComponent<Rigidbody>();
  auto* crateProbe = crate.AddComponent<ContactProbe>();
  Run(1.5f);
  // Asserted, not merely expected, because the impulse and normal read below would still be zero
  // without an enter. A count of exactly 1 also means that the landing does not come apart and
  // start again.
  ASSERT_EQ(crateProbe->Count("collision enter Ground"), 1);
  ASSERT_EQ(groundProbe->Count("collision enter Crate"), 1);
  // Each side gets the impulse that acts on it, so the two signs are opposite.
  EXPECT_GT(crateProbe->impulse.y, 0) << "the ground pushes the crate up";
  EXPECT_LT(groundProbe->impulse.y, 0);
  EXPECT_GT(crateProbe->normal.y, 0.9f) << "normals point toward the receiving side";
  EXPECT_LT(groundProbe->normal.y, -0.9f);
}

TEST_F(PhysicsComponents, QueriesAnswerWithComponentsAndHonourMasksAndLayers) {
  SceneObject& wall = Object("Wall", {0, 0, 5});
  BoxCollider& wallBox = Box(wall, {4, 4, 1});
  SceneObject& sensor = Object("Sensor", {0, 0, 2});
  // Set before the box is added, so that the collider is created on layer 2.
  sensor.layer = 2;
  Box(sensor, {4, 4, 1}, true);
  World::Frame(kFrame);

  PhysicsHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The sensor's front face is at 1.5 and the wall's at 5 - 0.5 = 4.5, so a ray that did not skip
  // the sensor would report 1.5.
  EXPECT_EQ(hit.collider, &wallBox) << "layer 2 is skipped by default";
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_EQ(hit.GetTransform(), &wall.GetTransform());
  // The mask has one bit for each layer: 1u << 2 admits layer 2 alone and so leaves the wall out.
  // Triggers count as hits unless the query asks to ignore them, as the next one does.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 2));
  EXPECT_EQ(hit.collider->Owner().name, "Sensor");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1u << 2, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, nullptr) << "a miss zeroes the hit";
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers).size(), 2u);
  // The sphere spans z 4 to 6, while the sensor ends at 2.5, so the wall is the only answer
  // whatever the mask.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 1), std::vector<Collider*>{&wallBox});
  EXPECT_FALSE(Physics::CheckSphere({0, 0, -5}, 1));
  EXPECT_NEAR(Physics::ClosestPoint({0, 0, 0}, wallBox).z, 4.5f, 1e-3f);
  EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, hit));
  EXPECT_EQ(hit.collider, &wallBox);
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, hit)) << "the segment ends short of the wall";
}

// The push falls off linearly with the distance to the body's centre: 10 * (1 - 1/5) = 8 at 1 m
// and 10 * (1 - 3/5) = 4 at 3 m. VelocityChange leaves mass out of it, so these are speeds as they
// stand.
TEST_F(PhysicsComponents, AnExplosionPushesAwayAndFadesWithDistance) {
  std::vector<Rigidbody*> bodies;
  for (float x : {1.0f, 3.0f, 6.0f}) {
    SceneObject& ball = Object("Ball", {x, 0, 0});
    ball.AddComponent<SphereCollider>()->radius = 0.2f;
    bodies.push_back(ball.AddComponent<Rigidbody>());
    bodies.back()->SetUseGravity(false);
  }
  for (Rigidbody* body : bodies) body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
  World::Frame(Time::kFixedDelta);
  EXPECT_NEAR(bodies[0]->Velocity().x, 8, 1e-3f);
  EXPECT_NEAR(bodies[1]->Velocity().x, 4, 1e-3f);
  EXPECT_EQ(bodies[2]->Velocity(), Vec3(0)) << "beyond the radius";
}

TEST_F(PhysicsComponents, IgnoredLayersPassThroughEachOther) {
  Ground();
  SceneObject& crate = Object("Crate", {0, 2, 0});
  crate.layer = 7;
  Box(crate, Vec3(1));
  crate.AddComponent<Rigidbody>();
  Physics::IgnoreLayerCollision(0, 7);
  Run(1);
  // Undone before the check, so that layers 0 and 7 collide again for the tests that follow.
  Physics::IgnoreLayerCollision(0, 7, false);
  // Free fall for 1 s covers about 4.9 m, from 2 to roughly -2.9; a crate held by the ground would
  // stop at 0.5.
  EXPECT_LT(crate.GetTransform().Position().y, -1);
}

TEST_F(PhysicsComponents, TheLayerMatrixComesFromTheLayersFile) {
  PhysicsSystem::Get().LoadLayerMatrix("physics/layers.json");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(1, 29));
  // The matrix is symmetric, so the pair reads the same in either order; the pair with layer 0
  // shows that not everything is ignored.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 1));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 29));
  Physics::IgnoreLayerCollision(1, 29, false);
  EXPECT_THROW(PhysicsSystem::Get().LoadLayerMatrix("physics/bad_layers.json"), ContentError);
}

TEST_F(PhysicsComponents, ACharacterControllerWalksClimbsAStepAndStopsAtAWall) {
  Ground();
  SceneObject& step = Object("Step", {0, 0.1f, 3});
  Box(step, {4, 0.2f, 2});
  SceneObject& wall = Object("Wall", {0, 1, 8});
  Box(wall, {4, 2, 1});
  SceneObject& walker = Object("Walker", {0, 1.1f, 0});
  auto* controller = walker.AddComponent<CharacterController>();
  // 300 frames are 5 s, enough to cross the step, 0.2 m high from z 2 to 4, and then keep pushing
  // against the wall's face at 7.5. The move is asked for again each frame.
  for (int i = 0; i < 300; ++i) {
    controller->SimpleMove({0, 0, 3});
    World::Frame(kFrame);
  }
  Vec3 at = walker.GetTransform().Position();
  EXPECT_TRUE(controller->IsGrounded());
  EXPECT_NEAR(at.z, 7.5f - controller->radius, 0.15f) << "the wall stops it";
  EXPECT_NEAR(at.y, 1, 0.1f) << "back on the ground past the step";
}

TEST_F(PhysicsComponents, AJointHoldsUntilItBreaksAndThenDisablesItself) {
  SceneObject& lamp = Object("Lamp", {0, 5, 0});
  Box(lamp, Vec3(0.5f));
  lamp.AddComponent<Rigidbody>();
  // With no connectedBody set, the joint holds the lamp to the world at the place where it hangs.
  auto* joint = lamp.AddComponent<FixedJoint>();
  Run(1);
  EXPECT_NEAR(lamp.GetTransform().Position().y, 5, 0.01f);
  joint->breakForce = 1;  // well below its weight
  // Free fall for 0.2 s is about 0.2 m, well past the 0.05 m that the last check asks for.
  Run(0.2f);
  EXPECT_TRUE(joint->IsBroken());
  EXPECT_FALSE(joint->Enabled());
  EXPECT_LT(lamp.GetTransform().Position().y, 4.95f);
}

TEST_F(PhysicsComponents, AJointEndsWithItsConnectedBody) {
  SceneObject& hook = Object("Hook", {0, 5, 0});
  hook.AddComponent<Rigidbody>()->SetKinematic(true);
  SceneObject& lamp = Object("Lamp", {0, 4, 0});
  Box(lamp, Vec3(0.5f));
  lamp.AddComponent<Rigidbody>();
  auto* joint = lamp.AddComponent<FixedJoint>();
  joint->connectedBody = hook.GetComponent<Rigidbody>();
  Run(0.5f);
  EXPECT_NEAR(lamp.GetTransform().Position().y, 4, 0.01f);
  // The lamp's own joint component stays; only its other end goes. Had it fallen back to holding
  // to the world, the lamp would remain at 4, whereas 0.5 s of falling takes it to about 2.8.
  World::Destroy(&hook);
  Run(0.5f);
  EXPECT_LT(lamp.GetTransform().Position().y, 3.5f) << "it falls instead of holding to the world";
}

TEST_F(PhysicsComponents, WhilePausedATransformWriteStillMovesTheBody) {
  SceneObject& ball = Object("Ball", {0, 0, 0});
  ball.AddComponent<SphereCollider>();
  auto* body = ball.AddComponent<Rigidbody>();
  // At scale 0 no simulated time passes and so no step runs; the frame itself has to carry the
  // write to the body and to the collider that queries see.
  Time::SetScale(0);
  ball.GetTransform().SetPosition({0, 0, 10});
  World::Frame(kFrame);
  Time::SetScale(1);
  EXPECT_EQ(body->Position(), Vec3(0, 0, 10));
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 10}, 0.1f));
}

TEST_F(PhysicsComponents, NestedBodiesKeepTheirOwnPosesAndKinematicOnesFollowTheirParents) {
  SceneObject& torso = Object("Torso", {0, 5, 0});
  Box(torso, Vec3(0.5f));
  torso.AddComponent<Rigidbody>();
  SceneObject& limb = Object("Limb", {2, 5, 0}, &torso.GetTransform());
  Box(limb, Vec3(0.5f));
  auto* limbBody = limb.AddComponent<Rigidbody>();
  limbBody->SetUseGravity(false);
  // Asleep, without gravity and 2 m clear of the torso, the limb has nothing to move it but its
  // parent's transform, which is the effect under test.
  limbBody->Sleep();
  SceneObject& hitBox = Object("Hit Box", {0, 6, 0}, &torso.GetTransform());
  // A trigger, so that riding on the torso does not push it.
  Box(hitBox, Vec3(0.3f), true);
  hitBox.AddComponent<Rigidbody>()->SetKinematic(true);
  Run(0.5f);
  EXPECT_NEAR(limb.GetTransform().Position().y, 5, 1e-3f) << "the floating limb is not dragged down";
  EXPECT_NEAR(limbBody->Position().y, 5, 1e-3f);
  float torsoY = torso.GetTransform().Position().y;
  EXPECT_LT(torsoY, 4);
  EXPECT_NEAR(hitBox.GetTransform().Position().y, torsoY + 1, 1e-3f);
  // The tolerance is one step of travel: after 0.5 s the torso falls at about 4.9 m/s, or 0.1 m in
  // 0.02 s, and the body may lag behind its transform by that much.
  EXPECT_NEAR(hitBox.GetComponent<Rigidbody>()->Position().y, torsoY + 1, 0.1f) << "the hit box rides along";
}

// A tilted body's pose read back from the world is its own only up to rounding; its kinematic child must
// not be taken for moved and written back over where its parent has carried it since.
TEST_F(PhysicsComponents, AKinematicChildKeepsItsPlaceUnderATiltedParentThroughAFallAndAGetUp) {
  Ground();
  SceneObject& torso = Object("Torso", {0, 3, 0});
  // Uneven angles on three axes make the rotation inexact in floats, so a pose that goes to the
  // physics world and back differs in its last digits.
  torso.GetTransform().SetEulerAngles({20, 37, 10});
  Box(torso, Vec3(0.5f));
  auto* torsoBody = torso.AddComponent<Rigidbody>();
  torsoBody->interpolation = RigidbodyInterpolation::Interpolate;
  SceneObject& sensor = Object("Sensor", {0, 0, 0}, &torso.GetTransform());
  const Vec3 local(0, 1, 0.9f);
  sensor.GetTransform().SetLocalPosition(local);
  Box(sensor, Vec3(0.3f), true);
  auto* sensorBody = sensor.AddComponent<Rigidbody>();
  sensorBody->SetKinematic(true);
  // Measures in the parent's space, where the sensor must not move at all however far the torso
  // falls, turns or is teleported. Any error written back would add up there.
  auto expectInPlace = [&](const char* after) {
    Vec3 at = sensor.GetTransform().LocalPosition();
    EXPECT_NEAR(glm::length(at - local), 0, 1e-3f) << after << ": " << at.x << " " << at.y << " " << at.z;
    // The body follows the transform at each step, behind it by at most the parent's travel since.
    EXPECT_NEAR(glm::length(sensorBody->Position() - sensor.GetTransform().Position()), 0, 0.1f) << after;
  };
  Run(1);
  expectInPlace("the fall");
  // Getting up: held still, put upright elsewhere, given back to the step, turned by code and pushed.
  torsoBody->SetKinematic(true);
  Run(0.25f);
  // The quaternion is given w first, so this is no rotation: the torso stands upright.
  torso.GetTransform().SetPositionAndRotation({3, 0, 1}, Quat(1, 0, 0, 0));
  torsoBody->SetKinematic(false);
  // Turns the torso 3 degrees a frame, up to 87, while it is dynamic and interpolated. At 60
  // frames to 50 steps a second some frames run no step, so writes meet both cases.
  for (int i = 0; i < 30; ++i) {
    torso.GetTransform().SetEulerAngles({0, float(i * 3), 0});
    World::Frame(kFrame);
  }
  torsoBody->SetVelocity({3, 0, 2});
  Run(0.5f);
  expectInPlace("the get-up");
}

TEST_F(PhysicsComponents, AColliderMovedUnderAnotherParentJoinsItsNearestBody) {
  SceneObject& cart = Object("Cart", {0, 5, 0});
  auto* body = cart.AddComponent<Rigidbody>();
  SceneObject& crate = Object("Crate", {3, 5, 0});
  BoxCollider& box = Box(crate, Vec3(1));
  auto* controller = Object("Driver", {0, 6, 0}, &cart.GetTransform()).AddComponent<CharacterController>();
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  crate.GetTransform().SetParent(&cart.GetTransform());
  // Checked without a frame in between: SetParent itself moves the collider to the new body, and
  // the change back to no parent below does the same.
  EXPECT_EQ(box.AttachedRigidbody(), body);
  EXPECT_EQ(controller->AttachedRigidbody(), nullptr) << "a controller is its own body";
  Run(0.5f);
  // Reparenting keeps the world position: the crate starts from y 5 and drops about 1.2 m. Had 5
  // become its local height, it would start at 10.
  EXPECT_LT(crate.GetTransform().Position().y, 4.5f) << "it falls with the cart";
  crate.GetTransform().SetParent(nullptr);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsComponents, DisablingABodyLeavesItsCollidersStaticInPlace) {
  SceneObject& crate = Object("Crate", {0, 3, 0});
  BoxCollider& box = Box(crate, Vec3(1));
  auto* body = crate.AddComponent<Rigidbody>();
  Run(0.2f);
  // Switched off in mid-fall, while the body still has speed, so a crate that merely lost gravity
  // would go on moving.
  body->SetEnabled(false);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  float y = crate.GetTransform().Position().y;
  Run(0.5f);
  // Exact equality is meant: nothing may write the transform any more, not even the same pose with
  // rounding.
  EXPECT_EQ(crate.GetTransform().Position().y, y);
  EXPECT_TRUE(Physics::CheckSphere(crate.GetTransform().Position(), 0.1f));
}

}  // namespace
}  // namespace stagor::testing
