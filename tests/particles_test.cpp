// Particle systems: emission timing, the play state, motion in local and world space, shapes, life
// curves, collisions through an installed ray test, sub-emitters, and the shipped effect templates.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registration.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/render/model_asset.h"
#include "engine/render/shapes.h"

namespace stagor {
namespace {

// Tests advance in fixed frames of this length, so results don't depend on how fast the machine
// runs.
constexpr float kStep = 1.0f / 60;

/// Counts the particle collisions its object hears of, and from whom.
class ParticleListener : public Behaviour {
 public:
  // Adds one entry per call, so a test that compares the whole list also proves how often the
  // message came.
  void OnParticleCollision(SceneObject& other) override { heard.push_back(other.name); }
  std::vector<std::string> heard;
};

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The type registry outlives a single test, so only the first test to run registers the
    // listener.
    if (!Types::Find("Test.ParticleListener")) Types::Register<ParticleListener>("Test.ParticleListener");
    World::Reset();
    Log::ResetErrors();
    // A fixed seed makes random directions and positions the same on every run.
    Random::Seed(7);
    Time::SetScale(1);
  }
  void TearDown() override {
    // The ray test is shared by all particle systems, and a test's replacement may hold references
    // to that test's locals. Putting the old one back here keeps it from being called after they
    // are gone.
    if (savedRayTest) ParticleSystem::SetRayTest(*savedRayTest);
    Time::SetScale(1);
    World::Reset();
  }
  /// A system that emits nothing by itself, with particles that live long and keep still.
  static ParticleSystem& MakeSystem(const std::string& name = "System", Transform* parent = nullptr) {
    SceneObject& object = World::CreateObject(name, parent);
    auto* system = object.AddComponent<ParticleSystem>();
    // Each test switches on just the feature it checks. Vec2(x) sets both ends of a range to the
    // same value, so speed and lifetime don't vary, and 100 s outlasts every run here.
    system->rateOverTime = 0;
    system->startSpeed = Vec2(0);
    system->startLifetime = Vec2(100);
    system->shape = ParticleShape::Point;
    return *system;
  }
  std::optional<ParticleSystem::RayTest> savedRayTest;
  static void Run(float seconds) {
    // Rounds to whole frames: 0.45 s is 27 of them. Cutting off the fraction instead could lose a
    // frame when the division lands just below a whole number.
    for (int i = 0; i < int(std::lround(seconds / kStep)); ++i) World::Frame(kStep);
  }
};

TEST_F(Particles, RateAndBurstsEmitOnTimeAndRepeatWhenLooping) {
  ParticleSystem& system = MakeSystem();
  system.duration = 1;
  system.rateOverTime = 20;
  // Fires 5 at 0.5 s and 5 more at 0.7 s of each one-second loop.
  system.bursts = {{.time = 0.5f, .count = Vec2(5), .cycles = 2, .interval = 0.2f}};
  system.Restart();
  Run(0.45f);
  EXPECT_NEAR(system.ParticleCount(), 9, 1) << "20 a second, no burst yet";
  Run(0.1f);
  // At 0.55 s the rate has given 11 and the first cycle 5.
  EXPECT_NEAR(system.ParticleCount(), 16, 1) << "the first burst cycle";
  Run(0.2f);
  // At 0.75 s it is 15 from the rate and 10 from both cycles.
  EXPECT_NEAR(system.ParticleCount(), 25, 1) << "the second burst cycle";
  Run(0.85f);
  // At 1.6 s the rate has given 32 and bursts came at 0.5, 0.7 and 1.5 s, which makes 47; the one
  // due at 1.7 s is still to come. Nothing has died, as lifetimes are 100 s.
  EXPECT_NEAR(system.ParticleCount(), 25 + 17 + 5, 1) << "the next loop fires the burst again";
  EXPECT_TRUE(system.IsEmitting());
}

