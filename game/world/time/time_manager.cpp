/*
 * Keeps the time as a single count of game seconds and derives the hour, minute, day progress and
 * schedule key from it. TimeManager::OnCreate has to set instance and fill scheduleDict before
 * UpdateMe is of use, because the static accessors work through instance and give 0 or do nothing
 * without it. SkyManager pulls the day's progress from the clock, while CityNight does not read
 * the clock and switches through ChangeNight.
 */
#include "game/world/time/time_manager.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "game/world/switches/power_plant.h"
#include "kits/sky/sky_cycle.h"

namespace stagor {

namespace {
constexpr float kHourSeconds = 3600, kMinuteSeconds = 60, kDaySeconds = 86400;
}  // namespace

void Schedule::Describe(Type<Schedule>& type) {
  type.Field("name", &Schedule::name)
      .Field("hour", &Schedule::hour)
      .Field("minute", &Schedule::minute)
      .Field("callMethod", &Schedule::callMethod);
}

float TimeStateExtend::StartTime(TimeState state) {
  switch (state) {
    case TimeState::Morning:
      return 7;
    case TimeState::Noon:
      return 12;
    case TimeState::AfterNoon:
      return 13;
    case TimeState::AfterSchool:
      return 16;
    case TimeState::Night:
      return 1080;
  }
  return 0;
}

// Adding 1 relies on the states being numbered without gaps; Night wraps to Morning.
TimeState TimeStateExtend::NextState(TimeState state) {
  return state == TimeState::Night ? TimeState::Morning : TimeState(int(state) + 1);
}

void TimeManager::Describe(Type<TimeManager>& type) {
  type.Extends<Behaviour>()
      .Field("counter", &TimeManager::counter)
      .Field("initialHour", &TimeManager::initialHour)
      .Field("timeScale", &TimeManager::timeScale)
      .Field("currentTimeText", &TimeManager::currentTimeText)
      .Field("timeDisplay", &TimeManager::timeDisplay)
      .Field("scheduler", &TimeManager::scheduler)
      .Field("scheduleCounter", &TimeManager::scheduleCounter);
}

// The count runs past midnight, hence the remainder: 93600 seconds are 26 hours, shown as 2.
int TimeManager::Hour() {
  TimeManager* clock = Instance();
  return clock ? int(clock->counter / kHourSeconds) % 24 : 0;
}

// Minute() is read from the old count before the assignment, so the minute survives while odd
// seconds and past days are dropped. At 26:30:30, setting hour 5 gives 5 * 3600 + 30 * 60 = 19800.
void TimeManager::Hour(int value) {
  if (TimeManager* clock = Instance())
    clock->counter = float(value) * kHourSeconds + float(Minute()) * kMinuteSeconds;
}

int TimeManager::Minute() {
  TimeManager* clock = Instance();
  return clock ? int(clock->counter / kMinuteSeconds) % 60 : 0;
}

void TimeManager::Minute(int value) {
  if (TimeManager* clock = Instance())
    clock->counter = float(value) * kMinuteSeconds + float(Hour()) * kHourSeconds;
}

float TimeManager::DayProgress() {
  TimeManager* clock = Instance();
  return clock ? std::fmod(clock->counter, kDaySeconds) / kDaySeconds * 100 : 0;
}

void TimeManager::ChangeTime(int hour, int minute) {
  if (TimeManager* clock = Instance())
    clock->counter = float(hour) * kHourSeconds + float(minute) * kMinuteSeconds;
}

// A second clock destroys its own object and returns before touching instance, so the first one
// and its time stay in force.
void TimeManager::OnCreate() {
  if (Alive(instance) && instance.Get() != this) {
    Log::Info("Timeかぶったからデストロイ");
    World::Destroy(&Owner());
    return;
  }
  instance = this;
  for (const Schedule& schedule : scheduler) {
    int key = schedule.hour * 60 + schedule.minute;
    // emplace keeps the entry already there, so of two schedules at 07:30, both with key 450, the
    // first in the list runs and the second is just logged.
    if (!scheduleDict.emplace(key, schedule).second)
      Log::Error("two schedules at {:02}:{:02} on {}", schedule.hour, schedule.minute, Owner().Path());
  }
  counter = float(initialHour) * kHourSeconds;
}

// An entry fires when the clock arrives at its minute, once per arrival. Minutes jumped over do
// not fire: a change from 08:00 to 16:00 runs the entry at 16:00 but none between. Setting the
// clock back lets entries fire again.
void TimeManager::UpdateMe() {
  counter += Time::Delta() * timeScale;
  currentTimeText = fmt::format("{:02}:{:02}", Hour(), Minute());
  if (Alive(timeDisplay)) timeDisplay->SetText(currentTimeText);
  // The minute of the day, so that the schedule comes round again after midnight.
  int key = int(counter) / 60 % (24 * 60);
  if (key == scheduleCounter) return;
  scheduleCounter = key;
  auto found = scheduleDict.find(key);
  if (found == scheduleDict.end()) return;
  found->second.callMethod.Invoke();
  Log::Info("スケジュール：{}", found->second.name);
}

void SkyManager::Describe(Type<SkyManager>& type) {
  type.Extends<Behaviour>()
      .Field("cycleTemplate", &SkyManager::cycleTemplate)
      .Field("dayNightTemplate", &SkyManager::dayNightTemplate);
}

void SkyManager::OnStart() {
  for (const Ref<SceneObject>& source : {cycleTemplate, dayNightTemplate}) {
    if (!Alive(source)) continue;
    SceneObject& made = World::Instantiate(*source, &GetTransform());
    if (auto* cycle = made.GetComponentInChildren<SkyCycle>(true)) {
      // The cycle is paused so that its position comes from the clock through OnFrame. If both
      // templates contain one, the later is kept.
      cycle->paused = true;
      cycle_ = cycle;
    }
  }
}

void SkyManager::OnFrame() {
  // The cast holds because OnStart, the one place that fills cycle_, stores a SkyCycle.
  if (auto* cycle = static_cast<SkyCycle*>(cycle_.Get())) cycle->SetProgress(TimeManager::DayProgress());
}

void CityNight::Describe(Type<CityNight>& type) {
  type.Extends<Behaviour>()
      .Field("BuildingMaterials", &CityNight::BuildingMaterials)
      .Field("dayEmissiveColor", &CityNight::dayEmissiveColor)
      .Field("nightEmissiveColor", &CityNight::nightEmissiveColor)
      .Field("dayLight", &CityNight::dayLight)
      .Field("nightLight", &CityNight::nightLight)
      .Field("isNight", &CityNight::isNight)
      .Method("ChangeNight", static_cast<void (CityNight::*)(bool)>(&CityNight::ChangeNight));
}

void CityNight::ChangeNight() { ChangeNight(!isNight); }

// isNight records the request even without power, so a dark night has both lights off. Power is
// read just at this call; a later change shows when ChangeNight runs again.
void CityNight::ChangeNight(bool b) {
  isNight = b;
  // Without power the street lights stay off and the lamps and signs keep their day colour.
  const bool lit = b && !PowerPlant::IsDark();
  if (Alive(dayLight)) dayLight->SetActive(!b);
  if (Alive(nightLight)) nightLight->SetActive(lit);
  for (const AssetRef<MaterialAsset>& material : BuildingMaterials)
    if (material)
      material->material->SetColor("_Emissive_Color", lit ? nightEmissiveColor : dayEmissiveColor);
}

// The materials are shared assets: leave them as by day.
void CityNight::OnDestroy() {
  if (isNight) ChangeNight(false);
}

}  // namespace stagor
