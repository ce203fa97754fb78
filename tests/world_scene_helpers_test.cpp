// The small scene helpers: the flash's frame count, random children and skins, and the music countdown.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/framework/bgm_countdown_text.h"
#include "game/framework/game_links.h"
#include "game/world/scene_helpers/effect_lifetimes.h"
#include "game/world/scene_helpers/scene_variety.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using SceneHelpers = FrameworkTest;

// Puts one helper component at a time on hand-made objects, steps the fixture's frames and reads
// the outcome from the scene itself: whether an object is alive, which objects are active, or what
// a text shows. Inputs are set straight on the components' public fields before the first frame.
// The countdown test also swaps a hook in GameLinks and clears it again.
TEST_F(SceneHelpers, AFlashGrowsFadesAndGoesByFrameCount) {
  struct {
    float speed;
    int frames;
    float largest;
  } cases[] = {{0.1f, 10, 1.0f}, {0.25f, 5, 0.25f}};
  for (const auto& c : cases) {
    SceneObject& object = World::CreateObject("Flash");
    Flash* flash = object.AddComponent<Flash>();
    flash->AnimationSpd = c.speed;
    // The object disappears inside the loop, so it is reached through this Ref after an Alive
    // check, not through `object`.
    Ref<SceneObject> alive = &object;
    float largest = 0;
    int frames = 0;
    // The cap of 30 turns a flash that never ends into a wrong count instead of a hang.
    while (Alive(alive) && frames < 30) {
      Frame();
      // The frame that removes the object is counted but gives no sample: the second case has 5
      // frames and at most 4 scales.
      if (Alive(alive)) largest = std::max(largest, alive->GetTransform().LocalScale().x);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.speed;
    EXPECT_LE(largest, c.largest + 1e-4f) << c.speed;
  }
}

TEST_F(SceneHelpers, RandomChildrenAndSkinsFollowTheirOdds) {
  Random::Seed(7);
  // `percent` is the chance of being hidden: 0 leaves all six children active, 100 leaves none, so
  // neither result hangs on the random draw.
  for (int percent : {0, 100}) {
    SceneObject& parent = World::CreateObject("Parent");
    for (int i = 0; i < 6; ++i) World::CreateObject("Child", &parent.GetTransform());
    parent.AddComponent<RandomActiveChildren>()->percent = percent;
    Frame();
    int active = 0;
    for (size_t i = 0; i < parent.GetTransform().ChildCount(); ++i)
      active += parent.GetTransform().Child(i)->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, percent == 0 ? 6 : 0) << percent;
  }
}

TEST_F(SceneHelpers, ADestructibleHidesItsExtraPartsOnlyOnceDestroyed) {
  SceneObject& shelter = World::CreateObject("Shelter");
  SceneObject& sign = World::CreateObject("Sign");
  auto* destructible = shelter.AddComponent<ObejctHasHealthBarDestroyer>();
  destructible->ExplodeObjects = {&sign};
  Frame();
  destructible->GetDamage(30.0f);
  Frame();
  EXPECT_TRUE(sign.ActiveSelf());  // damaged, still standing
  destructible->GetDamage(100.0f);
  Frame();
  EXPECT_FALSE(sign.ActiveSelf());
}

TEST_F(SceneHelpers, TheMusicCountdownShowsOneDecimalAndLeavesWithoutAChecker) {
  float remaining = 12.34f;
  // The lambda holds `remaining` by reference, so the hook must be cleared before this test
  // returns.
  GameLinks::enemyCheckerRemainTime = [&]() -> std::optional<float> { return remaining; };
  SceneObject& object = World::CreateObject("Countdown");
  object.AddComponent<UpdateManager>();
  auto* text = object.AddComponent<ui::Text>();
  object.AddComponent<BGMVolumeTimeUI>();
  Frame();
  Frame();
  EXPECT_EQ(text->text, "BGM:12.3");
  GameLinks::enemyCheckerRemainTime = nullptr;
  Frame();
  Frame();
  EXPECT_EQ(object.GetComponent<BGMVolumeTimeUI>(), nullptr);
}

}  // namespace
}  // namespace stagor::testing
