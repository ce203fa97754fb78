// The shops, the revive and the weapon window played in the city through the game's own script driver,
// with the desktop's stand-in for rewarded videos (ready a second after a load, three seconds long).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

// Runs the main scene from a script of clicks and waits, has it write its state to JSON files at
// chosen moments, and judges the run from those files afterwards. The helpers pull health, an
// object's active flag and a stored preference out of one dump. Each test plays its script first
// and must see it return 0 before any dump is read.
class ShopsPlay : public ScenePlay {
 protected:
  ShopsPlay() : ScenePlay("Main") {}

  static float HP(const json& dump) {
    return Object(dump, "Player")->at("components").at("DStatus").at("DeerHP").get<float>();
  }
  static bool Active(const json& dump, const std::string& path) { return Object(dump, path)->at("active"); }
  // A key that was never stored reads as 0, so an expected 0 does not tell a missing value from a
  // stored zero.
  static int Pref(const json& dump, const char* key) { return dump["prefs"].value(key, 0); }
};

constexpr const char* kCover = "HUD/Keyboard/Cover";

TEST_F(ShopsPlay, ASkippedReviveThenGivingUpRestartsAndALaterVideoPaysOnlyItsOwnOffer) {
  // The skip comes 1.5 s after the click, before a three-second video can have run out; the later
  // wait of 5 s leaves room for the load and the whole video.
  ASSERT_EQ(Play("wait 2\n"
                 "call DStatus.KillDeer\n"
                 "wait 0.5\n"
                 "dump %/dead.json\n"
                 "click \"Cover/Watch\"\n"
                 "wait 1.5\n"
                 "adcontrol\n"
                 "wait 1\n"
                 "dump %/skipped.json\n"
                 "click \"Cover/NoWatch\"\n"
                 "wait 4\n"
                 "dump %/restarted.json\n"
                 "click \"Keyboard/Store/Keyboard\"\n"
                 "wait 0.5\n"
                 "click \"Shop/bg/RundomBlood/Video\"\n"
                 "wait 5\n"
                 "dump %/healed.json\n"),
            0);
  const json dead = Dump("dead.json");
  EXPECT_EQ(HP(dead), 0);
  EXPECT_TRUE(Active(dead, kCover));
  EXPECT_EQ(dead["timeScale"], 0);
  const json skipped = Dump("skipped.json");
  EXPECT_TRUE(Active(skipped, kCover)) << "a skipped video revives nobody";
  EXPECT_EQ(Pref(skipped, "MostWhatchNum"), 0);
  const json restarted = Dump("restarted.json");
  EXPECT_EQ(HP(restarted), 100);
  EXPECT_FALSE(Active(restarted, kCover));
  EXPECT_EQ(restarted["timeScale"], 1);
  const json healed = Dump("healed.json");
  // The restart left 100, so the shop's offer has to add at least 34 and may go past the starting
  // health.
  EXPECT_GE(HP(healed), 134);
  EXPECT_EQ(Pref(healed, "MostWhatchNum"), 1) << "the old panel's revive handler ended with it";
}

TEST_F(ShopsPlay, WeaponZeroUnlocksWithTwoVideosAndStaysOnTheDeerAfterARestart) {
  // The first two clicks are each given 5 s for a video to finish; the third needs only 0.3 s
  // because it picks the unlocked weapon.
  ASSERT_EQ(Play("wait 2\n"
                 "click \"Window Shortcuts/Arms\"\n"
                 "wait 0.3\n"
                 "click \"Arms Window/bg/Item0\"\n"
                 "wait 5\n"
                 "click \"Arms Window/bg/Item0\"\n"
                 "wait 5\n"
                 "click \"Arms Window/bg/Item0\"\n"
                 "wait 0.3\n"
                 "click \"Arms Window/bg/Close\"\n"
                 "wait 0.5\n"
                 "dump %/chosen.json\n"),
            0);
  constexpr const char* kRifle = "Player/Stagor Root/CharacterController/Equip Spine/WarEquip/0 Rifle";
  const json chosen = Dump("chosen.json");
  EXPECT_EQ(Pref(chosen, "Item0Time"), 2);
  // Weapon zero is also what a missing key reads as, so the rifle object itself is checked next.
  EXPECT_EQ(Pref(chosen, "chose"), 0);
  EXPECT_TRUE(Active(chosen, kRifle));
  // This second run clicks nothing, so the rifle it shows comes from what the first run left
  // stored.
  ASSERT_EQ(Play("wait 1\ndump %/again.json\n"), 0);
  EXPECT_TRUE(Active(Dump("again.json"), kRifle));
}

}  // namespace
}  // namespace stagor::testing
