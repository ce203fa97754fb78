// The effect gallery's scripts on small rigs built in code.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/scene_view.h"
#include "engine/ui/slider.h"
#include "game/samples/effect_demos.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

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
  const struct {
    float value, intensity, pitch;
  } cases[] = {{0, 0.001f, -90}, {0.25f, 0.5f, 0}, {0.5f, 1, 90}, {0.75f, 0.5f, 180}, {1, 0.001f, 270}};
  for (const auto& c : cases) {
    widget->value = c.value;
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
  for (int i = 0; i < 30; ++i) {
    Frame();
    const float x = walker.GetTransform().Position().x;
    farthest = std::max(farthest, x);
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
  Frame();
  EXPECT_TRUE(control->effects[0]->ActiveSelf());
  control->prev();
  EXPECT_EQ(control->count, 2) << "prev on the first goes to the last";
  EXPECT_FALSE(control->effects[0]->ActiveSelf());
  EXPECT_TRUE(control->effects[2]->ActiveSelf());
  control->next();
  EXPECT_EQ(control->count, 0) << "next on the last wraps to the first";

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
  changer->colorChangeList.push_back({"Red", {system}, {{0, Color(1, 0, 0, 1)}, {1, Color(1, 0, 0, 0)}}});
  changer->applyChanges = true;
  for (int i = 0; i < 3; ++i) changer->UpdateMe();
  EXPECT_EQ(changer->applied, 1);
  EXPECT_FALSE(changer->applyChanges);
  ASSERT_EQ(system->colorOverLifetime.size(), 2u);
  EXPECT_EQ(system->colorOverLifetime[0].color, Color(1, 0, 0, 1));
  changer->Keep_applyChanges = true;
  for (int i = 0; i < 3; ++i) changer->UpdateMe();
  EXPECT_EQ(changer->applied, 4);
}

}  // namespace
}  // namespace stagor::testing
