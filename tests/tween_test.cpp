/*
 * Drives tweens, sequences and timers with frames of a fixed 1/60 s, so that every duration is a
 * known number of frames and ends can be checked to the frame. Each test starts tweens on the
 * fixture's object or on plain callbacks, advances the world and then looks at values, callback
 * counts and the number of live tweens. World, time scale and error count are global, so the
 * fixture resets them around each test. An error logged along the way fails the test at teardown.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;

class TweenTest : public testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Time::SetScale(1);
    Log::ResetErrors();
    World::Frame(kFrame);
    object = &World::CreateObject("Mover");
    // Three different coordinates, so a tween that touches the wrong axis is noticed.
    object->GetTransform().SetPosition({1, 2, 3});
  }
  void TearDown() override {
    Time::SetScale(1);
    World::Reset();
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Frame(kFrame);
  }
  // Made anew on each call, because SetUp() replaces the object and an older reference would point
  // at the one before.
  Ref<Transform> Target() { return &object->GetTransform(); }
  SceneObject* object = nullptr;
};

TEST_F(TweenTest, EndsExactlyOnTargetAndChangesNothingBefore) {
  struct Case {
    const char* name;
    std::function<Tween(Ref<Transform>)> make;
    std::function<bool(Transform&)> onTarget;
  };
  Curve authored;
  // Climbs past the target to 1.1 at 0.7 of the time and comes back to 1. Like the elastic and
  // back eases, it leaves the last value open to rounding if the end is not set outright.
  authored.keys = {{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
  const Vec3 to{0.1f, 0.7f, -3.3f};
  // The checks use plain equality and no tolerance: the last frame has to land on the very target.
  // Punch and shake have no target of their own and must end where they began.
  std::vector<Case> cases = {
      {"move", [&](auto t) { return Tween::Move(t, to, 0.5f).SetEase(Ease::OutElastic); },
       [&](Transform& t) { return t.Position() == to; }},
      {"local y", [](auto t) { return Tween::LocalY(t, 0.3f, 0.5f).SetEase(Ease::InOutBack); },
       [](Transform& t) { return t.LocalPosition() == Vec3(1, 0.3f, 3); }},
      {"scale", [&](auto t) { return Tween::Scale(t, to, 0.5f).SetEase(authored); },
       [&](Transform& t) { return t.LocalScale() == to; }},
      {"rotate", [](auto t) { return Tween::Rotate(t, Vec3(10, 200, 0), 0.5f); },
       [](Transform& t) { return t.Rotation() == math::Euler(10, 200, 0); }},
      {"punch", [](auto t) { return Tween::PunchPosition(t, Vec3(0, 1, 0), 0.5f); },
       [](Transform& t) { return t.LocalPosition() == Vec3(1, 2, 3); }},
      {"shake", [](auto t) { return Tween::ShakeRotation(t, 0.5f, Vec3(20)); },
       [](Transform& t) { return t.LocalRotation() == Quat(1, 0, 0, 0); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh world and object, so the fixture's steps are run by hand here in
    // addition to the test's own.
    SetUp();
    Transform& t = object->GetTransform();
    bool completed = false;
    c.make(Target()).OnComplete([&] { completed = true; });
    // Creating the tween must not move anything yet.
    EXPECT_EQ(t.Position(), Vec3(1, 2, 3));
    Frames(29);  // made between frames, so its clock starts with the next one
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(c.onTarget(t));
    // Two frames past the end show that nothing moves the object after completion.
    Frames(2);
    EXPECT_TRUE(c.onTarget(t));
    TearDown();
  }
}

TEST_F(TweenTest, FullRotationTurnsThroughEveryDegree) {
  // 720 degrees is the same orientation as 0, so a shortest-way rotation would not turn at all.
  // After 15 of 60 frames a full one stands at 720 / 4 = 180.
  Tween::LocalRotate(Target(), Vec3(0, 720, 0), 1, RotateMode::Full).SetEase(Ease::Linear);
  Frames(15);  // a quarter of the way: 180 degrees
  EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 180, 0.5f);
}

TEST_F(TweenTest, UnscaledRunsWhilePaused) {
  float scaled = 0, unscaled = 0;
  Tween::Float(object, 0, 1, 0.2f, [&](float v) { scaled = v; });
  Tween::Float(object, 0, 1, 0.2f, [&](float v) { unscaled = v; }).SetUpdate(true);
  // The scale drops to 0 after both tweens exist. 20 frames are 0.33 s of real time, more than the
  // 0.2 s the unscaled one needs.
  Time::SetScale(0);
  Frames(20);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, KillAndCompleteById) {
  float a = 0, b = 0;
  int completions = 0;
  Tween::Float(object, 0, 10, 1, [&](float v) { a = v; }).SetId("a").OnComplete([&] { ++completions; });
  Tween::Float(object, 0, 10, 1, [&](float v) { b = v; }).SetId("b").OnComplete([&] { ++completions; });
  Frames(10);
  float before = a;
  // Kill leaves the value where it was and skips the completion callback; Complete jumps to the
  // end value and calls it. Both return how many tweens matched the id.
  EXPECT_EQ(Tween::Kill("a"), 1);
  EXPECT_EQ(Tween::Complete("b"), 1);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(completions, 1);
  // Long enough to pass the natural end of both, so a tween that was still running would change a
  // value or complete again.
  Frames(60);
  EXPECT_EQ(a, before);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, HandleCompleteBeforeFirstUpdateJumpsToTarget) {
  Tween tween = Tween::LocalX(Target(), 5, 2);
  tween.Complete();
  EXPECT_EQ(object->GetTransform().LocalPosition().x, 5);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DiesWithItsOwner) {
  SceneObject& holder = World::CreateObject("Holder");
  int calls = 0, completions = 0;
  // Three kinds of tie to an owner: a float tween with a holder, a move on a transform and a
  // delayed call. Destroying the objects must end them all without running their completions.
  Tween::Float(&holder, 0, 1, 1, [&](float) { ++calls; });
  Tween::Move(Target(), Vec3(9), 1).OnComplete([&] { ++completions; });
  Tween::DelayedCall(object, 0.5f, [&] { ++completions; });
  Frames(5);
  World::Destroy(&holder);
  World::Destroy(object);
  int seen = calls;
  Frames(90);
  EXPECT_EQ(calls, seen);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencePlacesStepsAndLoops) {
  std::vector<std::pair<float, std::string>> log;
  float start = Time::Now();
  auto note = [&](const char* what) { log.push_back({Time::Now() - start, what}); };
  Sequence s(object);
  // The y move starts together with x and is shorter, so it adds no length: 0.5 + 0.25 of interval
  // = 0.75 s, with the callback at the very end.
  s.Append(Tween::LocalX(Target(), 4, 0.5f).OnComplete([&] { note("x"); }))
      .Join(Tween::LocalY(Target(), 6, 0.25f))
      .AppendInterval(0.25f)
      .AppendCallback([&] { note("callback"); });
  s.SetLoops(2, LoopType::Restart).OnComplete([&] { note("done"); });
  EXPECT_FLOAT_EQ(s.Length(), 0.75f);
  Frames(100);
  ASSERT_EQ(log.size(), 5u);
  const char* expected[] = {"x", "callback", "x", "callback", "done"};
  // The second round repeats the first 0.75 s later. The sequence's own completion comes once,
  // after the last callback, at the same 1.5 s.
  const float times[] = {0.5f, 0.75f, 1.25f, 1.5f, 1.5f};
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i].second, expected[i]);
    EXPECT_NEAR(log[i].first, times[i], 1e-4f);
  }
  EXPECT_EQ(object->GetTransform().LocalPosition(), Vec3(4, 6, 3));
}

TEST_F(TweenTest, YoyoEndsOnTheStart) {
  // One loop out to 4 and one back to 1, 0.25 s each: 30 frames, and the 40 run on past the end.
  Tween::LocalX(Target(), 4, 0.25f).SetLoops(2, LoopType::Yoyo);
  Frames(40);
  EXPECT_EQ(object->GetTransform().LocalPosition().x, 1);
}

TEST_F(TweenTest, TimersFireAfterAndEvery) {
  int once = 0, every = 0;
  Timer::After(object, 0.5f, [&] { ++once; });
  Tween ticking = Timer::Every(object, 0.25f, [&] { ++every; });
  // One second holds four intervals of 0.25 s, the last one due on the 60th frame itself.
  Frames(60);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 4);
  ticking.Kill();
  // Another half second would bring two more ticks if the kill had not taken hold.
  Frames(30);
  EXPECT_EQ(every, 4);
}

}  // namespace
}  // namespace stagor
