// The timeline player: activation clips show their object and the stop reverts it; markers fire once,
// also at 0, and not when seeking; time dilation sets the time scale and gives it back; a fade covers the
// picture; an unscaled sequence runs while the game is paused; lights blend and return; loops wrap.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/scene_view.h"
#include "engine/timeline/director.h"
#include "engine/ui/image.h"

namespace stagor {
namespace {

constexpr float kFrame = 0.05f;

class Timeline : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Time::SetScale(1);
    target = &World::CreateObject("Target");
    target->SetActive(false);
    SceneObject& holder = World::CreateObject("Director");
    holder.SetActive(false);
    director = holder.AddComponent<PlayableDirector>();
    director->activationTracks.push_back({target, {{0.5f, 1.5f}}});
  }
  void TearDown() override {
    Time::SetScale(1);
    World::Reset();
  }
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
  }
  void Start() { director->Owner().SetActive(true); }
  SceneObject* target = nullptr;
  PlayableDirector* director = nullptr;
};

TEST_F(Timeline, ActivationFollowsItsClipsAndTheStopRevertsIt) {
  int stops = 0;
  director->stopped.Connect(director, [&stops](PlayableDirector&) { ++stops; });
  Start();  // plays on awake
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_FLOAT_EQ(director->Duration(), 1.5f);
  Run(0.3f);
  EXPECT_FALSE(target->ActiveSelf());
  Run(0.5f);
  EXPECT_TRUE(target->ActiveSelf());
  Run(1);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  EXPECT_FALSE(target->ActiveSelf());  // reverted to how it was
  EXPECT_EQ(stops, 1);
}

TEST_F(Timeline, MarkersFireOnceEvenAtZeroButNotWhenSeeking) {
  int fired = 0;
  SignalMarker first, second;
  first.time = 0;
  second.time = 1;
  director->signalTracks.push_back({{first, second}});
  // Listeners stay with the list they were added to, so they go on the director's own markers.
  director->signalTracks[0].markers[0].events.AddListener(director, [&fired] { fired += 1; });
  director->signalTracks[0].markers[1].events.AddListener(director, [&fired] { fired += 10; });
  director->playOnAwake = false;
  Start();
  director->Play();
  EXPECT_EQ(fired, 1);
  Run(1.2f);
  EXPECT_EQ(fired, 11);
  director->Stop();
  director->Play();
  director->SetTime(1.4f);  // jumps over the second marker
  EXPECT_EQ(fired, 12);
  EXPECT_TRUE(target->ActiveSelf());  // the seek shows what lies there
  director->SetTime(99);
  EXPECT_FLOAT_EQ(director->GetTime(), director->Duration());
}

TEST_F(Timeline, DilationFadeAndLightsApplyInsideTheirClipsAndComeBack) {
  director->timeDilationTracks.push_back({{{0.2f, 0.6f, 0.25f}}});
  FadeClip fade;
  fade.start = 0;
  fade.end = 1;
  fade.from = 1;
  fade.to = 0;
  director->fadeTracks.push_back({{fade}});
  SceneObject& lamp = World::CreateObject("Lamp");
  auto* light = lamp.AddComponent<Light>();
  light->intensity = 1;
  LightControlBehaviour flash;
  flash.start = 0;
  flash.end = 2;
  flash.intensity = 5;
  director->lightTracks.push_back({light, {flash}});
  director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  Start();
  EXPECT_NEAR(light->intensity, 5, 1e-4f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
  SceneObject* cover = World::Find("Director Fade");
  ASSERT_TRUE(cover && cover->ActiveSelf());
  float alpha = cover->GetComponent<ui::Image>()->color.a;
  EXPECT_GT(alpha, 0.5f);
  EXPECT_LT(alpha, 0.85f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  // Paused game, unscaled sequence: it still reaches its end.
  Time::SetScale(0);
  Run(1.5f);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  EXPECT_FALSE(cover->ActiveSelf());
  EXPECT_NEAR(light->intensity, 1, 1e-4f);
}

TEST_F(Timeline, ALoopWrapsAndStartsOver) {
  director->extrapolationMode = DirectorWrapMode::Loop;
  Start();
  Run(2.2f);  // 0.7 into the second round
  EXPECT_EQ(director->State(), PlayState::Playing);
  EXPECT_NEAR(director->GetTime(), 0.7f, 0.06f);
  EXPECT_TRUE(target->ActiveSelf());
}

}  // namespace
}  // namespace stagor
