// The display services the settings window leans on: stepping through the resolution list, and the quality
// level that nothing sets.
#include <gtest/gtest.h>

#include "engine/core/app_services.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "game/framework/data_assets.h"
#include "game/settings/quality_level_settings.h"
#include "game/settings/screen_manager.h"

namespace stagor::testing {
namespace {

// Drives the settings services directly, without opening a window, and compares what they return
// with the static state they write. The resolution test feeds its own three-entry list through the
// data assets and reads the chosen size back from the application settings. The quality test calls
// the setters and then flips the stored integer to see which checks follow it. Both touch state
// that outlives a test, so each puts it back at the end.
TEST(ScreenResolutions, TheNextResolutionStepsThroughTheListWindowedAndWrapsToTheFirst) {
  World::Reset();
  auto constant = std::make_shared<ConstantScriptable>();
  constant->Resolutions = {{1280, 720}, {1920, 1080}, {1680, 1050}};
  auto* assets = World::CreateObject("Data").AddComponent<DatassetManager>();
  // The list is planted through the registered type information: the cast gives the address that
  // the field's offset belongs to.
  const TypeInfo* type = Types::Of<DatassetManager>();
  *static_cast<AssetRef<ConstantScriptable>*>(type->FindField("Constant")->address(type->cast(assets))) =
      constant;
  AppSettings& settings = App::Settings();
  // `settings` is a reference to the shared object, so this copy is what the last lines restore.
  const AppSettings kept = settings;
  settings.width = 2560;  // the display, as the window stands for it
  settings.height = 1440;
  struct {
    int from, next, width, height;
  } cases[] = {{0, 1, 1920, 1080}, {1, 2, 1680, 1050}, {2, 0, 1280, 720}, {-7, 0, 1280, 720}};
  // Each step writes the chosen size into the settings, so the starting size is set anew for each
  // case. Index 2 is the last entry and wraps to 0; -7 lies outside the list and also gives 0.
  for (const auto& c : cases) {
    settings.width = 2560;
    settings.height = 1440;
    EXPECT_EQ(ScreenManager::SetNextResolution(true, c.from), c.next) << c.from;
    EXPECT_EQ(settings.width, c.width) << c.from;
    EXPECT_EQ(settings.height, c.height) << c.from;
  }
  settings = kept;
  World::Reset();
}

TEST(QualityLevels, TheLevelStaysLowAndItsChecksReadIt) {
  EXPECT_EQ(QualityLevelSettings::level, QualityLevelSettings::Level::Low);
  QualityLevelSettings::CheckAutoQualitySettings();
  QualityLevelSettings::ApplyQualitySettings(QualityLevelSettings::Level::Ultimate);
  EXPECT_TRUE(QualityLevelSettings::IsLowLevel());
  EXPECT_FALSE(QualityLevelSettings::IsNotLowLevel());
  EXPECT_FALSE(QualityLevelSettings::IsUltimateLevel());
  // The checks follow this integer, which the apply call above left at low.
  QualityLevelSettings::levelInt = QualityLevelSettings::LevelUltimateInt;
  EXPECT_TRUE(QualityLevelSettings::IsUltimateLevel());
  EXPECT_TRUE(QualityLevelSettings::IsNotLowLevel());
  QualityLevelSettings::levelInt = QualityLevelSettings::LevelLowInt;
  EXPECT_EQ(int(QualityLevelSettings::Level::EditorOnly), 5);
}

}  // namespace
}  // namespace stagor::testing
