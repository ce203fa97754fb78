#pragma once
// The keys of the save file. Every key string equals its name, so that no user spells a key itself.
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
};

struct SaveKey {
  static constexpr const char* PopulationRating = "PopulationRating";
};

}  // namespace stagor
