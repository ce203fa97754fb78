#pragma once
// The city's clock: it starts at eight and runs sixty times faster than real time, shows itself on the
// HUD, fires the scene's daily schedule at its minutes, and can be set to any hour. The sky follows its
// progress through the day, and the night switch turns the city's lights and glowing materials.
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/render/render_assets.h"
#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"

namespace stagor {

namespace ui {
class Text;
}

/// One entry of the daily schedule; its key is hour * 60 + minute.
struct Schedule {
  static void Describe(Type<Schedule>& type);
  std::string name;
  int hour = 0;
  int minute = 0;
  EventList callMethod;
};

enum class TimeState { Morning = 0, Noon = 1, AfterNoon = 2, AfterSchool = 3, Night = 4 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<TimeState> kTimeStateNames[] = {{TimeState::Morning, "Morning"},
                                                         {TimeState::Noon, "Noon"},
                                                         {TimeState::AfterNoon, "AfterNoon"},
                                                         {TimeState::AfterSchool, "AfterSchool"},
                                                         {TimeState::Night, "Night"}};
static_assert(EnumRowsDense(kTimeStateNames));

class TimeStateExtend {
 public:
  static float StartTime(TimeState state);
  static TimeState NextState(TimeState state);
};

class TimeManager : public UpdateFromEx {
 public:
  static void Describe(Type<TimeManager>& type);
  static inline Ref<TimeManager> instance;

  float counter = 0;  // game seconds since the first midnight; never wrapped
  int initialHour = 8;
  float timeScale = 60;  // game seconds per real second
  std::string currentTimeText;
  Ref<ui::Text> timeDisplay;
  std::vector<Schedule> scheduler;
  std::map<int, Schedule> scheduleDict;
  int scheduleCounter = 0;

  static TimeManager* Instance() { return instance.Get(); }
  static int Hour();
  static void Hour(int value);
  static int Minute();
  static void Minute(int value);
  /// Percent of the current day gone by.
  static float DayProgress();
  static void ChangeTime(int hour, int minute);

  void OnCreate() override;
  void UpdateMe() override;
};

/// Holds the sky package's cycle and look, made from two templates, and keeps them on the clock.
class SkyManager : public SingletonBehaver<SkyManager> {
 public:
  static void Describe(Type<SkyManager>& type);
  Ref<SceneObject> cycleTemplate;     // the sky package's cycle manager
  Ref<SceneObject> dayNightTemplate;  // its day and night look

  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Behaviour> cycle_;
};

/// Day and night for the city's lights and glowing building materials.
class CityNight : public UpdateFromEx {
 public:
  static void Describe(Type<CityNight>& type);
  std::vector<AssetRef<MaterialAsset>> BuildingMaterials;
  Color dayEmissiveColor{0, 0, 0, 1}, nightEmissiveColor{1, 0.8f, 0.5f, 1};
  Ref<SceneObject> dayLight, nightLight;
  bool isNight = false;

  void ChangeNight();
  void ChangeNight(bool b);
  void OnDestroy() override;
};

}  // namespace stagor
