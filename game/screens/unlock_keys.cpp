/*
 * Builds preference key names from fixed text and a number, and moves a stored counter one step at
 * a time toward its target.
 */
#include "game/screens/unlock_keys.h"

#include "engine/platform/preferences.h"

namespace stagor::unlock_keys {

std::string WeaponCounter(int item) { return "Item" + std::to_string(item) + "Time"; }
std::string ArmourCounter(int item) { return "ArmorItem" + std::to_string(item) + "Time"; }
std::string SkinCounter(int item) { return "SkinItem" + std::to_string(item) + "Time"; }
std::string AwardClaimed(int award) { return "Item" + std::to_string(award) + "GetPrice"; }

std::string StarLevelClaimed(const StarSeries& series, int level) {
  return std::string("Star") + series.name + std::to_string(level);
}

// A counter already above its target is pulled back: 7 toward 5 returns 5.
int Credited(int counter, int target) { return counter >= target ? target : counter + 1; }

int Credit(const std::string& key, int target) {
  const int value = Credited(Preferences::GetInt(key), target);
  Preferences::SetInt(key, value);
  return value;
}

}  // namespace stagor::unlock_keys