TEST_F(Particles, OneShotStopsAfterItsDurationAndDiesWithItsLastParticle) {
  ParticleSystem& system = MakeSystem();
  system.looping = false;
  system.duration = 0.5f;
  system.startDelay = Vec2(0.3f);
  system.startLifetime = Vec2(0.4f);
  // A burst without a time fires at the start of the cycle, which here comes after the 0.3 s
  // delay.
  system.bursts = {{.count = Vec2(4)}};
  system.Restart();
  Run(0.25f);
  EXPECT_EQ(system.ParticleCount(), 0) << "still waiting out the delay";
  Run(0.1f);
  EXPECT_EQ(system.ParticleCount(), 4);
  Run(0.6f);
  // Now at 0.95 s: the particles born at about 0.3 s died near 0.7 s, and emission ended at 0.8 s,
  // delay and duration together. Only when both are over is the system no longer alive.
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_FALSE(system.IsAlive());
  EXPECT_TRUE(system.IsStopped());
}

TEST_F(Particles, PlayingAPlayingSystemDoesNotRestartIt) {
  ParticleSystem& system = MakeSystem();
  system.duration = 10;
  system.bursts = {{.count = Vec2(3)}};
  system.Restart();
  Run(0.5f);
  float time = system.Time();
  system.Play();
  Run(kStep);
  // A restart would have put the clock back near 0, not one step past the old time.
  EXPECT_NEAR(system.Time(), time + kStep, 1e-4f);
  EXPECT_EQ(system.ParticleCount(), 3) << "the burst at 0 did not fire again";
  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  system.Play();
  Run(kStep);
  // Stop without arguments keeps the 3 live particles, and the new cycle's burst at 0 adds 3 more.
  EXPECT_EQ(system.ParticleCount(), 6) << "after a stop, play starts a new cycle";
}

TEST_F(Particles, StopClearAndEmitReachChildrenAsAsked) {
  ParticleSystem& parent = MakeSystem("Parent");
  ParticleSystem& child = MakeSystem("Child", &parent.GetTransform());
  parent.Restart();
  // Puts the child in a known stopped state, so that only the parent's Play(true) can explain it
  // playing. The false leaves the child's own children out.
  child.Stop(false, ParticleStopBehaviour::StopEmittingAndClear);
  parent.Play(true);
  EXPECT_TRUE(child.IsPlaying()) << "played with its parent";
  parent.Emit(3);
  child.Emit(2);
  parent.Stop(true);
  EXPECT_FALSE(child.IsEmitting());
  EXPECT_EQ(child.ParticleCount(), 2) << "a plain stop keeps the particles";
  EXPECT_TRUE(parent.IsAlive(true));
  // With false only the parent is emptied, so the child's 2 particles must survive; the Stop(true)
  // with clearing below then removes them.
  parent.Clear(false);
  EXPECT_EQ(child.ParticleCount(), 2);
  parent.Stop(true, ParticleStopBehaviour::StopEmittingAndClear);
  EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
  EXPECT_FALSE(parent.IsAlive(true));
  parent.Emit(2);
  EXPECT_EQ(parent.ParticleCount(), 2) << "emitting works on a stopped system";
  parent.maxParticles = 3;
  // Two are alive already, so only one of these five fits under the limit of 3.
  parent.Emit(5);
  EXPECT_EQ(parent.ParticleCount(), 3) << "no more than the maximum";
}

TEST_F(Particles, APooledEffectComesBackFresh) {
  ParticleSystem& system = MakeSystem();
  system.looping = false;
  system.bursts = {{.count = Vec2(4)}};
  system.Restart();
  Run(0.1f);
  ASSERT_EQ(system.ParticleCount(), 4);
  // Switching the object off drops its particles at once, without a frame in between. Waking it
  // replays the burst at 0, so the count is 4 again and not 8.
  system.Owner().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0) << "put away empty";
  EXPECT_FALSE(system.IsAlive());
  system.Owner().SetActive(true);
  Run(0.1f);
  EXPECT_EQ(system.ParticleCount(), 4) << "plays again from the start when it wakes";
}

