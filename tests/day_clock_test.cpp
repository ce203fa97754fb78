// The city's clock, its daily schedule, and the sky's blend through the day.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "game/framework/update_manager.h"
#include "game/world/time/time_manager.h"
#include "kits/sky/sky_cycle.h"

namespace stagor {

namespace {
constexpr float kFrame = 1.0f / 60;

// Counts the schedule's calls.
class ScheduleProbe : public Behaviour {
 public:
  // Makes Ring callable by name, which is how the schedule's binding refers to it.
  static void Describe(Type<ScheduleProbe>& type) { type.Method("Ring", &ScheduleProbe::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};

class DayClockTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Types::Register<ScheduleProbe>("ScheduleProbe"); }
  void SetUp() override {
    World::Reset();
    World::CreateObject("Updates").AddComponent<UpdateManager>();
    SceneObject& object = World::CreateObject("Clock");
    probe = object.AddComponent<ScheduleProbe>();
    clock = object.AddComponent<TimeManager>();
  }
  void TearDown() override { World::Reset(); }
  void AddSchedule(int hour, int minute) {
    Schedule schedule{"probe", hour, minute, {}};
    schedule.callMethod.bindings.push_back({Ref<SceneObject>(&probe->Owner()), "ScheduleProbe", "Ring", {}});
    // Keyed by minute of the day: 14:00 is 14 * 60 + 0 = 840, so a second schedule for the same
    // minute replaces the first.
    clock->scheduleDict[hour * 60 + minute] = schedule;
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Frame(kFrame);
  }
  ScheduleProbe* probe = nullptr;
  TimeManager* clock = nullptr;
};

TEST_F(DayClockTest, StartsAtEightAndRunsAnHourAMinute) {
  Frames(1);
  EXPECT_EQ(clock->currentTimeText, "08:00");
  // 3600 frames of 1/60 s are 60 simulated seconds, one game hour, so a game minute lasts a
  // second.
  Frames(60 * 60);
  EXPECT_EQ(clock->currentTimeText, "09:00");
  EXPECT_EQ(TimeManager::Hour(), 9);
}

TEST_F(DayClockTest, SchedulesFireOnceWhenTheirMinuteComes) {
  AddSchedule(8, 0);
  AddSchedule(14, 0);
  Frames(1);
  EXPECT_EQ(probe->rings, 1) << "the first minute's schedule fires on the first frame";
  // Half a second is half a game minute: the clock is still within 08:00, and the schedule must
  // not ring again.
  Frames(30);
  EXPECT_EQ(probe->rings, 1);
  TimeManager::ChangeTime(14, 0);
  Frames(1);
  EXPECT_EQ(clock->currentTimeText, "14:00");
  EXPECT_EQ(probe->rings, 2);
  TimeManager::ChangeTime(14, 0);
  Frames(1);
  EXPECT_EQ(probe->rings, 2) << "setting the clock onto the minute it is on fires nothing";
}

TEST_F(DayClockTest, TheScheduleComesRoundAgainAfterMidnight) {
  AddSchedule(8, 0);
  Frames(1);
  TimeManager::ChangeTime(23, 59);
  Frames(1);
  // The counter is in game seconds: 60 take 23:59 to midnight and 8 * 3600 go on to 08:00, passing
  // the day's end in one frame.
  clock->counter += 8 * 3600 + 60;  // the next day's 08:00
  Frames(1);
  EXPECT_EQ(probe->rings, 2);
  // 8 of 24 hours is 33.3 on a scale of 0 to 100.
  EXPECT_NEAR(TimeManager::DayProgress(), 100.0f / 3, 0.1f) << "the sky follows the time of day";
}

TEST(SkyCycle, TheLookBlendsBetweenKeysAndWrapsRoundTheDay) {
  DayNightCycle sky;
  SkyKey night, noon;
  night.progress = 80, night.nightGlow = 1, night.sunIntensity = 0.2f;
  noon.progress = 50, noon.nightGlow = 0, noon.sunIntensity = 0.8f;
  sky.keys = {noon, night};
  EXPECT_FLOAT_EQ(sky.At(65).nightGlow, 0.5f);
  // The gap from 80 through 100 to 50 is 70 long, and 15 lies 35 into it, so the glow is half way
  // from 1 to 0.
  EXPECT_FLOAT_EQ(sky.At(15).nightGlow, 1 - 35.0f / 70) << "from night at 80 round midnight to noon at 50";
  // 150 wraps to 50, exactly the noon key.
  EXPECT_FLOAT_EQ(sky.At(150).sunIntensity, 0.8f) << "a progress past a day wraps";
}

}  // namespace

}  // namespace stagor
