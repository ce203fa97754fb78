// The effect gallery's scripts on small rigs built in code.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/ui/slider.h"
#include "game/samples/effect_demos.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

/// Counts the enables of its object, to see an effect replayed.
class EnableCounter : public Behaviour {
 public:
  // Tests compare with a count read beforehand, so enables during set-up do not matter.
  void OnEnable() override { ++enables; }
  int enables = 0;
};

// Puts the time scale back to 1 for each test, since speeds, lifetimes and scroll times below are
// worked out from frames of 1/60 s.
class EffectScripts : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Time::SetScale(1);
  }
};

TEST_F(EffectScripts, TheSunSliderPeaksAtHalfWithAFloorAndTurnsTheSunRoundOnce) {
  SceneObject& sun = World::CreateObject("Sun");
  Light* light = sun.AddComponent<Light>();
  sunSlider* slider = sun.AddComponent<sunSlider>();
  ui::Slider* widget = World::CreateObject("Slider").AddComponent<ui::Slider>();
  slider->mainSlider = widget;
  // Intensity climbs evenly to 1 at the middle and falls again, so 0.25 and 0.75 both give 0.5,
  // while the ends stay at 0.001 instead of 0. Pitch is 360 × value − 90: 0.75 gives 180, and the
  // two ends, −90 and 270, are the same direction.
  const struct {
    float value, intensity, pitch;
  } cases[] = {{0, 0.001f, -90}, {0.25f, 0.5f, 0}, {0.5f, 1, 90}, {0.75f, 0.5f, 180}, {1, 0.001f, 270}};
  for (const auto& c : cases) {
    widget->value = c.value;
    // The handler is called by hand, so the result must be there without a frame being run.
    slider->sun();
    EXPECT_NEAR(light->intensity, c.intensity, 1e-5) << "at " << c.value;
    // The pitch comes back as an angle; compare its direction.
    const Vec3 expected = math::Euler(Vec3(c.pitch, -29, 0)) * Vec3(0, 0, 1);
    const Vec3 forward = sun.GetTransform().Rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, expected), 0, 1e-4) << "at " << c.value;
  }
}

TEST_F(EffectScripts, APatrollerWithTwoTargetsGoesBackAndForth) {
  SceneObject& a = World::CreateObject("A");
  SceneObject& b = World::CreateObject("B");
  b.GetTransform().SetPosition({1, 0, 0});
  SceneObject& walker = World::CreateObject("Walker");
  autoTarget* patrol = walker.AddComponent<autoTarget>();
  patrol->speed = 6;  // 0.1 m a frame
  patrol->targets = {&a.GetTransform(), &b.GetTransform()};
  float farthest = 0, nearestAfter = 1;
  // Thirty frames cover 3 m at 0.1 m each: one to B, one back to A and one to spare.
  for (int i = 0; i < 30; ++i) {
    Frame();
    const float x = walker.GetTransform().Position().x;
    farthest = std::max(farthest, x);
    // The minimum is taken only once B has been reached. The walker starts at A, so counting from
    // the first frame would meet the check without any walk back.
    if (farthest >= 1 - 1e-4f) nearestAfter = std::min(nearestAfter, x);
  }
  EXPECT_NEAR(farthest, 1, 1e-4) << "it reaches B";
  EXPECT_NEAR(nearestAfter, 0, 1e-4) << "and walks back to A";
  autoTarget* idle = World::CreateObject("Idle").AddComponent<autoTarget>();
  idle->speed = 1;
  Frame();  // no targets: nothing happens, nothing breaks
  EXPECT_EQ(idle->GetTransform().Position(), Vec3(0));
}

TEST_F(EffectScripts, TheBrowserWrapsBothWaysAndDoesNothingWithoutEffects) {
  SceneObject& browser = World::CreateObject("Browser");
  toggleControlSingle* control = browser.AddComponent<toggleControlSingle>();
  for (const char* name : {"One", "Two", "Three"}) control->effects.push_back(&World::CreateObject(name));
  // The first frame has to run before browsing: it is what leaves the first effect active.
  Frame();
  EXPECT_TRUE(control->effects[0]->ActiveSelf());
  // The index wraps from 0 to 2, and the effect left behind must be switched off as the new one
  // comes on.
  control->prev();
  EXPECT_EQ(control->count, 2) << "prev on the first goes to the last";
  EXPECT_FALSE(control->effects[0]->ActiveSelf());
  EXPECT_TRUE(control->effects[2]->ActiveSelf());
  control->next();
  EXPECT_EQ(control->count, 0) << "next on the last wraps to the first";

  // With an empty list there is no valid index, and wrapping by its size would divide by zero. All
  // three calls must leave count at 0.
  toggleControlSingle* empty = World::CreateObject("Empty").AddComponent<toggleControlSingle>();
  Frame();
  empty->next();
  empty->prev();
  empty->onOff();
  EXPECT_EQ(empty->count, 0);
}