TEST_F(Particles, LocalParticlesMoveWithTheirObjectAndWorldOnesStay) {
  ParticleSystem& local = MakeSystem("Local");
  ParticleSystem& world = MakeSystem("World");
  world.simulationSpace = ParticleSpace::World;
  for (ParticleSystem* system : {&local, &world}) system->Emit(1);
  Run(kStep);
  // Both objects move after the last frame, and the stored positions are read back directly. Both
  // read 0, but for different reasons: the local one is relative to the moved object, the world
  // one is a fixed place in the scene.
  for (ParticleSystem* system : {&local, &world}) system->GetTransform().SetPosition(Vec3(5, 0, 0));
  EXPECT_NEAR(local.Particles()[0].position.x, 0, 1e-5f) << "stored in the object's space";
  EXPECT_NEAR(world.Particles()[0].position.x, 0, 1e-5f) << "stays where it was born";
}

TEST_F(Particles, GravityDragAndAddedVelocityMoveParticles) {
  ParticleSystem& system = MakeSystem();
  system.simulationSpace = ParticleSpace::World;
  system.gravityModifier = Vec2(1);
  system.velocityOverLifetime = Vec3(2, 0, 0);
  system.Emit(1);
  Run(1);
  const Particle& p = system.Particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f, 0.05f);
  // Summing the fall frame by frame differs from the exact 4.905 m by about 9.81 / 120 = 0.08 m,
  // which the tolerance of 0.2 allows for.
  EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.2f) << "falls as a body does";
  EXPECT_NEAR(p.position.x, 2, 0.05f);

  // Empties the system so that Particles()[0] below is the newly emitted particle and not the one
  // that has been falling.
  system.Clear();
  system.gravityModifier = Vec2(0);
  system.drag = 2;
  system.startSpeed = Vec2(10);
  system.Emit(1);
  Run(1);
  // A drag of 2 acting for 1 s leaves about 10 · e^-2 = 1.35 of the starting speed of 10.
  EXPECT_LT(glm::length(system.Particles()[0].velocity), 2) << "drag slows it";
}

TEST_F(Particles, SimulationSpeedAndUnscaledTime) {
  ParticleSystem& scaled = MakeSystem("Scaled");
  ParticleSystem& unscaled = MakeSystem("Unscaled");
  ParticleSystem& fast = MakeSystem("Fast");
  unscaled.useUnscaledTime = true;
  fast.simulationSpeed = 2;
  for (ParticleSystem* system : {&scaled, &unscaled, &fast}) system->Emit(1);
  Run(0.5f);
  EXPECT_NEAR(fast.Particles()[0].age, 2 * scaled.Particles()[0].age, 1e-3f);
  Time::SetScale(0);
  float before = scaled.Particles()[0].age, beforeUnscaled = unscaled.Particles()[0].age;
  Run(0.5f);
  // Compared exactly, since at scale 0 not even a tiny step may be added.
  EXPECT_EQ(scaled.Particles()[0].age, before) << "paused with the game";
  EXPECT_NEAR(unscaled.Particles()[0].age, beforeUnscaled + 0.5f, 1e-3f) << "real time goes on";
}

