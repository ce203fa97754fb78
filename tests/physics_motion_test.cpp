// Bodies in motion: force modes, drag, teleports, frozen axes, interpolation and fast falls.
#include "tests/physics_fixture.h"

namespace stagor::testing {
namespace {

using Motion = PhysicsFixture;

// Checks a physics world step by step against velocities and poses worked out by hand. Bodies get
// their colliders first, then forces, velocities or target positions, and the result is read back
// after stepping. Gravity is off where a fall would spoil the numbers. The drops from a great
// height leave the fixture's world alone and build a new one for each row, draining its collision
// events to notice the landing.
struct ForceCase {
  ForceMode mode;
  float mass;
  Vec3 force;
  Vec3 velocityAfterOneStep;
};

// Force and acceleration scale by the step, impulse and velocity change do not; mass
// matters for force and impulse only.
const ForceCase kForceCases[] = {
    {ForceMode::Force, 2, {10, 0, 0}, {10 / 2.0f * kStep, 0, 0}},
    {ForceMode::Acceleration, 2, {10, 0, 0}, {10 * kStep, 0, 0}},
    {ForceMode::Impulse, 2, {10, 0, 0}, {5, 0, 0}},
    {ForceMode::VelocityChange, 2, {10, 0, 0}, {10, 0, 0}},
};

TEST_F(Motion, ForceModesWaitForTheNextStep) {
  float x = 0;
  for (const ForceCase& c : kForceCases) {
    BodyId body = Body(BodyMode::Dynamic, {x += 10, 50, 0}, false, c.mass);
    Box({0, 0, 0}, Vec3(1), body);
    world.AddForce(body, c.force, c.mode);
    // Without gravity an exact zero shows that the force is still queued. With a step of 0.02 s
    // the four rows then reach 0.1, 0.2, 5 and 10 m/s.
    EXPECT_EQ(world.GetVelocity(body), Vec3(0)) << "mode " << int(c.mode);
    world.Step(kStep);
    Vec3 v = world.GetVelocity(body);
    EXPECT_NEAR(v.x, c.velocityAfterOneStep.x, 1e-4f) << "mode " << int(c.mode);
    world.Step(kStep);
    EXPECT_NEAR(world.GetVelocity(body).x, v.x, 1e-4f) << "a force lasts one step, mode " << int(c.mode);
    world.DestroyBody(body);
  }
}

TEST_F(Motion, ForceAtAPointTurnsAndDragFollowsTheFormula) {
  BodyId body = Body(BodyMode::Dynamic, {0, 50, 0}, false);
  Box({0, 0, 0}, Vec3(1), body);
  world.AddForceAtPosition(body, {0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  world.Step(kStep);
  EXPECT_NEAR(world.GetVelocity(body).z, 1, 1e-4f);
  // Torque is the arm crossed with the force; its y part is 0 * 0 - 1 * 1 = -1 whatever the
  // point's height, hence the negative spin.
  EXPECT_LT(world.GetAngularVelocity(body).y, -0.1f) << "a push on +x toward +z turns about -y";

  world.SetAngularVelocity(body, Vec3(0));
  world.SetDrag(body, 5);
  world.SetVelocity(body, {10, 0, 0});
  world.Step(kStep);
  // 10 * (1 - 5 * 0.02) = 9 m/s after one step.
  EXPECT_NEAR(world.GetVelocity(body).x, 10 * (1 - 5 * kStep), 1e-3f);
  world.SetDrag(body, 100);  // 1 - drag * dt < 0 stops it dead
  world.Step(kStep);
  EXPECT_EQ(world.GetVelocity(body), Vec3(0));
}

TEST_F(Motion, TeleportKeepsVelocityAndRestartsInterpolation) {
  BodyId body = Body(BodyMode::Dynamic, {0, 50, 0}, false);
  Box({0, 0, 0}, Vec3(1), body);
  world.SetVelocity(body, {3, 0, 0});
  world.Step(kStep);
  world.Teleport(body, {{100, 20, 0}});
  EXPECT_EQ(world.GetVelocity(body), Vec3(3, 0, 0));
  // The step before the teleport left the body near x = 0.06, so a blend from that pose would land
  // near x = 50.
  Pose half = world.GetInterpolatedPose(body, 0.5f);
  EXPECT_EQ(half.position, Vec3(100, 20, 0)) << "no smear between the old place and the new one";
  world.Step(kStep);
  EXPECT_NEAR(world.GetPose(body).position.x, 100 + 3 * kStep, 1e-4f);
  // Blending works again after one step: halfway between 100 and 100.06 is 100.03.
  EXPECT_NEAR(world.GetInterpolatedPose(body, 0.5f).position.x, 100 + 1.5f * kStep, 1e-4f);
}

TEST_F(Motion, FrozenAxesGravityFlagAndCentreOfMass) {
  Ground();
  BodyId body = Body(BodyMode::Dynamic, {0, 5, 0});
  Box({0, 0, 0}, Vec3(1), body);
  world.SetConstraints(body, kFreezePositionY | kFreezeRotation);
  world.AddTorque(body, {0, 5, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_NEAR(world.GetPose(body).position.y, 5, 1e-4f);
  EXPECT_EQ(world.GetAngularVelocity(body), Vec3(0));

  BodyId floating = Body(BodyMode::Dynamic, {5, 5, 0}, false);
  Box({0, 0, 0}, Vec3(1), floating);
  Steps(10);
  EXPECT_NEAR(world.GetPose(floating).position.y, 5, 1e-4f);
  world.SetUseGravity(floating, true);
  Steps(10);
  // At 9.81 m/s² ten steps from rest fall about 0.2 m, twice the margin asked for here.
  EXPECT_LT(world.GetPose(floating).position.y, 4.9f);

  // A lopsided body: two boxes, the centre of mass between them by volume, and settable.
  BodyId pair = Body(BodyMode::Dynamic, {10, 5, 0}, false);
  Box({-1, 0, 0}, Vec3(1), pair);
  Box({2, 0, 0}, Vec3(2), pair);
  // The volumes are 1 and 8, so the centre lies at (-1 + 16) / 9 = 1.67 in the body's own space,
  // not at x = 11.67.
  EXPECT_NEAR(world.GetCenterOfMass(pair).x, (-1 * 1 + 2 * 8) / 9.0f, 1e-4f);
  world.SetCenterOfMass(pair, {0, -1, 0});
  EXPECT_EQ(world.GetWorldCenterOfMass(pair), Vec3(10, 4, 0));
  EXPECT_EQ(world.GetPose(pair).position, Vec3(10, 5, 0)) << "the pose does not move with the centre";
}

TEST_F(Motion, KinematicBodiesPushAndStaticsSleep) {
  Ground();
  BodyId pusher = Body(BodyMode::Kinematic, {-2, 0.5f, 0});
  Box({0, 0, 0}, Vec3(1), pusher);
  BodyId box = FallingBox({0, 0.5f, 0});
  Steps(150);
  EXPECT_TRUE(world.IsSleeping(box));
  for (int i = 0; i < 50; ++i) {
    // The target advances 5 cm before each step, 2.5 m in total. The pusher's front face goes from
    // x = -1.5 to x = 1, through the place where the box fell asleep, so the box has to wake to be
    // moved.
    world.MovePosition(pusher, {-2 + 0.05f * (i + 1), 0.5f, 0});
    world.Step(kStep);
  }
  EXPECT_GT(world.GetPose(box).position.x, 0.4f) << "the kinematic body pushed it";
  EXPECT_FALSE(world.TakeCollisionEvents().empty());
}

struct DropCase {
  const char* what;
  float height;
  bool compound;
  float groundThickness;
};

const DropCase kDrops[] = {
    {"box from 1000 m onto a thin slab", 1000, false, 0.1f},
    {"compound from 1000 m onto a thin slab", 1000, true, 0.1f},
    {"box from 300 m onto a thin slab", 300, false, 0.1f},
};

TEST_F(Motion, DropsFromAGreatHeightLandWithoutTunnelling) {
  for (const DropCase& drop : kDrops) {
    PhysicsWorld w;
    ColliderDesc ground;
    ground.shape.size = {50, drop.groundThickness, 50};
    // Half the thickness down puts the slab's top at y = 0, which the height limits below rely on.
    ground.position = {0, -drop.groundThickness / 2, 0};
    w.CreateCollider(ground);
    BodyDesc desc;
    desc.position = {0, drop.height, 0};
    BodyId body = w.CreateBody(desc);
    ColliderDesc part;
    part.shape.size = Vec3(0.5f);
    w.CreateCollider(part, body);
    if (drop.compound) {
      part.position = {0.6f, 0.2f, 0};
      w.CreateCollider(part, body);
    }
    bool landed = false;
    // A fall from 1000 m takes about 14.3 s at 9.81 m/s², some 715 steps, so 1000 leaves room. By
    // then the body covers about 2.8 m a step, far more than the slab's 0.1 m.
    for (int i = 0; i < 1000 && !landed; ++i) {
      w.Step(kStep);
      for (const CollisionEvent& event : w.TakeCollisionEvents())
        landed |= event.phase == ContactPhase::Enter;
    }
    EXPECT_TRUE(landed) << drop.what;
    for (int i = 0; i < 100; ++i) w.Step(kStep);
    // Two more seconds let a late slip through the slab show as a negative height.
    EXPECT_GT(w.GetPose(body).position.y, 0) << drop.what;
    EXPECT_LT(w.GetPose(body).position.y, 1.5f) << drop.what;
  }
}

}  // namespace
}  // namespace stagor::testing
