// The game played through from a fresh profile with real input on the shipped scenes, one step after
// another on the same profile: consent, the title, the city, the first task, thrill from destruction, a
// purchase, the disaster level raised by wrecking the city, a death to the level's wave and a revive, and
// a restart that keeps the progress. Set-up commands only shorten walks and waits. Each step is
// a run of its own on the profile the steps before it left, so that later steps can be added in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/desktop_ads.h"
#include "tests/run_program.h"
#include "tests/timed_script.h"

namespace stagor::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kBody = "Player/Stagor Root/CharacterController";
// From the title into the city, as a player starts every session.
constexpr const char* kStartFromTitle = "wait 0.5\nclick \"Title Panel/Start\"\nwait 3\n";

class PlayThrough : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("play_through_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(folder);
  }

  // Runs one step on the shared profile and returns its closing dump; the step's log is kept beside it.
  json Step(const std::string& name, const std::string& script) {
    fs::path file = folder / (name + ".txt"), dump = folder / (name + ".json");
    std::ofstream(file) << script << "dump " << dump.string() << "\n";
    int status = RunProgram("stagor",
                            {"--headless", "--size", "640x360", "--profile", (folder / "profile").string(),
                             "--script", file.string()},
                            (folder / (name + ".log")).string());
    std::stringstream log;
    log << std::ifstream(folder / (name + ".log")).rdbuf();
    EXPECT_EQ(status, 0) << name << "\n"
                         << log.str().substr(log.str().size() > 3000 ? log.str().size() - 3000 : 0);
    return json::parse(std::ifstream(dump), nullptr, false);
  }
  static const json* Object(const json& dump, const std::string& path) {
    for (const json& object : dump["objects"])
      if (object["path"] == path) return &object;
    return nullptr;
  }
  static float Thrill(const json& dump) {
    const json* thrill = Object(dump, "Thrill");
    return thrill ? thrill->at("components")["ThrillManager"]["CurrentThrill"].get<float>() : -1;
  }
  static std::string Level(const json& dump) {
    const json* thrill = Object(dump, "Thrill");
    return thrill ? thrill->at("components")["ThrillManager"]["CurrentDisasterLV"].get<std::string>() : "";
  }
  static float DeerHP(const json& dump) {
    const json* player = Object(dump, "Player");
    return player ? player->at("components")["DStatus"]["DeerHP"].get<float>() : -1;
  }
  static bool Active(const json& dump, const std::string& path) {
    const json* object = Object(dump, path);
    return object && bool((*object)["active"]);
  }

  // Walks onto `count` of the coins from `first` on: each walk is shortened to a step before the coin.
  static std::string WalkOnto(const std::vector<const json*>& coins, size_t first, size_t count) {
    std::string script;
    for (size_t i = first; i < first + count && i < coins.size(); ++i) {
      const json& at = (*coins[i])["position"];
      script += "move \"" + std::string(kBody) + "\" " + std::to_string(at[0].get<float>()) + " " +
                std::to_string(at[1].get<float>() + 0.3f) + " " + std::to_string(at[2].get<float>() - 1.2f) +
                "\nkey W down\nwait 0.6\nkey W up\nwait 0.2\n";
    }
    return script;
  }

  fs::path folder;
};

