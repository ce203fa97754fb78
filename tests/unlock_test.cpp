// The unlock progress keys: credits stop at their targets, and the star reset wipes the star tasks but
// leaves awards and unlocks alone.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/player/stagor_manager.h"
#include "game/screens/unlock_keys.h"

namespace stagor {
namespace {

namespace keys = unlock_keys;

class UnlockKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Preferences::DeleteAll();
  }
  void TearDown() override {
    World::Reset();
    Preferences::DeleteAll();
  }
};

TEST_F(UnlockKeys, ACreditNeverPassesItsTarget) {
  struct Case {
    int counter, target, expected;
  };
  for (const Case& c :
       {Case{0, 2, 1}, Case{1, 2, 2}, Case{2, 2, 2}, Case{2, 3, 3}, Case{7, 7, 7}, Case{12, 9, 9}})
    EXPECT_EQ(keys::Credited(c.counter, c.target), c.expected) << c.counter << " of " << c.target;
  EXPECT_EQ(keys::Credit(keys::WeaponCounter(4), keys::kWeaponTargets[4]), 1) << "a missing counter reads 0";
  EXPECT_EQ(Preferences::GetInt("Item4Time"), 1);
  EXPECT_EQ(keys::ArmourCounter(3), "ArmorItem3Time");
  EXPECT_EQ(keys::SkinCounter(0), "SkinItem0Time");
  EXPECT_EQ(keys::AwardClaimed(7), "Item7GetPrice");
}

TEST_F(UnlockKeys, TheStarResetWipesTheFortyLevelsAndTheCountersOnly) {
  StagorManager* hub = World::CreateObject("Player").AddComponent<StagorManager>();
  Preferences::SetInt("MostCarNum", 7);
  hub->SetTask();
  EXPECT_EQ(Preferences::GetInt("MostCarNum"), 7) << "nothing happens before the first star level exists";

  for (const keys::StarSeries& series : keys::kStarSeries) {
    Preferences::SetInt(series.counter, 5);
    for (int level = 1; level <= keys::kStarLevels; ++level)
      Preferences::SetInt(keys::StarLevelClaimed(series, level), 1);
  }
  Preferences::SetInt(keys::kStarTotal, 40);
  Preferences::SetInt("Item2GetPrice", 1);
  Preferences::SetInt("Item0Time", 2);
  hub->SetTask();
  EXPECT_EQ(Preferences::GetInt("StarFutureLu4"), 0);
  EXPECT_EQ(Preferences::GetInt("StarTime1"), 0);
  EXPECT_EQ(Preferences::GetInt("Times"), 0);
  EXPECT_EQ(Preferences::GetInt("MostWhatchNum"), 0);
  EXPECT_EQ(Preferences::GetInt("MostStarNum"), 0);
  EXPECT_EQ(Preferences::GetInt("Item2GetPrice"), 1);
  EXPECT_EQ(Preferences::GetInt("Item0Time"), 2);
}

}  // namespace
}  // namespace stagor
