#pragma once
// What the framework asks of the game systems that stand on it. The framework is built first and names
// none of them; each system fills its entries from its own registration list. An empty entry means that
// system is not in the game, and the framework goes on as the entry's comment says.
#include <functional>
#include <optional>
#include <string>

#include "game/framework/game_types.h"

namespace stagor {

struct GameLinks {
  /// The era of the running scene (the era manager); Normal when empty.
  static inline std::function<EraType()> currentEra;
  /// Switches the player's input off for a moment of real time (the input dispatcher); nothing when empty.
  static inline std::function<void()> inputStopMoment;
  /// Tells the player's head that time stopped (true) or runs again. Returns false when there is no player
  /// hub in the scene, as does an empty entry.
  static inline std::function<bool(bool paused)> headTimeScaleChange;
  /// Hides the boss health bar; nothing when empty.
  static inline std::function<void()> hideBossHealthBar;
  /// The living wave-enemy count, or nothing without an enemy manager.
  static inline std::function<std::optional<int>()> enemyCount;
  /// The thrill meter's current disaster level, or nothing without one.
  static inline std::function<std::optional<DisasterLevel>()> currentDisasterLevel;
  /// The enemy checker's remaining seconds, or nothing without one in the scene.
  static inline std::function<std::optional<float>()> enemyCheckerRemainTime;
  /// Raises the thrill meter; nothing when empty.
  static inline std::function<void(float amount)> addThrill;
  /// Reads and clears the task tracker's ComingGame flag; false when empty.
  static inline std::function<bool()> takeComingGame;

  /// Asks the ad placement policy for the ad of a point; nothing when empty.
  static inline std::function<void(int point)> showAD;

  /// Hands the configuration document to the ad hub (which may throw); false when there is no hub. The
  /// second asks the hub to preload an ad of a type.
  static inline std::function<bool(const std::string& json)> adInitSDK;
  static inline std::function<void(int type, const std::string& id, bool show)> adLoad;

  /// The placement policy's general call; false when it shows nothing, as does an empty entry.
  static inline std::function<bool(int value)> adShowGeneral;

  static EraType CurrentEra() { return currentEra ? currentEra() : EraType::Normal; }
};

}  // namespace stagor
