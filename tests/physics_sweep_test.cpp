// Fast bodies stopped by the world's own sweep: the touch raises its collision events like any other.
#include "tests/physics_fixture.h"

namespace stagor::testing {
namespace {

using Sweep = PhysicsFixture;

// Fires balls and drops a box at thin colliders and checks the collision events, the impulse and
// the resting place. After each step the tests drain the world's events into a record that keeps
// the pair's events in order, turned so that the moving collider comes first. Signs can therefore
// be compared directly: a negative x impulse pushes the ball back from the wall. Fast cases would
// cross the obstacle within one step, while a slow case shows the ordinary contact path for
// comparison.
constexpr float kBallMass = 2;
constexpr float kWallFace = 4.975f;  // the near face of the 5 cm wall at x = 5

/// The events of one pair, seen from `own`: normals and impulses turned to act on it.
struct Seen {
  // The three vectors run in parallel: index i in each describes the same event, with the step in
  // which it was collected.
  std::vector<ContactPhase> phases;
  std::vector<int> steps;
  std::vector<CollisionEvent> events;
};

void Collect(PhysicsWorld& world, ColliderId own, int step, Seen& seen) {
  // Taken by value because the event may be turned round below. It must run after each step, or
  // events of several steps would be filed under one step number.
  for (CollisionEvent event : world.TakeCollisionEvents()) {
    if (event.a != own && event.b != own) continue;
    // Which collider comes first in a pair is up to the world. Swapping the sides also reverses
    // the directions, so impulse, relative velocity and normals change sign with them, while
    // contact points stay where they are.
    if (event.b == own) {
      std::swap(event.a, event.b);
      std::swap(event.bodyA, event.bodyB);
      event.impulse = -event.impulse;
      event.relativeVelocity = -event.relativeVelocity;
      for (ContactPoint& point : event.contacts) point.normal = -point.normal;
    }
    seen.phases.push_back(event.phase);
    seen.steps.push_back(step);
    seen.events.push_back(std::move(event));
  }
}

int Count(const Seen& seen, ContactPhase phase) {
  return int(std::count(seen.phases.begin(), seen.phases.end(), phase));
}

enum class Wall { Static, Kinematic, KinematicCompound };

struct WallCase {
  const char* name;
  Wall wall;
};

const WallCase kWalls[] = {
    {"static wall", Wall::Static},
    {"kinematic wall", Wall::Kinematic},
    {"second collider of a kinematic body", Wall::KinematicCompound},
};

struct FastBall : PhysicsFixture, ::testing::WithParamInterface<WallCase> {};

TEST_P(FastBall, StoppedByAThinWallItEntersOnceThenStaysAndExits) {
  const WallCase& c = GetParam();
  const char* what = c.name;
  PhysicsWorld& w = world;
  {
    // The wall, 5 cm thick and 4 m square; the compound case strikes the body's second collider.
    ColliderId wall;
    if (c.wall == Wall::Static) {
      wall = Box({5, 0, 0}, {0.05f, 4, 4});
    } else {
      BodyId body = Body(BodyMode::Kinematic, {5, 0, 0}, false);
      // This first box sits 20 m off the ball's path along z, so a hit reported on it instead of
      // on the second one fails the check of enter.b.
      if (c.wall == Wall::KinematicCompound) Box({0, 0, 20}, {0.05f, 4, 4}, body);
      wall = Box({0, 0, 0}, {0.05f, 4, 4}, body);
    }
    BodyId ball = Body(BodyMode::Dynamic, {0, 0, 0}, false, kBallMass);
    ColliderId own = Sphere({0, 0, 0}, 0.1f, ball);
    w.SetVelocity(ball, {100, 0, 0});  // 2 m a step, twenty times its radius

    Seen seen;
    int step = 0;
    for (; step < 10; ++step) {
      w.Step(kStep);
      Collect(w, own, step, seen);
    }
    // Stops the test here if nothing was hit, since front() on an empty vector is undefined.
    ASSERT_EQ(Count(seen, ContactPhase::Enter), 1) << what;
    EXPECT_EQ(seen.phases.front(), ContactPhase::Enter) << what;
    // The centre is at x = 2 after step 0 and at 4 after step 1; step 2 would carry it to 6,
    // beyond the face at 4.975.
    EXPECT_EQ(seen.steps.front(), 2) << what << ": in the step that would have passed through";
    const CollisionEvent& enter = seen.events.front();
    EXPECT_EQ(enter.b, wall) << what;
    // Stopping 2 kg at 100 m/s takes an impulse of 200, directed to -x.
    EXPECT_NEAR(enter.impulse.x, -kBallMass * 100, 1) << what << ": the stop's impulse, on the ball";
    EXPECT_NEAR(enter.relativeVelocity.x, -100, 1e-3f) << what;
    ASSERT_EQ(enter.contacts.size(), 1u) << what;
    EXPECT_NEAR(enter.contacts[0].point.x, kWallFace, 0.02f) << what;
    EXPECT_NEAR(enter.contacts[0].point.y, 0, 0.02f) << what;
    EXPECT_NEAR(enter.contacts[0].normal.x, -1, 1e-3f) << what << ": toward the ball";
    EXPECT_NEAR(w.GetPose(ball).position.x, kWallFace - 0.1f, 0.01f) << what << ": the stop itself";
    // Ten steps ran and the enter came in step 2, so steps 3 to 9 give 10 - 3 = 7 stays.
    EXPECT_EQ(Count(seen, ContactPhase::Stay), step - 3) << what << ": the solver carries it on";
    EXPECT_EQ(Count(seen, ContactPhase::Exit), 0) << what;

    // Backs off at 2 cm a step. The step counter runs on, so the recorded steps stay in ascending
    // order.
    w.SetVelocity(ball, {-1, 0, 0});
    for (int i = 0; i < 10; ++i, ++step) {
      w.Step(kStep);
      Collect(w, own, step, seen);
    }
    EXPECT_EQ(Count(seen, ContactPhase::Exit), 1) << what;
    EXPECT_EQ(seen.phases.back(), ContactPhase::Exit) << what;
    EXPECT_EQ(Count(seen, ContactPhase::Enter), 1) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, FastBall, ::testing::ValuesIn(kWalls), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may not contain spaces, so "static wall" becomes "staticwall". The cast matters
  // because isalnum is undefined for negative char values.
  std::erase_if(name, [](char c) { return !std::isalnum(uint8_t(c)); });
  return name;
});

TEST_F(Sweep, ASlowBallMeetsTheWallThroughTheSolverAlone) {
  ColliderId wall = Box({5, 0, 0}, {0.05f, 4, 4});
  BodyId ball = Body(BodyMode::Dynamic, {kWallFace - 0.2f, 0, 0}, false, kBallMass);
  ColliderId own = Sphere({0, 0, 0}, 0.1f, ball);
  world.SetVelocity(ball, {2, 0, 0});  // 4 cm a step: never swept
  Seen seen;
  float nearest = 0;
  for (int step = 0; step < 20; ++step) {
    world.Step(kStep);
    Collect(world, own, step, seen);
    // Keeps the deepest position over the run, since the ball may already have been pushed back by
    // the last step.
    nearest = std::max(nearest, world.GetPose(ball).position.x);
  }
  ASSERT_EQ(Count(seen, ContactPhase::Enter), 1);
  const CollisionEvent& enter = seen.events.front();
  EXPECT_EQ(enter.phase, ContactPhase::Enter);
  EXPECT_EQ(enter.b, wall);
  EXPECT_LT(enter.impulse.x, 0);
  // Halting the ball takes 2 * 2 = 4; the limit of 6 leaves room for some push back but not for a
  // full bounce of 8.
  EXPECT_GT(enter.impulse.x, -1.5f * kBallMass * 2) << "the solver's own impulse";
  EXPECT_NEAR(enter.contacts[0].point.x, kWallFace, 0.02f);
  // Bullet lets it sink in a little and pushes it back out; the sweep leaves it alone.
  EXPECT_GT(nearest, kWallFace - 0.1f);
  // Touching starts with the centre at 4.875, so this allows less than 5 cm of sinking in.
  EXPECT_LT(nearest, kWallFace - 0.05f);
  EXPECT_LE(Count(seen, ContactPhase::Exit), 1);
}

TEST_F(Sweep, ABouncingBallLeavesTheWallAndItsTouchEnds) {
  ColliderId wall = Box({5, 0, 0}, {0.05f, 4, 4});
  BodyId ball = Body(BodyMode::Dynamic, {0, 0, 0}, false, kBallMass);
  ColliderId own = Sphere({0, 0, 0}, 0.1f, ball);
  world.SetColliderMaterial(wall, 0.6f, 1);
  world.SetColliderMaterial(own, 0.6f, 1);
  world.SetVelocity(ball, {100, 0, 0});
  Seen seen;
  for (int step = 0; step < 10; ++step) {
    world.Step(kStep);
    Collect(world, own, step, seen);
  }
  ASSERT_FALSE(seen.events.empty());
  EXPECT_EQ(seen.phases.front(), ContactPhase::Enter);
  // The velocity goes from 100 to -100, so the impulse is 2 * 2 * 100 = 400, twice that of a plain
  // stop.
  EXPECT_NEAR(seen.events.front().impulse.x, -2 * kBallMass * 100, 2) << "it turns round";
  EXPECT_EQ(Count(seen, ContactPhase::Enter), 1);
  EXPECT_EQ(Count(seen, ContactPhase::Exit), 1);
  EXPECT_EQ(seen.phases.back(), ContactPhase::Exit);
  EXPECT_LE(seen.steps.back(), 4) << "the touch ends as the ball flies off";
  EXPECT_NEAR(world.GetVelocity(ball).x, -100, 1);
}

TEST_F(Sweep, ADropFrom1000MetresEntersWhenItLands) {
  ColliderId ground = Ground(0.1f);
  BodyId box = Body(BodyMode::Dynamic, {0, 1000, 0}, true, 3);
  ColliderId own = Box({0, 0, 0}, Vec3(0.5f), box);
  Seen seen;
  float lastHeight = 1000, speed = 0;
  int step = 0;
  for (; step < 1000 && seen.phases.empty(); ++step) {
    // Height and speed are read before the step, so when the loop ends they hold the state just
    // before the landing, not the stopped box.
    lastHeight = world.GetPose(box).position.y;
    speed = -world.GetVelocity(box).y;
    world.Step(kStep);
    Collect(world, own, step, seen);
  }
  // Also fails if 1000 steps pass without a touch.
  ASSERT_EQ(seen.phases.size(), 1u);
  const CollisionEvent& enter = seen.events.front();
  EXPECT_EQ(enter.phase, ContactPhase::Enter);
  EXPECT_EQ(enter.b, ground);
  EXPECT_GT(lastHeight, 1) << "it enters in the step that would have passed through the slab";
  EXPECT_NEAR(world.GetPose(box).position.y, 0.25f, 0.02f);
  ASSERT_FALSE(enter.contacts.empty());
  EXPECT_NEAR(enter.contacts[0].point.y, 0, 0.02f);
  EXPECT_NEAR(enter.contacts[0].normal.y, 1, 1e-3f);
  EXPECT_GT(speed, 100);
  // The margin is 2 % of the speed plus 1 m/s, times the mass: at 140 m/s that is 11.4 on an
  // impulse of 420.
  EXPECT_NEAR(enter.impulse.y, 3 * speed, 3 * (speed * 0.02f + 1)) << "the landing's momentum";
  for (int i = 0; i < 100; ++i, ++step) {
    world.Step(kStep);
    Collect(world, own, step, seen);
  }
  EXPECT_EQ(Count(seen, ContactPhase::Enter), 1) << "it lies there and stays";
  EXPECT_EQ(Count(seen, ContactPhase::Exit), 0);
  EXPECT_NEAR(world.GetPose(box).position.y, 0.25f, 0.05f);
}

}  // namespace
}  // namespace stagor::testing
