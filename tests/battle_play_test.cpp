// The final battle played through its input: "Menu" skips both intros, the command keys and buttons fight,
// a win plays the ending and "Menu" then loads the title; a loss shows the death panel and "Menu" restarts.
// Set-up lines only shorten the fight (both fighters near the end), never choose its outcome.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class BattlePlay : public ScenePlay {
 protected:
  BattlePlay() : ScenePlay("Boss Battle") {}
  // Past both intros, with the enemy one blow from the end.
  static constexpr const char* kSkipIntros =
      "wait 1.5\nkey Tab tap\nwait 0.5\nkey Tab tap\nwait 0.5\ndump %/battle.json\n"
      "call BigBossFighterManager.SetHP 10\n";
  bool Active(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* object = Object(dump, path);
    return object && object->at("active").get<bool>();
  }
};

TEST_F(BattlePlay, AWinPlaysTheEndingAndMenuLeadsToTheTitle) {
  // The player keeps its health and raises its shield each time the boss attacks on its own; the boss's
  // weak blows are turned back by the shield, and with this run's draws its first own attack is one.
  constexpr int kRounds = 1;
  std::string script = std::string(kSkipIntros) + "call BigBossFighter.SetHP 100\nwait 4.6\nkey W tap\n";
  for (int round = 0; round < kRounds; ++round) script += "wait 7\nkey Up tap\n";
  script +=
      "wait 2\ndump %/won.json\nkey Tab tap\nwait 5\ndump %/ending.json\nkey Tab tap\nwait 4\ndump "
      "%/title.json\n";
  ASSERT_EQ(Play(script), 0);
  nlohmann::json battle = Dump("battle.json");
  EXPECT_EQ(battle["timeScale"], 1.0);
  EXPECT_TRUE(Active(battle, "Battle UI/HUD"));
  nlohmann::json won = Dump("won.json");
  EXPECT_EQ(won["scene"], "Boss Battle");
  EXPECT_FALSE(Active(won, "Big Boss")) << "the ending hides the fighters";
  EXPECT_FALSE(Active(won, "Battle UI/Ending/To Title"));
  nlohmann::json ending = Dump("ending.json");
  EXPECT_EQ(ending["scene"], "Boss Battle") << "Menu waits for the hint";
  EXPECT_TRUE(Active(ending, "Battle UI/Ending/To Title")) << "the hint stays once the ending stops";
  EXPECT_EQ(Dump("title.json")["scene"], "Title");
}

TEST_F(BattlePlay, ALossShowsTheDeathPanelAndMenuRestarts) {
  // At 10 HP the boss always counters rightly: a strong attack meets its quicker weak blow.
  std::string script =
      std::string(kSkipIntros) +
      "wait 4.6\nclick \"Battle UI/HUD/Strong\"\nwait 3\nkey D tap\nwait 0.2\ndump %/lost.json\n"
      "key Tab tap\nwait 3\ndump %/again.json\n";
  ASSERT_EQ(Play(script), 0);
  nlohmann::json lost = Dump("lost.json");
  EXPECT_TRUE(Active(lost, "Battle UI/Died Panel"));
  EXPECT_TRUE(Object(lost, "Battle/Dead Look")->at("components")["PostProcessVolume"]["enabled"].get<bool>());
  EXPECT_EQ(Object(lost, "Dog Fighter")->at("components")["BigBossFighter"]["HP"], 0);
  EXPECT_EQ(Object(lost, "Big Boss")->at("components")["BigBossFighter"]["HP"], 10);
  nlohmann::json again = Dump("again.json");
  EXPECT_EQ(again["scene"], "Boss Battle");
  EXPECT_FALSE(Active(again, "Battle UI/Died Panel"));
  EXPECT_EQ(Object(again, "Dog Fighter")->at("components")["BigBossFighter"]["HP"], 100);
}

}  // namespace
}  // namespace stagor::testing
