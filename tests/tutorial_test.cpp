// The check-list tutorial played through with its own checks, as a scene that sets its flag would run it.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/screens/tutorial.h"

namespace stagor::testing {
namespace {

class TutorialPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Input::Install();  // the keyboard's events reach the key states
    Input::LoadTable("data/input.json");
    Input::Reset();
    body = &World::CreateObject("Hit Box").GetTransform();
    SceneObject& object = World::CreateObject("Tutorial");
    tutorial = object.AddComponent<TutorialManager>();
    for (int i = 0; i < 5; ++i) {
      SceneObject& mark = World::CreateObject("Mark" + std::to_string(i));
      mark.SetActive(false);
      tutorial->CheckMarks.push_back(&mark);
    }
    tutorial->hitBox = body;
  }
  void TearDown() override {
    Input::Reset();
    World::Reset();
  }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      Input::Pump();
      World::Frame(1.0f / 60);
    }
  }
  static void Tap(const char* key) {
    Input::PushKey(key, true);
    Frames(0.05f);
    Input::PushKey(key, false);
    Frames(0.05f);
  }
  Transform* body = nullptr;
  TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialPlay, WithoutItsFlagItSwitchesItselfOffAndChecksNothing) {
  Frames(4);
  EXPECT_FALSE(tutorial->Enabled());
  EXPECT_EQ(tutorial->currentIndex, -1);
  body->SetPosition({10, 0, 0});
  Frames(0.1f);
  EXPECT_EQ(tutorial->currentIndex, -1);
}

TEST_F(TutorialPlay, WithItsFlagItOpensAfterThreeSecondsAndEachCheckTicksItsOwnStep) {
  tutorial->IsPlayingTutorial = true;
  Frames(2.9f);
  EXPECT_EQ(tutorial->currentIndex, -1) << "not open before 3 s";
  Frames(0.2f);
  ASSERT_EQ(tutorial->currentIndex, 0);
  Tap("Space");
  EXPECT_EQ(tutorial->currentIndex, 0) << "a jump does not tick the move step";
  body->SetPosition({2.9f, 0, 0});
  Frames(0.1f);
  EXPECT_EQ(tutorial->currentIndex, 0);
  body->SetPosition({3.1f, 0, 0});
  Frames(0.1f);
  EXPECT_EQ(tutorial->currentIndex, 1);
  Tap("Space");
  EXPECT_EQ(tutorial->currentIndex, 2);
  // The human form must be held 2 s at a stretch: a frame without it starts the count again.
  Input::PushKey("Left Shift", true);
  Frames(1.5f);
  Input::PushKey("Left Shift", false);
  Frames(1.0f / 60);
  Input::PushKey("Left Shift", true);
  Frames(1.5f);
  EXPECT_EQ(tutorial->currentIndex, 2);
  Frames(0.6f);
  EXPECT_EQ(tutorial->currentIndex, 3);
  Input::PushKey("Left Shift", false);
  Tap("E");
  EXPECT_EQ(tutorial->currentIndex, 4);
  EXPECT_TRUE(tutorial->IsPlayingTutorial);
  tutorial->Clear(4);  // no head here to get stuck
  EXPECT_EQ(tutorial->currentIndex, 5);
  EXPECT_FALSE(tutorial->IsPlayingTutorial);
  for (const auto& mark : tutorial->CheckMarks) EXPECT_TRUE(mark->ActiveSelf());
}

}  // namespace
}  // namespace stagor::testing
