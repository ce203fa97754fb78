// A control track driving a tween sequence: the sample time control scrubbed by the timeline, and the
// tween handle's seek, rewind and kill that it rests on.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/timeline/director.h"
#include "engine/tween/sequence.h"
#include "game/samples/time_control.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;

void RunFor(float seconds) {
  // Adding 0.5 rounds to the nearest frame: half a second is 30 frames even if the division gives
  // 29.999.
  for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) World::Frame(kFrame);
}

class TimeControl : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Time::SetScale(1);
    Log::ResetErrors();
    World::Frame(kFrame);
    cube = &World::CreateObject("Cube");
    // Kept inactive while the components are added and filled in, so activation in a test finds
    // the target and its values already set.
    cube->SetActive(false);
    auto* move = cube->AddComponent<TwixerTarget>();
    move->ToMovePosision = {4, 0, 0};
    move->ToMoveDuration = 2;
    control = cube->AddComponent<SampleTimeControl>();
    control->twixerTarget = move;
  }
  void TearDown() override {
    // Resets before counting, so errors logged while the objects are torn down count as well.
    World::Reset();
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
  float X() const { return cube->GetTransform().LocalPosition().x; }
  SceneObject* cube = nullptr;
  SampleTimeControl* control = nullptr;
};

TEST_F(TimeControl, TheControlClipScrubsTheMoveAndStopsAtItsEnd) {
  control->SetTime(1);  // no sequence yet
  EXPECT_EQ(X(), 0);
  cube->SetActive(true);
  World::Frame(kFrame);
  RunFor(0.5f);
  EXPECT_EQ(X(), 0) << "the sequence only moves when the timeline sets its time";
  SceneObject& holder = World::CreateObject("Director");
  holder.SetActive(false);
  auto* director = holder.AddComponent<PlayableDirector>();
  director->controlTracks.push_back({cube, {{0.5f, 2.5f}}});
  holder.SetActive(true);
  RunFor(1.5f);
  // The clip begins at 0.5, so 1.5 s on the director is 1 s into a 2 s move of 4 units, which
  // gives 2. One frame moves about 0.033, so the tolerance allows three frames.
  EXPECT_NEAR(X(), 2, 0.1f) << "one second into the clip, half of the two-second move";
  director->SetTime(0.75f);
  // 0.75 - 0.5 is 0.25 s, an eighth of the move, hence 0.5. No frames run in between, so the
  // tolerance can be tight.
  EXPECT_NEAR(X(), 0.5f, 1e-3) << "seeking back moves the cube back";
  director->SetTime(2.4f);
  RunFor(1);
  EXPECT_NEAR(X(), 4, 0.1f);
  EXPECT_EQ(director->State(), PlayState::Stopped);
  director->SetTime(1.5f);
  EXPECT_NEAR(X(), 2, 1e-3) << "the finished sequence can still be sought";
}

TEST_F(TimeControl, RebuildingRewindsTheOldSequenceFirst) {
  cube->SetActive(true);
  World::Frame(kFrame);
  control->SetTime(1.5f);
  EXPECT_NEAR(X(), 3, 1e-3);
  control->SetupAction();
  // Without the rewind the new sequence would start from 3.
  EXPECT_NEAR(X(), 0, 1e-3) << "the old sequence rewound its object before it was killed";
  control->SetTime(0.5f);
  EXPECT_NEAR(X(), 1, 1e-3) << "the new sequence starts where the object stands";
}

TEST_F(TimeControl, AKilledTweenIgnoresSeeksAndRewinds) {
  cube->SetActive(true);
  Tween tween = Tween::LocalMove(&cube->GetTransform(), {0, 0, 5}, 1);
  tween.Goto(0.5f);
  // Taken from the object and not computed, so the test does not depend on the tween's easing.
  const float half = cube->GetTransform().LocalPosition().z;
  EXPECT_GT(half, 0);
  EXPECT_LT(half, 5);
  RunFor(0.5f);
  EXPECT_EQ(cube->GetTransform().LocalPosition().z, half) << "a seek without play leaves it paused";
  tween.Rewind();
  EXPECT_EQ(cube->GetTransform().LocalPosition().z, 0) << "rewound to where it started";
  tween.Goto(0.5f);
  tween.Kill();
  tween.Goto(1);
  tween.Rewind();
  // The seek to 1 would have given 5 and the rewind 0, so an unchanged position shows that both
  // were ignored.
  EXPECT_EQ(cube->GetTransform().LocalPosition().z, half) << "a killed tween moves nothing";
}

}  // namespace
}  // namespace stagor
