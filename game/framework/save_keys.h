#pragma once
// The keys of the save file. Every key string equals its name, so that no user spells a key itself.
#include "engine/platform/save_file.h"
#include "game/framework/game_links.h"

namespace stagor {

struct SaveKeyUtility {
  static constexpr int Version = 1;  // not a key; nothing migrates on it
  static constexpr const char* SettingsKey = "SettingsKey";
  static constexpr const char* CurrentZoneType = "CurrentZoneType";
  static constexpr const char* TutorialDone = "TutorialDone";
  static constexpr const char* EnemyCountDictionary = "EnemyCountDictionary";
  static constexpr const char* ReachedLV_B = "ReachedLV_B";
  static constexpr const char* ReachedLV_B_Future = "ReachedLV_B_Future";
  static constexpr const char* ReachedLV_A = "ReachedLV_A";
  static constexpr const char* ReachedLV_A_Future = "ReachedLV_A_Future";
  static constexpr const char* Robo = "Robo";
  static constexpr const char* TimeTravelOpened = "TimeTravelOpened";
  static constexpr const char* TimeTraveled = "TimeTraveled";
  static constexpr const char* GunTimelinePlayed = "GunTimelinePlayed";
  static constexpr const char* RecordEasy = "RecordEasy";
  static constexpr const char* RecordImpossible = "RecordImpossible";
  static constexpr const char* MenuOpened = "MenuOpened";

  /// Level B reached in the running scene's era: the present and the future keep their own flags, the
  /// arena none (it reads false and writes nothing).
  static const char* ReachedLV_BKey() {
    switch (GameLinks::CurrentEra()) {
      case EraType::Normal:
        return ReachedLV_B;
      case EraType::Future:
        return ReachedLV_B_Future;
      default:
        return nullptr;
    }
  }
  static bool IsReachedLV_B() {
    const char* key = ReachedLV_BKey();
    return key && SaveFile::Main().Get<bool>(key, false);
  }
  static void IsReachedLV_B(bool value) {
    if (const char* key = ReachedLV_BKey()) SaveFile::Main().Set<bool>(key, value);
  }
};

struct SaveKey {
  static constexpr const char* PopulationRating = "PopulationRating";
};

}  // namespace stagor
