#pragma once
// What the framework asks of the game systems that stand on it. The framework is built first and names
// none of them; each system fills its entries from its own registration list. An empty entry means that
// system is not in the game, and the framework goes on as the entry's comment says.
#include <functional>
#include <optional>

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
  /// Reads and clears the task tracker's ComingGame flag; false when empty.
  static inline std::function<bool()> takeComingGame;

  static EraType CurrentEra() { return currentEra ? currentEra() : EraType::Normal; }
};

}  // namespace stagor