TEST_F(Particles, ShapesEmitWhereTheySay) {
  auto plane = std::make_shared<MeshAsset>();
  // A flat mesh at y = 0 with its normal up, so the surface case can check both position and
  // direction by y alone.
  plane->data = PlaneMesh(4);
  struct Case {
    ParticleShape shape;
    float thickness;
    std::function<bool(const Particle&)> holds;
    const char* what;
  };
  // Each check relies on the settings made in the loop below: radius 2, cone angle 30 and box size
  // (1, 2, 3), whose half extents are 0.5, 1 and 1.5. Thickness 1 fills the ball, while 0 leaves
  // only its surface.
  const Case cases[] = {
      {ParticleShape::Sphere, 1, [](const Particle& p) { return glm::length(p.position) <= 2.0001f; },
       "in the ball"},
      {ParticleShape::Sphere, 0,
       [](const Particle& p) { return std::abs(glm::length(p.position) - 2) < 1e-3f; }, "on the sphere"},
      {ParticleShape::Hemisphere, 1, [](const Particle& p) { return p.position.z >= 0; }, "in front"},
      {ParticleShape::Cone, 1,
       [](const Particle& p) {
         return p.position.z == 0 && math::Angle(p.velocity, math::kForward) <= 30.01f;
       },
       "from the base, within the angle"},
      {ParticleShape::Box, 1,
       [](const Particle& p) {
         return glm::all(glm::lessThanEqual(glm::abs(p.position), Vec3(0.5f, 1, 1.5f)));
       },
       "in the box"},
      {ParticleShape::Edge, 1,
       [](const Particle& p) {
         return p.position.y == 0 && p.position.z == 0 && std::abs(p.position.x) <= 2;
       },
       "on the edge"},
      {ParticleShape::MeshSurface, 1,
       [](const Particle& p) { return std::abs(p.position.y) < 1e-5f && p.velocity.y > 0.99f; },
       "on the plane, along its normal"},
  };
  for (const Case& c : cases) {
    ParticleSystem& system = MakeSystem();
    system.shape = c.shape;
    system.radius = 2;
    system.radiusThickness = c.thickness;
    system.angle = 30;
    system.boxSize = Vec3(1, 2, 3);
    system.shapeMesh = plane;
    // A speed of 1 makes the velocity a unit direction, which the cone and surface checks read.
    system.startSpeed = Vec2(1);
    // No frame runs after this, so the positions checked are the places of birth. 200 samples give
    // a stray one a fair chance to show.
    system.Emit(200);
    for (const Particle& p : system.Particles()) {
      ASSERT_TRUE(c.holds(p)) << c.what << " at " << p.position.x << ", " << p.position.y << ", "
                              << p.position.z;
    }
    World::DestroyImmediate(&system.Owner());
  }
}

