// The language panel starts on the language the player saved, not on a fixed one, and keeps each choice.
#include <gtest/gtest.h>

#include "engine/platform/save_file.h"
#include "game/framework/save_keys.h"
#include "game/screens/widgets.h"
#include "game/settings/settings.h"
#include "kits/localisation/localisation.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

class LanguagePanel : public FrameworkTest {
 protected:
  // The save and the current language are shared by the whole process, so both are put back once
  // the base fixture is done.
  void TearDown() override {
    FrameworkTest::TearDown();
    SaveFile::Main().DeleteAll();
    Localisation::SetLanguage("English");
  }
};

TEST_F(LanguagePanel, StartsOnTheSavedLanguageAndSavesTheNextChoice) {
  SaveFile::Main().DeleteAll();
  World::CreateObject("Settings").AddComponent<SettingsManager>();
  // Index 1 is Japanese and 0 is English. The choice is saved before the panel exists, so the
  // panel finds it when it starts.
  SettingsManager::DSettings()->Language = 1;
  SettingsManager::Save();
  World::CreateObject("Panel").AddComponent<LocalizeEnglish>();
  Frame();
  EXPECT_EQ(Localisation::Language(), "日本語");
  // Starting must not write a default over the save.
  EXPECT_EQ(SaveFile::Main().Get<Settings>(SaveKeyUtility::SettingsKey).Language, 1)
      << "the saved choice stays";
  // Takes effect and reaches the save at once, with no frame in between.
  World::FindObjectOfType<LocalizeEnglish>()->SetLanguage(0);
  EXPECT_EQ(Localisation::Language(), "English");
  EXPECT_EQ(SaveFile::Main().Get<Settings>(SaveKeyUtility::SettingsKey).Language, 0);
}

}  // namespace
}  // namespace stagor::testing
