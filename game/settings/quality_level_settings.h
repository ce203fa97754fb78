#pragma once
// A quality level that nothing in the game sets: the level stays Low, the checks read it, and applying a
// level changes nothing. Kept so that code written against the levels has them.
#include <cstdint>

#include "engine/core/enum_table.h"

namespace stagor {

class QualityLevelSettings {
 public:
  enum class Level : int32_t { Low = 0, Normal = 2, Ultimate = 4, EditorOnly = 5 };
  static constexpr EnumRow<Level> kLevelNames[] = {{Level::Low, "Low"},
                                                   {Level::Normal, "Normal"},
                                                   {Level::Ultimate, "Ultimate"},
                                                   {Level::EditorOnly, "EditorOnly"}};
  static_assert(EnumRowsDistinct(kLevelNames));

  static constexpr int LevelLowInt = 0;
  static constexpr int LevelNormalInt = 2;
  static constexpr int LevelUltimateInt = 4;

  static inline Level level = Level::Low;
  static inline int levelInt = 0;

  static bool IsLowLevel() { return levelInt == LevelLowInt; }
  static bool IsNotLowLevel() { return levelInt != LevelLowInt; }
  static bool IsUltimateLevel() { return levelInt == LevelUltimateInt; }
  /// Reads the machine's memory size and changes nothing.
  static void CheckAutoQualitySettings();
  /// Does nothing.
  static void ApplyQualitySettings(Level) {}
};

}  // namespace stagor
