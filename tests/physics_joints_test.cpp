// Joints under load, and inputs that must never poison the world.
#include <cmath>

#include "tests/physics_fixture.h"

namespace stagor::testing {
namespace {

/// One limb of the test ragdoll: where its centre starts, its size, and the parent joint's point.
struct Limb {
  // Used only to say which limb's joint could not be made.
  const char* name;
  int parent;  // index into the table, -1 for the pelvis
  // The centre is in world space, with the limb unrotated; the size is the full extent, as Box
  // takes it.
  Vec3 center, size;
  float mass;
  // Left at zero for the pelvis, where it is never read, since the loops skip limbs without a
  // parent.
  Vec3 joint;  // world point where it hangs on its parent
};

// Twelve boxes in a standing pose; neighbouring masses stay close, as the solver likes.
const Limb kLimbs[] = {
    {"pelvis", -1, {0, 1.0f, 0}, {0.35f, 0.2f, 0.2f}, 8, {}},
    {"spine", 0, {0, 1.25f, 0}, {0.3f, 0.25f, 0.18f}, 7, {0, 1.1f, 0}},
    {"chest", 1, {0, 1.5f, 0}, {0.4f, 0.25f, 0.22f}, 7, {0, 1.38f, 0}},
    {"head", 2, {0, 1.8f, 0}, {0.22f, 0.25f, 0.22f}, 4, {0, 1.65f, 0}},
    {"upper arm L", 2, {-0.38f, 1.55f, 0}, {0.3f, 0.1f, 0.1f}, 3, {-0.22f, 1.55f, 0}},
    {"lower arm L", 4, {-0.68f, 1.55f, 0}, {0.3f, 0.09f, 0.09f}, 2.5f, {-0.53f, 1.55f, 0}},
    {"upper arm R", 2, {0.38f, 1.55f, 0}, {0.3f, 0.1f, 0.1f}, 3, {0.22f, 1.55f, 0}},
    {"lower arm R", 6, {0.68f, 1.55f, 0}, {0.3f, 0.09f, 0.09f}, 2.5f, {0.53f, 1.55f, 0}},
    {"thigh L", 0, {-0.12f, 0.7f, 0}, {0.14f, 0.4f, 0.14f}, 6, {-0.12f, 0.9f, 0}},
    {"shin L", 8, {-0.12f, 0.28f, 0}, {0.12f, 0.4f, 0.12f}, 4, {-0.12f, 0.49f, 0}},
    {"thigh R", 0, {0.12f, 0.7f, 0}, {0.14f, 0.4f, 0.14f}, 6, {0.12f, 0.9f, 0}},
    {"shin R", 10, {0.12f, 0.28f, 0}, {0.12f, 0.4f, 0.12f}, 4, {0.12f, 0.49f, 0}},
};

struct Joints : PhysicsFixture {
  // Same order as kLimbs, so one index serves both, and a limb's parent index finds its body here.
  // Ragdoll appends, so call it once in a test.
  std::vector<BodyId> limbs;