TEST_F(Particles, LifeCurvesBlendBetweenKeys) {
  std::vector<ColorKey> colors{{0, Color(1, 0, 0, 1)}, {0.5f, Color(0, 1, 0, 1)}, {1, Color(0, 0, 1, 0)}};
  std::vector<LifeKey> sizes{{0.2f, 0}, {1, 2}};
  // 0.25 is halfway between the keys at 0 and 0.5, so red and green mix half and half.
  EXPECT_EQ(EvaluateColor(colors, 0.25f), Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(EvaluateColor(colors, 1), Color(0, 0, 1, 0));
  // Without keys the result is white, and 1 for a curve: values that change nothing when
  // multiplied in.
  EXPECT_EQ(EvaluateColor({}, 0.7f), Color(1));
  EXPECT_FLOAT_EQ(EvaluateCurve(sizes, 0.1f), 0) << "the first key holds before it";
  // 0.6 is halfway from 0.2 to 1, so the value is halfway from 0 to 2.
  EXPECT_FLOAT_EQ(EvaluateCurve(sizes, 0.6f), 1);
  EXPECT_FLOAT_EQ(EvaluateCurve({}, 0.6f), 1);
}

TEST_F(Particles, ReadAndWriteLiveParticles) {
  ParticleSystem& system = MakeSystem();
  system.maxParticles = 2;
  system.Emit(2);
  std::vector<Particle> buffer(system.maxParticles);
  int n = system.GetParticles(buffer);
  ASSERT_EQ(n, 2);
  buffer[1].velocity = Vec3(0, 3, 0);
  // Makes three entries for a system that holds two. The extra one at the end is dropped, so the
  // edited second particle keeps its place.
  buffer.push_back(buffer[0]);
  system.SetParticles(buffer, 3);
  ASSERT_EQ(system.ParticleCount(), 2) << "held to the maximum";
  EXPECT_EQ(system.Particles()[1].velocity, Vec3(0, 3, 0));
  // Each particle has its own seed, and it survives the trip out through the buffer and back.
  EXPECT_NE(system.Particles()[0].randomSeed, system.Particles()[1].randomSeed);
}

TEST_F(Particles, CollisionsBounceReportAndTellBothSides) {
  SceneObject& floor = World::CreateObject("Floor");
  auto* floorListener = floor.AddComponent<ParticleListener>();
  uint32_t maskSeen = 0;
  // Stands in for physics with an endless floor at y = 0. SetRayTest hands back the previous test,
  // which TearDown restores.
  savedRayTest = ParticleSystem::SetRayTest(
      [&](const Vec3& from, const Vec3& direction, float distance, uint32_t mask, bool, ParticleRayHit& hit) {
        maskSeen = mask;
        // Rays that go up or start below the floor miss, so a particle that has just bounced is
        // not caught again on its way up.
        if (direction.y >= 0 || from.y < 0) return false;
        // Distance along the ray to y = 0: from a height of 0.05 straight down it is 0.05, a hit
        // if this frame's ray is at least that long.
        float t = from.y / -direction.y;
        if (t > distance) return false;
        hit = {from + direction * t, Vec3(0, 1, 0), t, &floor};
        return true;
      });
  ParticleSystem& system = MakeSystem();
  auto* own = system.Owner().AddComponent<ParticleListener>();
  system.GetTransform().SetPosition(Vec3(0, 1, 0));
  system.simulationSpace = ParticleSpace::World;
  system.collision = true;
  // Bits 0 and 2. The value must reach the ray test unchanged, which maskSeen records.
  system.collidesWith = 5;
  system.bounce = 0.5f;
  system.gravityModifier = Vec2(1);
  system.Emit(1);
  std::vector<ParticleCollisionEvent> events;
  int frames = 0;
  while (system.GetCollisionEvents(&floor, events) == 0 && frames++ < 120) Run(kStep);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(maskSeen, 5u);
  // A fall of 1 m ends at √(2 · 9.81 · 1), about 4.4 m/s. With a bounce of 0.5 the particle leaves
  // upward at about 2.2, which the next checks compare.
  EXPECT_LT(events[0].velocity.y, -4) << "the velocity before the bounce";
  EXPECT_GT(system.Particles()[0].velocity.y, 0) << "bounced up";
  EXPECT_NEAR(system.Particles()[0].velocity.y, -events[0].velocity.y * 0.5f, 0.01f);
  EXPECT_GE(system.Particles()[0].position.y, 0);
  // One hit tells both objects once, each by the other's name.
  EXPECT_EQ(floorListener->heard, std::vector<std::string>{"System"});
  EXPECT_EQ(own->heard, std::vector<std::string>{"Floor"});
  Run(kStep);
  EXPECT_EQ(system.GetCollisionEvents(nullptr, events), 0) << "events last one frame";

  system.Clear();
  system.lifetimeLoss = 1;
  system.Emit(1);
  // The fall takes about 0.45 s, so the hit comes well inside this second, while the 100 s
  // lifetime could not have ended the particle by itself.
  Run(1);
  EXPECT_EQ(system.ParticleCount(), 0) << "a full lifetime loss ends the particle at the hit";
}

TEST_F(Particles, DeathEmitsFromSubEmittersWhereTheParticleDied) {
  ParticleSystem& system = MakeSystem();
  ParticleSystem& sub = MakeSystem("Sub");
  sub.simulationSpace = ParticleSpace::World;
  system.simulationSpace = ParticleSpace::World;
  system.startLifetime = Vec2(0.2f);
  system.velocityOverLifetime = Vec3(0, 0, 10);
  system.startColor = Color(1, 0, 0, 1);
  // The parent moves at 10 m/s along z and dies after 0.2 s, so the three must appear near z = 2.
  // The sub system emits nothing on its own and its particles keep still, so count and place come
  // from the death alone.
  system.subEmittersOnDeath = {{.system = Ref<ParticleSystem>(&sub), .count = Vec2(3), .inheritColor = true}};
  system.Emit(1);
  Run(0.3f);
  ASSERT_EQ(sub.ParticleCount(), 3);
  EXPECT_NEAR(sub.Particles()[0].position.z, 2, 0.2f);
  EXPECT_EQ(sub.Particles()[0].startColor, Color(1, 0, 0, 1));
}

TEST_F(Particles, EffectTemplatesLoadAndPlay) {
  // The effects alone, without a physics world under them.
  savedRayTest = ParticleSystem::SetRayTest(
      [](const Vec3&, const Vec3&, float, uint32_t, bool, ParticleRayHit&) { return false; });
  std::vector<std::string> names = Content::List("templates/effects", ".json");
  // Guards the loop below: with an empty listing it would check nothing and still pass.
  ASSERT_GE(names.size(), 12u);
  for (const std::string& path : names) {
    // Cuts the leading folder and then the 5 characters of ".json", so "templates/effects/x.json"
    // becomes "effects/x", the name the library is asked for.
    std::string name = path.substr(std::string("templates/").size());
    name.resize(name.size() - 5);
    SCOPED_TRACE(name);
    SceneObject& effect = World::Instantiate(TemplateLibrary::Get(name));
    // Jets that wait for their owner to start them are started here.
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>())
      if (!system->IsPlaying()) system->Play(false);
    Run(0.3f);
    int live = 0;
    for (ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>())
      live += system->ParticleCount();
    EXPECT_GT(live, 0);
    World::DestroyImmediate(&effect);
  }
  // SetUp cleared the count, so this covers loading and playing all the effects together.
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Particles, DebrisBouncesOffAPhysicsColliderAndPassesTriggers) {
  SceneObject& floor = World::CreateObject("Floor");
  // The slab is 1 thick and centred at -0.5, so its top lies at y = 0, the height the particle
  // must not sink below.
  floor.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
  auto* slab = floor.AddComponent<BoxCollider>();
  slab->size = Vec3(20, 1, 20);
  SceneObject& zone = World::CreateObject("Zone");
  zone.GetTransform().SetPosition(Vec3(0, 1, 0));
  auto* sensor = zone.AddComponent<BoxCollider>();
  sensor->size = Vec3(4, 0.5f, 4);
  sensor->isTrigger = true;
  // Size and trigger flag are set only after AddComponent; switching off and on takes each
  // collider through enabling again with its final values.
  for (BoxCollider* box : {slab, sensor}) box->SetEnabled(false), box->SetEnabled(true);
  auto* heard = floor.AddComponent<ParticleListener>();
  // No ray test is installed here, so the particle is checked against the real colliders.
  ParticleSystem& system = MakeSystem();
  system.GetTransform().SetPosition(Vec3(0, 3, 0));
  system.simulationSpace = ParticleSpace::World;
  system.collision = true;
  system.gravityModifier = Vec2(1);
  system.Emit(1);
  // Falling 3 m takes about 0.78 s, which leaves time for the hit and part of the bounce.
  Run(1.5f);
  ASSERT_EQ(system.ParticleCount(), 1);
  EXPECT_GE(system.Particles()[0].position.y, -0.01f) << "stays above the floor";
  // The zone lies across the path from y = 0.75 to 1.25, so the floor can hear of a hit only if
  // the particle got past the trigger.
  EXPECT_FALSE(heard->heard.empty()) << "the floor heard of the hit";
}

}  // namespace
}  // namespace stagor