TEST_F(EffectScripts, TheColourRequestAppliesOnceAndTheKeepFlagEveryPass) {
  SceneObject& fountain = World::CreateObject("Fountain");
  ParticleSystem* system = fountain.AddComponent<ParticleSystem>();
  particleColorChanger* changer = fountain.AddComponent<particleColorChanger>();
  // The keys are pairs of time and colour: opaque red at 0, fading to fully transparent at 1.
  changer->colorChangeList.push_back({"Red", {system}, {{0, Color(1, 0, 0, 1)}, {1, Color(1, 0, 0, 0)}}});
  changer->applyChanges = true;
  // Three passes apply the colours once, because the first pass that serves the request also
  // clears it.
  for (int i = 0; i < 3; ++i) changer->UpdateMe();
  EXPECT_EQ(changer->applied, 1);
  EXPECT_FALSE(changer->applyChanges);
  ASSERT_EQ(system->colorOverLifetime.size(), 2u);
  EXPECT_EQ(system->colorOverLifetime[0].color, Color(1, 0, 0, 1));
  changer->Keep_applyChanges = true;
  // The keep flag is not cleared, so each of these three passes applies again: 1 + 3 = 4.
  for (int i = 0; i < 3; ++i) changer->UpdateMe();
  EXPECT_EQ(changer->applied, 4);
}

TEST_F(EffectScripts, TheBurstReplaysOnlyOnceDeadAndAKeyNameThatNamesNoKeyIsNeverPressed) {
  SceneObject& burst = World::CreateObject("Burst");
  ParticleSystem* system = burst.AddComponent<ParticleSystem>();
  system->looping = false;
  // Emission lasts 0.2 s and a particle lives 0.3 s, so the effect is dead after 0.5 s at most,
  // about 30 frames. The 60 frames run below are enough to outlast it.
  system->duration = 0.2f;
  system->rateOverTime = 0;
  system->bursts = {ParticleBurst{}};
  system->startLifetime = Vec2(0.3f);
  magicEffectButton* button = burst.AddComponent<magicEffectButton>();
  // Frames run with this name set. If it counted as pressed, the effect could replay by itself and
  // upset the checks on the enable count and on its death.
  button->button = "no such key";
  EnableCounter* counter = burst.AddComponent<EnableCounter>();
  Frame();
  EXPECT_FALSE(system->IsAlive(true)) << "stopped and cleared at start";
  const int before = counter->enables;
  button->offOnButton();
  EXPECT_EQ(counter->enables, before + 1) << "a dead effect is replayed by switching its object off and on";
  Frame();
  ASSERT_TRUE(system->IsAlive(true));
  button->offOnButton();
  EXPECT_EQ(counter->enables, before + 1) << "a live effect is not restarted";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(system->IsAlive(true));
  button->offOnButton();
  EXPECT_EQ(counter->enables, before + 2);
}

TEST_F(EffectScripts, TheStreamReachesTheAttackerAndKeepsItsSpeedWithoutALifetime) {
  SceneObject& stream = World::CreateObject("Stream");
  SceneObject& ring = World::CreateObject("Ring", &stream.GetTransform());
  SceneObject& master = World::CreateObject("Master", &ring.GetTransform());
  ParticleSystem* system = master.AddComponent<ParticleSystem>();
  system->startLifetime = Vec2(2);
  SceneObject& attacker = World::CreateObject("Attacker");
  attacker.GetTransform().SetPosition({0, 0, 4});
  locateAttacker* locate = stream.AddComponent<locateAttacker>();
  locate->attacker = &attacker;
  // The script was added to an active object before its attacker was set; switching the object off
  // and on enables it again with the target in place.
  stream.SetActive(false);
  stream.SetActive(true);
  Frame();
  EXPECT_NEAR(locate->dist, 4, 1e-4);
  EXPECT_NEAR(system->radius, 4, 1e-4);
  // The speed is minus the distance over the lifetime, less 0.2: 4 m in 2 s gives −2.2.
  EXPECT_NEAR(system->startSpeed.x, -4.0f / 2 - 0.2f, 1e-4);
  system->startLifetime = Vec2(0);
  // The value 3 is a marker: the next frame must leave it alone, where a division by the zero
  // lifetime would make it infinite.
  system->startSpeed = Vec2(3);
  Frame();
  EXPECT_EQ(system->startSpeed, Vec2(3)) << "no division by a zero lifetime";
}

