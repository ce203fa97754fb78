// Trigger pairings: each pairing the engine promises gives enter, then stay every step, then exit.
#include <functional>

#include "tests/physics_fixture.h"

namespace stagor::testing {
namespace {

// Moves one collider into and out of another and checks the order of trigger phases between the
// two. A table pairs a way of making the mover with a way of making the still collider, and a
// single parameterised test runs each row through the same steps. Further tests cover enabling,
// disabling, destroying, exact shapes and layers. Reading the phases drains the world's event
// queues, so each check sees what happened since the one before it.
const Vec3 kOutside{0, 0, 10};
const Vec3 kInside{0, 0, 0};

/// Something that moves in and out of the still collider at the origin.
struct Mover {
  ColliderId collider;
  // Hides how the collider is moved, so the test body is the same for bodies, loose colliders and
  // controllers.
  std::function<void(const Vec3&)> place;
};

struct Pairing {
  const char* name;
  // Factories rather than finished objects, because the table is built before any fixture exists;
  // each test calls them on its own world.
  std::function<Mover(PhysicsFixture&)> mover;
  std::function<ColliderId(PhysicsFixture&)> still;
};

Mover BodyMover(PhysicsFixture& f, BodyMode mode, bool trigger) {
  BodyId body = f.Body(mode, kOutside, false);
  ColliderId collider = f.Box({0, 0, 0}, Vec3(1), body, trigger);
  // A kinematic body is given a target to reach in the next step, a dynamic one is put in place
  // directly. The returned function holds the fixture by reference, so it must not outlive it.
  if (mode == BodyMode::Kinematic)
    return {collider, [&f, body](const Vec3& p) { f.world.MovePosition(body, p); }};
  return {collider, [&f, body](const Vec3& p) { f.world.Teleport(body, {p}); }};
}

Mover LooseMover(PhysicsFixture& f, bool trigger) {
  // Without a body the position is in world space, so the collider itself starts outside, whereas
  // a body's collider sits at offset zero.
  ColliderId collider = f.Box(kOutside, Vec3(1), {}, trigger);
  return {collider, [&f, collider](const Vec3& p) { f.world.SetColliderPose(collider, {p}); }};
}

Mover ControllerMover(PhysicsFixture& f) {
  ControllerDesc desc;
  desc.position = kOutside;
  ControllerId controller = f.world.CreateController(desc);
  return {f.world.GetControllerCollider(controller),
          [&f, controller](const Vec3& p) { f.world.SetControllerPosition(controller, p); }};
}

ColliderId StillBody(PhysicsFixture& f, BodyMode mode, bool trigger) {
  // No gravity, so a dynamic body stays at the origin during the test.
  BodyId body = f.Body(mode, kInside, false);
  return f.Box({0, 0, 0}, Vec3(2), body, trigger);
}

const Pairing kPairings[] = {
    {"dynamic solid into a static trigger", [](auto& f) { return BodyMover(f, BodyMode::Dynamic, false); },
     [](auto& f) { return f.Box(kInside, Vec3(2), {}, true); }},
    {"kinematic solid into a static trigger",
     [](auto& f) { return BodyMover(f, BodyMode::Kinematic, false); },
     [](auto& f) { return f.Box(kInside, Vec3(2), {}, true); }},
    {"kinematic trigger over a static solid", [](auto& f) { return BodyMover(f, BodyMode::Kinematic, true); },
     [](auto& f) { return f.Box(kInside, Vec3(2)); }},
    {"dynamic trigger over a static solid", [](auto& f) { return BodyMover(f, BodyMode::Dynamic, true); },
     [](auto& f) { return f.Box(kInside, Vec3(2)); }},
    {"kinematic trigger into a static trigger",
     [](auto& f) { return BodyMover(f, BodyMode::Kinematic, true); },
     [](auto& f) { return f.Box(kInside, Vec3(2), {}, true); }},
    {"dynamic trigger into a kinematic trigger",
     [](auto& f) { return BodyMover(f, BodyMode::Dynamic, true); },
     [](auto& f) { return StillBody(f, BodyMode::Kinematic, true); }},
    {"moved bodiless solid into a kinematic trigger", [](auto& f) { return LooseMover(f, false); },
     [](auto& f) { return StillBody(f, BodyMode::Kinematic, true); }},
    {"moved bodiless trigger over a sleeping dynamic body", [](auto& f) { return LooseMover(f, true); },
     [](auto& f) {
       ColliderId collider = StillBody(f, BodyMode::Dynamic, false);
       // Put to sleep before the first step, so the enter has to come from the moved collider
       // while the body rests.
       f.world.Sleep(f.world.GetColliderBody(collider));
       return collider;
     }},
    {"character controller into a static trigger", [](auto& f) { return ControllerMover(f); },
     [](auto& f) { return f.Box(kInside, Vec3(2), {}, true); }},
};

class TriggerPairings : public PhysicsFixture, public ::testing::WithParamInterface<Pairing> {};

/// Phases of the events that name both colliders, in order.
std::vector<ContactPhase> PhasesBetween(PhysicsWorld& world, ColliderId x, ColliderId y) {
  std::vector<ContactPhase> phases;
  // The pair is matched in either order. Taking the events discards those of other pairs too, so
  // two pairs cannot be checked one after the other for the same steps.
  for (const TriggerEvent& event : world.TakeTriggerEvents())
    if ((event.a == x && event.b == y) || (event.a == y && event.b == x)) phases.push_back(event.phase);
  // Collision events are emptied as well, so those of solid pairs do not pile up.
  world.TakeCollisionEvents();
  return phases;
}

using P = ContactPhase;

TEST_P(TriggerPairings, EnterStayExit) {
  Mover mover = GetParam().mover(*this);
  ColliderId still = GetParam().still(*this);
  ASSERT_TRUE(mover.collider && still);
  Steps(3);
  // The centres are 10 m apart and the boxes reach 0.5 + 1 = 1.5 m, so nothing may be reported
  // yet.
  EXPECT_TRUE(PhasesBetween(world, mover.collider, still).empty());
  mover.place(kInside);
  Steps(1);
  // Comparing the whole list rules out a stay in the same step as the enter.
  EXPECT_EQ(PhasesBetween(world, mover.collider, still), std::vector<P>{P::Enter});
  Steps(5);
  EXPECT_EQ(PhasesBetween(world, mover.collider, still), std::vector<P>(5, P::Stay));
  mover.place(kOutside);
  Steps(2);
  // Two steps but a single exit: the step without an exit must stay silent.
  EXPECT_EQ(PhasesBetween(world, mover.collider, still), std::vector<P>{P::Exit});
}

INSTANTIATE_TEST_SUITE_P(Contract, TriggerPairings, ::testing::ValuesIn(kPairings), [](const auto& info) {
  std::string name = info.param.name;
  // Keeps letters and digits only, as test names require; rows must still differ after that, since
  // duplicate names are refused.
  std::erase_if(name, [](char c) { return !std::isalnum(uint8_t(c)); });
  return name;
});

using TriggerLife = PhysicsFixture;

TEST_F(TriggerLife, EnablingEntersAndDisablingOrDestroyingExitsAtOnce) {
  BodyId body = Body(BodyMode::Kinematic, kInside, false);
  ColliderId solid = Box({0, 0, 0}, Vec3(1), body);
  ColliderId zone = Box(kInside, Vec3(2), {}, true);
  // Switched off before the first step, so the overlapping pair has never met when it is enabled
  // later.
  world.SetColliderEnabled(zone, false);
  Steps(2);
  EXPECT_TRUE(PhasesBetween(world, solid, zone).empty());
  world.SetColliderEnabled(zone, true);
  Steps(1);
  EXPECT_EQ(PhasesBetween(world, solid, zone), std::vector<P>{P::Enter});
  world.SetColliderEnabled(solid, false);
  EXPECT_EQ(PhasesBetween(world, solid, zone), std::vector<P>{P::Exit})
      << "the exit comes before the next step";
  Steps(2);
  // The exit was already reported on disabling and must not come again with the steps.
  EXPECT_TRUE(PhasesBetween(world, solid, zone).empty());
  world.SetColliderEnabled(solid, true);
  Steps(1);
  EXPECT_EQ(PhasesBetween(world, solid, zone), std::vector<P>{P::Enter});
  world.DestroyBody(body);  // the collider stays, static now: static against static never pairs
  EXPECT_EQ(PhasesBetween(world, solid, zone), std::vector<P>{P::Exit});
  world.DestroyCollider(solid);
  Steps(1);
  // The pair ended with the body, so destroying the collider must not report a second exit.
  EXPECT_TRUE(PhasesBetween(world, solid, zone).empty());
}

TEST_F(TriggerLife, TriggerOnABodyFollowsItAndTestsShapesNotBoxes) {
  // A sphere trigger whose bounding box overlaps a corner of the block while the sphere does not.
  BodyId body = Body(BodyMode::Kinematic, {1.9f, 0, 1.9f}, false);
  // The sphere's box reaches to 1.9 - 1.2 = 0.7, inside the block's edge at 1, but the corner at
  // (1, 1) is 1.27 from the centre, more than the radius of 1.2. Moved to 1.5 the distance is 0.71
  // and they touch.
  ColliderId sensor = Sphere({0, 0, 0}, 1.2f, body, true);
  ColliderId block = Box({0, 0, 0}, Vec3(2));
  Steps(2);
  EXPECT_TRUE(PhasesBetween(world, sensor, block).empty()) << "only the bounding boxes meet";
  world.MovePosition(body, {1.5f, 0, 1.5f});
  Steps(1);
  EXPECT_EQ(PhasesBetween(world, sensor, block), std::vector<P>{P::Enter});
}

TEST_F(TriggerLife, StaticPairsAndUnmatchedLayersStaySilent) {
  world.SetLayerCollision(0, 5, false);
  ColliderId zone = Box(kInside, Vec3(2), {}, true);
  ColliderId wall = Box(kInside, Vec3(1));
  BodyId body = Body(BodyMode::Kinematic, kInside, false);
  ColliderId ignored = Box({0, 0, 0}, Vec3(1), body, false, 5);
  Steps(3);
  EXPECT_TRUE(PhasesBetween(world, zone, wall).empty());
  world.SetLayerCollision(0, 5, true);
  Steps(1);
  // An enter, not a stay, also proves that the two had not paired during the three steps with the
  // layers kept apart.
  EXPECT_EQ(PhasesBetween(world, zone, ignored), std::vector<P>{P::Enter});
}

}  // namespace
}  // namespace stagor::testing
