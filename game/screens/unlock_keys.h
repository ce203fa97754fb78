#pragma once
// The preference keys of the unlock windows, the star tasks, the awards and the prize. Stored progress
// must keep reading the same way on every device, so the names, the value meanings and the targets here
// are fixed for good, odd spellings included. Every value is an int (a missing key reads 0) except the
// prize's start time, which is a text.
#include <array>
#include <string>

namespace stagor::unlock_keys {

// ---- Unlock counters: an item is unlocked exactly when its counter equals its target ----------------

/// "Item" + N + "Time": the videos watched toward weapon N (0 … 7).
std::string WeaponCounter(int item);
/// "ArmorItem" + N + "Time": armour N (0 … 4).
std::string ArmourCounter(int item);
/// "SkinItem" + N + "Time": skin N (0 … 4); skin 0 has no target and is always unlocked.
std::string SkinCounter(int item);

inline constexpr std::array<int, 8> kWeaponTargets = {2, 2, 2, 2, 3, 5, 8, 9};
inline constexpr std::array<int, 5> kArmourTargets = {1, 2, 3, 4, 5};
/// Skin 0 is free (0 stands for "no target").
inline constexpr std::array<int, 5> kSkinTargets = {0, 4, 5, 6, 7};

/// One credit toward a target: the counter + 1, never past the target.
int Credited(int counter, int target);
/// Reads the counter at `key`, credits it once and stores it back; returns the new value.
int Credit(const std::string& key, int target);

// ---- Choices (read by the player hub when it applies the saved look) --------------------------------

inline constexpr const char* kWeaponChoice = "chose";       // weapon index 0 … 7
inline constexpr const char* kArmourChoice = "Armorchose";  // armour N + 1, so 1 … 5
inline constexpr const char* kSkinChoice = "Skinchose";     // skin N + 1, so 1 … 5
inline constexpr int kNoChoice = 9;

// ---- Rewarded videos ----------------------------------------------------------------------------------

/// Completed rewarded videos; also the counter of the "Whatch" star series.
inline constexpr const char* kWatchedVideos = "MostWhatchNum";

// ---- Prize ----------------------------------------------------------------------------------------------

inline constexpr const char* kPrizeStart = "StartPriceTime";  // text
inline constexpr const char* kPrizeReached = "EndPriceTime";  // 1 once reached, for good
inline constexpr const char* kPrizeClaimed = "PriceShow";

// ---- Awards ---------------------------------------------------------------------------------------------

/// "Item" + K + "GetPrice": award K (0 … 7) claimed.
std::string AwardClaimed(int award);
inline constexpr int kAwardCount = 8;

// ---- Star tasks -----------------------------------------------------------------------------------------

/// One series of star tasks: its name in the level flags and its progress counter.
struct StarSeries {
  const char* name;
  const char* counter;
};
inline constexpr std::array<StarSeries, 10> kStarSeries = {{
    {"Time", "Times"},
    {"Car", "MostCarNum"},
    {"Tree", "MostTreeNum"},
    {"Whatch", "MostWhatchNum"},
    {"Sleep", "MostSleepNum"},
    {"Beer", "MostBeerNum"},
    {"Rabbit", "MostRabbitNum"},
    {"Dog", "MostDogNum"},
    {"Monkey", "MostMonkeyNum"},
    {"FutureLu", "MostFutureLuNum"},
}};
inline constexpr int kStarLevels = 4;
/// "Star" + series + level (1 … 4): that level claimed. Forty flags in all.
std::string StarLevelClaimed(const StarSeries& series, int level);

/// The destroyed "AttackOfEnemy" objects counted toward the Car series stop here.
inline constexpr int kCarCountLimit = 50;
inline constexpr const char* kStarTotal = "MostStarNum";  // all stars claimed, 0 … 218
inline constexpr const char* kStarTimeUnused = "MostTimeNum";

}  // namespace stagor::unlock_keys