TEST_F(EffectScripts, TheJitterBallGetsANewVelocityEveryThirdFrameAndStopsWhenDisabled) {
  SceneObject& ball = World::CreateObject("Ball");
  Rigidbody* body = ball.AddComponent<Rigidbody>();
  // Without gravity the body gains no speed of its own, so the exact comparison with zero at the
  // end holds.
  body->useGravity = false;
  moveRandom* jitter = ball.AddComponent<moveRandom>();
  jitter->speed = 2;
  Frame();
  std::vector<int> kicks;
  for (int i = 0; i < 9; ++i) {
    Frame();
    // The counter is back at 0 once in three frames, so nine frames hold three kicks wherever in
    // the cycle the counting starts.
    if (jitter->step == 0) kicks.push_back(i);
  }
  EXPECT_EQ(kicks.size(), 3u);
  if (kicks.size() == 3) {
    EXPECT_EQ(kicks[1] - kicks[0], 3);
    EXPECT_EQ(kicks[2] - kicks[1], 3);
  }
  jitter->SetEnabled(false);
  // No frame runs after the disable, so the disable itself must clear the velocity.
  EXPECT_EQ(body->Velocity(), Vec3(0));
}

TEST_F(EffectScripts, TheRingScrollsInStepsRoundedHalfToEvenAndSkipsABadSetUp) {
  auto ring = [](const char* name, int frequency, int materialID) {
    SceneObject& object = World::CreateObject(name);
    MeshRenderer* renderer = object.AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<MeshAsset>();
    mesh->data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->data.indices = {0, 1, 2, 1, 3, 2};
    // Each pair is a first index and an index count, one triangle apiece. Two submeshes give two
    // materials, so 0 and 1 are valid for materialID and 2 is one past the end.
    mesh->data.submeshes = {{0, 3}, {3, 3}};
    renderer->mesh = mesh;
    scroll_uv* scroll = object.AddComponent<scroll_uv>();
    scroll->frequency = frequency;
    scroll->materialID = materialID;
    return scroll;
  };
  scroll_uv* good = ring("Ring", 3, 1);
  scroll_uv* still = ring("Still", 0, 1);
  scroll_uv* outside = ring("Outside", 3, 2);
  Frame();
  ASSERT_EQ(good->materials.size(), 2u);
  ASSERT_NE(good->scrollMat, nullptr);
  EXPECT_EQ(outside->scrollMat, nullptr) << "material 2 of two is none";
  while (Time::Now() < 4.5f - 1e-4f) Frame();
  // The loop above stops up to 0.0001 s short of the mark, so that rounding in the summed frame
  // times does not cost an extra frame. The direct call then updates the offset for the time just
  // reached.
  good->UpdateMe();
  EXPECT_NEAR(good->offset, 0.45f, 1e-5) << "4.5 / 3 = 1.5";
  EXPECT_EQ(good->scrollMat->GetVector("_EmissionTileOffset"), Vec4(1, 1, good->offset, 0));
  while (Time::Now() < 4.6f - 1e-4f) Frame();
  good->UpdateMe();
  // The offset follows the rounded quotient, 0.3 for each whole unit: 1.5 gives 0.45. It stays put
  // until the rounded value changes.
  EXPECT_NEAR(good->offset, 0.45f, 1e-5) << "4.6 / 3 = 1.533 rounds to 1.5";
  // The time is divided by the frequency, so 0 must be caught before the division; the other ring
  // has no material to write to. Both calls must return with the offset untouched.
  still->UpdateMe();
  outside->UpdateMe();
  EXPECT_EQ(still->offset, 0) << "frequency 0 does nothing";
  EXPECT_EQ(outside->offset, 0);
}

}  // namespace
}  // namespace stagor::testing