TEST_F(PlayThrough, FromConsentThroughATaskAPurchaseARiotAndARevivalToARestartThatKeepsTheProgress) {
  // Consent: a fresh profile asks, and accepting leads to the title.
  json title = Step("consent", "wait 0.5\nclick \"Card/Accept\"\nwait 0.5\n");
  ASSERT_EQ(title["scene"], "Title");

  // The title's start button leads through the login and the loading scene into the city.
  json city = Step("city", kStartFromTitle);
  ASSERT_EQ(city["scene"], "Main");
  EXPECT_EQ(city["prefs"].value("NowTask", 0), 0);

  // The first task: ten coins. The walk to each is shortened to a step beside it; the deer walks on.
  std::vector<const json*> lying;
  for (const json& object : city["objects"])
    if (object["tag"] == "Coin" && object["active"]) lying.push_back(&object);
  ASSERT_GE(lying.size(), 30u);
  json task = Step("task", kStartFromTitle + WalkOnto(lying, 0, 10) + "wait 2\n");
  EXPECT_EQ(task["prefs"].value("TaskCoin", 0), 10);
  EXPECT_GE(task["prefs"].value("CoinNum", 0), 10 + 25) << "the coins picked up and the task's pay";
  EXPECT_EQ(task["prefs"].value("NowTask", 0), 2) << "the next task is under way";

  // Thrill: the deer's attacks break a tree and a building.
  std::string attacks = std::string(kStartFromTitle) + "move \"" + kBody + "\" 13 0.2 -14.4\nwait 1.5\n";
  for (int i = 0; i < 3; ++i) attacks += "key E tap\nwait 0.5\n";
  attacks += "move \"" + std::string(kBody) + "\" 49 0.2 2.8\nwait 1.5\n";
  for (int i = 0; i < 7; ++i) attacks += "key E tap\nwait 0.4\n";
  json wrecked = Step("thrill", attacks);
  EXPECT_GT(Thrill(wrecked), 0) << "breaking things thrills";
  EXPECT_GE(wrecked["prefs"].value("TaskTreeNum", 0), 1) << "the tree task counts";

  // A purchase: fifteen more coins, and the pistol from the weapon shop for fifty.
  std::string rich = (folder / "rich.json").string();
  json bought =
      Step("purchase", kStartFromTitle + WalkOnto(lying, 10, 15) + "wait 1\ndump " + rich +
                           "\nclick \"Keyboard/Weapon\"\nwait 0.5\nclick \"WeaponShop/bg/Gun5/Gold\"\n"
                           "wait 0.5\nclick \"WeaponShop/bg/CloseBtn\"\nwait 0.5\n");
  int coinsBefore = json::parse(std::ifstream(rich), nullptr, false)["prefs"].value("CoinNum", 0);
  EXPECT_GE(coinsBefore, 50);
  EXPECT_EQ(bought["prefs"].value("CoinNum", 0), coinsBefore - 50) << "the pistol costs fifty";
  const json* pistol = Object(bought, "Weapon Rack/DesertEagle");
  ASSERT_TRUE(pistol);
  EXPECT_TRUE((*pistol)["active"]) << "the pistol is handed over";
  EXPECT_EQ(bought["timeScale"], 1.0) << "closing the shop resumes the game";

  // The disaster level by destruction: every building of the city, each walk shortened to its front,
  // kicked until it falls; Jump first gets the deer up should a blow have knocked it over. Then the
  // deer stands in the plaza among the level's wave until it is knocked out, and the revive panel's
  // video brings it back in the same city.
  TimedScript riot;
  riot.Add(kStartFromTitle, 3.5f);
  int buildings = 0;
  for (const json& object : city["objects"]) {
    if (object["tag"] != "Building" || !object["active"]) continue;
    const json& at = object["position"];
    const float depth = object["components"]["BoxCollider"]["size"][2];
    riot.Add("key Space tap\n").Wait(0.8f);
    riot.Add("move \"" + std::string(kBody) + "\" " + std::to_string(at[0].get<float>()) + " " +
             std::to_string(at[1].get<float>() + 0.2f) + " " +
             std::to_string(at[2].get<float>() - depth / 2 - 1.2f) + "\n");
    riot.Wait(0.3f);
    for (int i = 0; i < 7; ++i) riot.Add("key E tap\n").Wait(0.4f);
    ++buildings;
  }
  EXPECT_GE(buildings, 80);
  riot.Add("dump " + (folder / "riot.json").string() + "\nmove \"" + kBody + "\" 0 0.2 -10\n");
  for (int i = 0; i < 12; ++i)
    riot.Wait(5).Add("dump " + (folder / ("down" + std::to_string(i) + ".json")).string() + "\n");
  riot.Add("click \"Cover/Watch\"\n").Wait(DesktopAds::kVideoSeconds + 1);
  ASSERT_LT(riot.Clock(), 2 * TimedScript::kShopEvery)
      << "the knock-out comes before the shop's second opening";
  json revived = Step("riot", riot.Text());
  json rioted = json::parse(std::ifstream(folder / "riot.json"), nullptr, false);
  EXPECT_EQ(Level(rioted), "B") << "wrecking the buildings alone brings level B";
  EXPECT_GT(Thrill(rioted), 180);
  int down = -1;
  for (int i = 0; i < 12 && down < 0; ++i) {
    json still = json::parse(std::ifstream(folder / ("down" + std::to_string(i) + ".json")), nullptr, false);
    if (DeerHP(still) <= 0) down = i;
    if (down >= 0) {
      EXPECT_TRUE(Active(still, "HUD/Keyboard/Cover")) << "the revive panel";
      EXPECT_EQ(still["timeScale"], 0.0);
    }
  }
  ASSERT_GE(down, 0) << "the level's wave knocks the deer out";
  EXPECT_EQ(revived["scene"], "Main") << "revived in the same city";
  EXPECT_FLOAT_EQ(DeerHP(revived), 100);
  EXPECT_FALSE(Active(revived, "HUD/Keyboard/Cover"));
  EXPECT_EQ(revived["timeScale"], 1.0);
  EXPECT_EQ(Level(revived), "B");

  // A restart: no consent again, the title leads to the city, and coins and task progress are kept.
  json again = Step("restart", kStartFromTitle);
  EXPECT_EQ(again["scene"], "Main");
  EXPECT_EQ(again["prefs"]["Privacy"], "Agreement");
  EXPECT_EQ(again["prefs"].value("CoinNum", 0), revived["prefs"].value("CoinNum", 0));
  EXPECT_EQ(again["prefs"].value("NowTask", 0), revived["prefs"].value("NowTask", 0));
  EXPECT_EQ(again["prefs"].value("TaskTreeNum", 0), revived["prefs"].value("TaskTreeNum", 0));
  EXPECT_EQ(Level(again), "E") << "the level lives only as long as the scene";
}

}  // namespace
}  // namespace stagor::testing