  void Ragdoll() {
    for (const Limb& limb : kLimbs) {
      BodyId body = Body(BodyMode::Dynamic, limb.center, true, limb.mass);
      Box({0, 0, 0}, limb.size, body);
      limbs.push_back(body);
    }
    // A second pass, so that each parent's body exists whatever the order of the table.
    for (size_t i = 0; i < std::size(kLimbs); ++i) {
      const Limb& limb = kLimbs[i];
      if (limb.parent < 0) continue;
      JointDesc joint;
      joint.type = JointType::Character;
      joint.body = limbs[i];
      joint.connected = limbs[size_t(limb.parent)];
      // The bodies start unrotated, so a plain difference gives the anchor in the limb's own
      // space: for "lower arm L" -0.53 + 0.68 = 0.15, its inner end.
      joint.anchor = limb.joint - limb.center;
      joint.axis = math::Normalize(limb.center - limb.joint);
      // The second axis must not be parallel to the first. The spine's axis points along y and
      // takes x; the arms' axes point along x and take y.
      joint.secondaryAxis = std::abs(joint.axis.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
      ASSERT_TRUE(world.CreateJoint(joint)) << limb.name;
    }
  }
  /// Largest gap between a joint's two sides, metres.
  float WidestJointGap() const {
    float widest = 0;
    for (size_t i = 0; i < std::size(kLimbs); ++i) {
      const Limb& limb = kLimbs[i];
      if (limb.parent < 0) continue;
      // Carries the joint's point along with each of the two bodies and compares where it ends up.
      // At the start the spine gives 1.25 - 0.15 = 1.1 and the pelvis 1.0 + 0.1 = 1.1, a gap of 0.
      Pose own = world.GetPose(limbs[i]), parent = world.GetPose(limbs[size_t(limb.parent)]);
      Vec3 fromOwn = own.position + own.rotation * (limb.joint - limb.center);
      Vec3 fromParent = parent.position + parent.rotation * (limb.joint - kLimbs[size_t(limb.parent)].center);
      widest = std::max(widest, glm::length(fromOwn - fromParent));
    }
    return widest;
  }
};

TEST_F(Joints, ARagdollHauledByAStiffeningSpringNeitherExplodesNorComesApart) {
  Ground();
  Ragdoll();
  // Kinematic and without a collider, so the hand can pull only through the spring and nothing
  // pulls it back.
  BodyId hand = Body(BodyMode::Kinematic, {0, 1.2f, 0}, false);
  JointDesc rope;
  rope.type = JointType::Spring;
  rope.body = hand;
  rope.connected = limbs[2];  // the chest
  rope.spring = 600;
  rope.damper = 40;
  JointId spring = world.CreateJoint(rope);
  ASSERT_TRUE(spring);

  const int steps = 250;  // 5 s to haul it 30 m
  float widest = 0, fastest = 0;
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / steps;
    // Rises in a straight line from 600 to 15000, through 7800 at half time; the joint is updated
    // in place at each step, under load.
    rope.spring = 600 + (15000 - 600) * t;
    world.SetJoint(spring, rope);
    // 30 m over 250 steps is 0.12 m a step, or 6 m/s, far below the 40 allowed for the fastest
    // limb.
    world.MovePosition(hand, {0, 1.2f, 30 * t});
    world.Step(kStep);
    widest = std::max(widest, WidestJointGap());
    for (BodyId limb : limbs) {
      Vec3 v = world.GetVelocity(limb);
      // Has to come before the maximum: std::max(fastest, NaN) keeps the old value, so a broken
      // velocity would go unnoticed.
      ASSERT_TRUE(math::IsFinite(v)) << "step " << i;
      fastest = std::max(fastest, glm::length(v));
    }
  }
  // One second with the hand at rest lets the stretched joints close before the tighter limit
  // applies.
  Steps(50);
  EXPECT_LT(widest, 0.25f) << "the limbs stay jointed while hauled";
  EXPECT_LT(WidestJointGap(), 0.05f) << "and close up once it rests";
  EXPECT_LT(fastest, 40) << "nothing is flung off";
  EXPECT_LT(glm::length(world.GetPose(limbs[2]).position - Vec3(0, 1.2f, 30)), 2.0f) << "it was hauled along";
}

TEST_F(Joints, NonFiniteInputsAreRefusedAndChangeNothing) {
  BodyId body = FallingBox({0, 5, 0});
  // Gets the box moving, so that a call which reset the velocity to zero would show up.
  Steps(5);
  Pose before = world.GetPose(body);
  Vec3 velocity = world.GetVelocity(body);
  const float nan = std::nanf(""), inf = kInfinity;
  world.AddForce(body, {nan, 0, 0});
  world.AddTorque(body, {0, inf, 0}, ForceMode::Impulse);
  world.SetVelocity(body, {0, nan, 0});
  world.Teleport(body, {{inf, 0, 0}});
  world.MovePosition(body, {0, 0, nan});
  world.SetMass(body, nan);
  ShapeDesc bad;
  bad.scale = Vec3(nan);
  EXPECT_FALSE(world.CreateCollider({.shape = bad}, body));
  // Exact equality, before any step: the refused calls must leave no trace in the pose or
  // velocity.
  EXPECT_EQ(world.GetPose(body).position, before.position);
  EXPECT_EQ(world.GetVelocity(body), velocity);
  world.Step(kStep);
  EXPECT_TRUE(math::IsFinite(world.GetPose(body).position));
  // Forces wait for the step, so only now would a stored NaN come out. Gravity alone should add
  // 9.81 * 0.02, about 0.196 m/s downward.
  EXPECT_NEAR(world.GetVelocity(body).y, velocity.y - 9.81f * kStep, 1e-3f) << "it falls on as before";
}

}  // namespace
}  // namespace stagor::testing
