// The game played through from fresh profiles with real input on the shipped scenes. Each test is one
// profile, its steps runs of the game one after another on what the steps before left; set-up commands
// only shorten walks and waits. The three tests run side by side and together make the whole play:
// - the first: consent, the title, the city, the first task, thrill from destruction, a purchase, the
//   disaster level raised by wrecking the city, a death to the level's wave and a revive, and a restart
//   that keeps the progress;
// - the second: the city wrecked from E up to level A within one visit (the level lives with the scene),
//   and on the next visit the dog that level A has let through its gate, fought with the pistol and
//   beaten, with a knock-out and a revive on the way;
// - the third: the portal opened with both switches, the trip to the future city, the future wrecked
//   up to level A on a later visit, which opens the deer gate; on the next visit the gate leads to the
//   deer arena, where both deer are shot down with the arena's pistol, with two knock-outs and revives
//   on the way, and their fall leads back to the future city; and a restart that keeps what the game
//   saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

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
  json Step(const std::string& name, const std::string& script, const std::string& size = "640x360") {
    fs::path file = folder / (name + ".txt"), dump = folder / (name + ".json");
    std::ofstream(file) << script << "dump " << dump.string() << "\n";
    int status = RunProgram("stagor",
                            {"--headless", "--size", size, "--profile", (folder / "profile").string(),
                             "--script", file.string(), "--seed", "0"},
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
  static float EnemyHP(const json& dump, const std::string& path) {
    const json* enemy = Object(dump, path);
    return enemy ? enemy->at("components")["EnemyController"]["HP"].get<float>() : -1;
  }
  json Read(const std::string& name) { return json::parse(std::ifstream(folder / name), nullptr, false); }
  std::string Dump(const std::string& name) { return "dump " + (folder / name).string() + "\n"; }

  static std::string MoveTo(float x, float y, float z) {
    return "move \"" + std::string(kBody) + "\" " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(z) + "\n";
  }
  // A fresh profile through the consent and the title into the city; returns the city's first dump.
  json IntoTheCity() {
    json title = Step("consent", "wait 0.5\nclick \"Card/Accept\"\nwait 0.5\n");
    EXPECT_EQ(title["scene"], "Title");
    json city = Step("city", kStartFromTitle);
    EXPECT_EQ(city["scene"], "Main");
    return city;
  }
  // From the title into the city; the city's clock starts somewhere in these seconds, so they count as
  // no play.
  static TimedScript FromTheTitle() {
    TimedScript script;
    script.Paused(kStartFromTitle, 3.5f);
    return script;
  }

  // Kicks down every live destructible tagged `tag` in `dump` (the first `most` of them), each walk
  // shortened to a step before it (before the front of a building or a car). A tree breaks in two kicks,
  // a building in six and a car in three; those two get more, slower for a car, since a blow or the gait
  // can let one miss. Jump first gets the deer up should a blow have knocked it over.
  // With `healed`, the deer is healed after every eighth target: such a walk is about the wreck, and the
  // waves it raises would otherwise end it by chance on the way.
  static int Wreck(TimedScript& script, const json& dump, const std::string& tag, int most = 1000,
                   bool healed = false) {
    std::map<std::string, const json*> wheels;
    for (const json& object : dump["objects"]) {
      const std::string path = object["path"];
      if (path.ends_with("/Body/Wheel_FL") || path.ends_with("/Body/Wheel_BL"))
        wheels[path] = &object["position"];
    }
    int count = 0;
    for (const json& object : dump["objects"]) {
      if (count == most) break;
      if (object["tag"] != tag || !object["active"] || !object["components"].contains("ObjectHasHealthBar"))
        continue;
      const json& at = object["position"];
      std::vector<float> before{1.4f};
      float gap = 0.3f;
      int kicks = 2;
      if (tag != "Tree") {
        // Its depth along the walk: the box's own, or its width for a car parked across (its wheels say).
        // A building much wider than deep may stand turned; it is kicked from its wider front as well.
        const json& size = object["components"]["BoxCollider"]["size"];
        const float wide = size[0].get<float>() / 2 + 1.2f, deep = size[2].get<float>() / 2 + 1.2f;
        const std::string path = object["path"];
        const json *front = wheels[path + "/Body/Wheel_FL"], *back = wheels[path + "/Body/Wheel_BL"];
        if (front && back)
          before = {std::abs((*front)[0].get<float>() - (*back)[0].get<float>()) >
                            std::abs((*front)[2].get<float>() - (*back)[2].get<float>())
                        ? wide
                        : deep};
        else
          before = wide > deep + 0.5f ? std::vector<float>{deep, wide} : std::vector<float>{deep};
        kicks = tag == "Building" ? 7 : 6;
        gap = tag == "Building" ? 0.3f : 0.45f;
      }
      for (float step : before) {
        script.Add("key Space tap\n" + MoveTo(at[0], at[1].get<float>() + 0.2f, at[2].get<float>() - step));
        script.Wait(0.2f);
        for (int i = 0; i < kicks; ++i) script.Add("key E tap\n").Wait(gap);
      }
      if (++count % 8 == 0 && healed) script.Add("call DStatus.ChangeHP 100\n");
    }
    return count;
  }
  // Fire held while the view sweeps a little to each side and back, `rounds` times of `seconds` each.
  static void SweepFire(TimedScript& script, int rounds, int reach, float seconds) {
    const std::string right = std::to_string(640 + reach), left = std::to_string(640 - 2 * reach);
    for (int i = 0; i < rounds; ++i)
      script.Add("drag 640 400 " + right + " 400 " + std::to_string(seconds / 4) + "\ndrag 640 400 " + left +
                     " 400 " + std::to_string(seconds / 2) + "\ndrag 640 400 " + right + " 400 " +
                     std::to_string(seconds / 4) + "\n",
                 seconds + 3.f / 60);
  }
  // Stands `dumps` times two seconds, a dump named `name`0, `name`1... after each: a stand that ends
  // knocked out, at a moment not known beforehand.
  void StandUntilDown(TimedScript& script, const std::string& name, int dumps) {
    for (int i = 0; i < dumps; ++i) script.MaybePaused(2).Add(Dump(name + std::to_string(i) + ".json"));
  }
  // The first of `dumps` dumps named `name`0... in which the deer is knocked out, with the revive panel
  // up and the game paused; -1 if none.
  int KnockedOut(const std::string& name, int dumps) {
    for (int i = 0; i < dumps; ++i) {
      json still = Read(name + std::to_string(i) + ".json");
      if (DeerHP(still) > 0) continue;
      EXPECT_TRUE(Active(still, "HUD/Keyboard/Cover")) << "the revive panel";
      EXPECT_EQ(still["timeScale"], 0.0);
      return i;
    }
    return -1;
  }
  // The revive panel's video; it lets go of every key.
  static void Revive(TimedScript& script) {
    script.Paused("click \"Cover/Watch\"\n", 1)
        .Paused("wait " + std::to_string(DesktopAds::kVideoSeconds + 1) + "\n",
                DesktopAds::kVideoSeconds + 1);
  }
  // The trip from the present to the future: the toy dog shoved from behind onto its plate, the deer on
  // its own, the portal's zone and its button. The trip takes the travel's seconds with the game paused.
  static void ThroughThePortal(TimedScript& script, const std::string& dumpOpen = "") {
    script.Add(MoveTo(132, 0.3f, 101.3f)).Wait(0.5f).Hold("W").Wait(1.4f).Release().Wait(0.5f);
    script.Add(MoveTo(108, 0.3f, 109.2f)).Wait(1.5f).Add(dumpOpen);
    script.Add(MoveTo(120, 0.3f, 123)).Hold("W").Wait(0.5f).Release().Wait(0.5f);
    script.Paused("key F tap\n", 0).Paused("wait 10\n", 10).NewScene();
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
  // Consent: a fresh profile asks, and accepting leads to the title; the title's start button leads
  // through the login and the loading scene into the city.
  json city = IntoTheCity();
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

  // The disaster level by destruction: after a minute of looking round the quiet plaza, a hundred
  // buildings, trees and parked cars kicked until they fall (some 130 thrill, past B's 100 and short of
  // A's 160); the shop comes on the way and is closed. Then the deer stands in the plaza among the level's
  // wave until it is knocked out, and the revive panel's video brings it back in the same city.
  TimedScript riot = FromTheTitle();
  riot.Wait(60);
  EXPECT_EQ(Wreck(riot, city, "Building", 30), 30);
  EXPECT_EQ(Wreck(riot, city, "DeerAttacker", 10), 10);
  EXPECT_EQ(Wreck(riot, city, "Tree", 60), 60);
  riot.Add(Dump("riot.json") + MoveTo(0, 0.2f, -10));
  StandUntilDown(riot, "down", 30);
  Revive(riot);
  ASSERT_LT(riot.MostPlay(), riot.NextShop()) << "the shop cannot open again during the stand";
  json revived = Step("riot", riot.Text());
  json rioted = Read("riot.json");
  EXPECT_EQ(Level(rioted), "B") << "wrecking the buildings and the cars brings level B";
  EXPECT_GT(Thrill(rioted), 100);
  ASSERT_GE(KnockedOut("down", 30), 0) << "the level's wave knocks the deer out";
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

TEST_F(PlayThrough, TheCityWreckedUpToLevelALetsTheDogInWhichIsBeatenWithTheGunAndARevive) {
  json city = IntoTheCity();
  ASSERT_EQ(city["scene"], "Main");

  // Level A within one visit: every tree and every building kicked down, the trees first while the
  // waves are small, and then cars until the level is surely reached. The shop comes and is closed on
  // the way.
  TimedScript riot = FromTheTitle();
  const int wrecked = Wreck(riot, city, "Tree", 1000, true) + Wreck(riot, city, "Building", 1000, true) +
                      Wreck(riot, city, "DeerAttacker", 20, true);
  EXPECT_GE(wrecked, 270);
  EXPECT_GT(riot.Clock(), TimedScript::kShopEvery + TimedScript::kShopMargin) << "the shop is met";
  json top = Step("level_a", riot.Text());
  EXPECT_EQ(Level(top), "A");
  EXPECT_GE(Thrill(top), 160);
  const json* letter = Object(top, "HUD/ThirilLevel/Back/Letter");
  ASSERT_TRUE(letter);
  EXPECT_EQ(letter->at("components")["Text"]["text"], "A") << "the badge shows the level";
  EXPECT_EQ(top["timeScale"], 1.0) << "the shop was closed, and the deer stands";

  // The next visit starts at E again, but the dog's gate remembers level A: the pistol from the plaza,
  // a walk through the gate, and the dog comes (its entrance slows the moment).
  constexpr const char* kDog = "Boss Dog Arena/Boss Dog";
  TimedScript dog = FromTheTitle();
  dog.Add(MoveTo(4, 0.2f, -4.5f)).Wait(0.5f).Add("key F tap\n").Wait(0.5f);
  dog.Add(MoveTo(0, 0.5f, 160)).Hold("W").Wait(1.2f).Release().MaybePaused(2).Add(Dump("came.json"));
  // Each paw holds a car: a broken car raises the paw's switch, and standing on it tears the paw off.
  // The right car is shot from in front of it; standing on there, the deer is punched down, and the
  // revive panel's video brings it back for its switch and the left car.
  dog.Add(MoveTo(-2.4f, 0.5f, 196)).Wait(0.4f).Add("drag 640 400 640 440 0.3\n", 0.35f).Wait(0.3f).Hold("E");
  SweepFire(dog, 10, 12, 2);
  dog.Release();
  StandUntilDown(dog, "down", 14);
  Revive(dog);
  dog.Add(Dump("car_r.json") + MoveTo(-13, 0.5f, 202)).Wait(2).Add(Dump("arm_r.json"));
  // The deer is healed on the way (a chance run of punches could otherwise end this life before the
  // left switch: the fight's random draws follow everything the city has made before it).
  dog.Add(MoveTo(2.4f, 0.5f, 196)).Wait(0.5f).Hold("E");
  SweepFire(dog, 8, 12, 2);
  dog.Add("call DStatus.ChangeHP 100\n");
  SweepFire(dog, 7, 12, 2);
  dog.Release().Add(Dump("car_l.json") + "call DStatus.ChangeHP 100\n");
  // The left switch, and the corgi's core.
  dog.Add(MoveTo(13, 0.5f, 202)).Wait(2).Add(Dump("arms.json") + MoveTo(0, 0.5f, 206)).Wait(3.5f);
  dog.Add("drag 640 400 640 460 0.4\n", 0.45f).Hold("E");
  SweepFire(dog, 10, 12, 2);
  dog.Release().Wait(2).Add("screenshot " + (folder / "dog_won.png").string() + "\n");
  ASSERT_LT(dog.MostPlay(), dog.NextShop()) << "the shop does not come in this fight";
  json won = Step("dog", dog.Text(), "1280x720");

  json came = Read("came.json");
  EXPECT_EQ(Level(came), "E");
  EXPECT_TRUE(Active(came, kDog)) << "the dog comes";
  EXPECT_TRUE(Active(came, "Boss Bars/Boss HP")) << "with its life bar";
  auto arm = [&](const char* name, const char* field) {
    json dump = Read(name);
    const json* boss = Object(dump, kDog);
    return boss ? boss->at("components")["BossDog"][field] : json();
  };
  EXPECT_EQ(arm("car_r.json", "ArmSTATE_R"), "CarBroken");
  EXPECT_EQ(arm("arm_r.json", "ArmSTATE_R"), "ArmBroken");
  EXPECT_EQ(arm("car_l.json", "ArmSTATE_L"), "CarBroken");
  EXPECT_GE(KnockedOut("down", 14), 0) << "the dog punches the deer down";
  EXPECT_EQ(Read("car_r.json")["timeScale"], 1.0) << "revived";
  EXPECT_EQ(arm("arms.json", "ArmSTATE_L"), "ArmBroken");
  EXPECT_TRUE(Active(Read("arms.json"), "Spawn Folders/Enemies/Small Dog")) << "the corgi jumps out";
  EXPECT_LE(EnemyHP(won, kDog), 0) << "the core shot ends the fight";
  EXPECT_FALSE(Active(won, "Boss Bars/Boss HP")) << "its life bar goes";
  // Its task is on the list, but counts only once the tasks before it are done.
  EXPECT_GT(won["prefs"].value("TaskKeJiNum", 0), won["prefs"].value("NowTask", 0));
  EXPECT_GT(DeerHP(won), 0);
}

TEST_F(PlayThrough, ThePortalTakesTheDeerToTheFutureCityWhichItWrecksAndARestartKeepsTheTrip) {
  json city = IntoTheCity();
  ASSERT_EQ(city["scene"], "Main");

  // The portal: the toy dog shoved onto its plate and the deer on its own open it, and its zone's
  // button takes the trip.
  TimedScript trip = FromTheTitle();
  ThroughThePortal(trip, Dump("open.json"));
  trip.Wait(1);
  json future = Step("portal", trip.Text());
  json open = Read("open.json");
  EXPECT_TRUE(Active(open, "Portal Yard/Portal")) << "both switches open the portal";
  ASSERT_EQ(future["scene"], "City Future");
  EXPECT_EQ(Level(future), "E");
  EXPECT_FALSE(Active(future, "Boss Deer Gate/Open")) << "the way to the deer stays shut before level A";
  EXPECT_TRUE(Active(future, "Boss Deer Gate/Holo"));

  // The next visit goes to the present again and through the portal; there the future is wrecked:
  // every building while its waves are small, every tree and every parked car. The shop comes twice
  // and is closed. Level A comes after about three quarters of it, and opens the deer gate.
  TimedScript riot = FromTheTitle();
  ThroughThePortal(riot);
  int wrecked = 0;
  for (const char* tag : {"Building", "Tree", "DeerAttacker", "AttackOfEnemy"})
    wrecked += Wreck(riot, future, tag, 1000, true);
  EXPECT_GE(wrecked, 290);
  EXPECT_GT(riot.LeastPlay(), 2 * TimedScript::kShopEvery) << "the shop is met twice";
  json wreck = Step("future_riot", riot.Text());
  EXPECT_EQ(wreck["scene"], "City Future");
  EXPECT_EQ(Level(wreck), "A");
  EXPECT_GE(Thrill(wreck), 300);
  EXPECT_TRUE(Active(wreck, "Boss Deer Gate/Open")) << "level A opens the deer gate";
  EXPECT_EQ(wreck["timeScale"], 1.0) << "the shop was closed, and the deer stands";
  EXPECT_GT(DeerHP(wreck), 0);

  // The next visit: through the portal to the future again, whose gate stays open, and through the gate
  // into the arena, where the plaza's pistol lies. Each of three lives fires at the deer and then stands
  // until knocked out (so that the fight is not won before the revive), and the revive panel's video
  // brings it back: the first at the first deer, whose half life brings the second; the second finishes
  // the first and faces the second squarely; the third wears the second down. The fourth fires until
  // both are down and the way leads back to the future city.
  TimedScript fight = FromTheTitle();
  ThroughThePortal(fight);
  fight.Wait(1).Add(Dump("gate.json") + MoveTo(0, 0.3f, 162)).Hold("W").Wait(0.8f).Release().Wait(0.3f);
  fight.Paused("key F tap\n", 0).Paused("wait 10\n", 10).NewScene().Wait(1).PostponeShop(60);
  fight.Add(MoveTo(4, 0.2f, -4.5f)).Wait(0.5f).Add("key F tap\n").Wait(0.5f).Add(Dump("arena.json"));
  fight.Add(MoveTo(0, 0.2f, 8)).Wait(1).Add("drag 640 400 640 386 0.3\n", 0.35f).Wait(1).Hold("E");
  // Seconds each life stands; the third stands longer, since the second deer alone shoots slower.
  constexpr int kStand = 14, kLastStand = 20;
  auto lifeEnds = [&](int rounds, const std::string& name, int stand) {
    SweepFire(fight, rounds, 20, 4.8f);
    fight.Release();
    StandUntilDown(fight, name, stand);
    Revive(fight);
    fight.Hold("E");
  };
  lifeEnds(6, "down_a", kStand);
  SweepFire(fight, 3, 20, 4.8f);
  fight.Add(Dump("second.json") + MoveTo(-1.3f, 0.2f, 7));
  lifeEnds(2, "down_b", kStand);
  lifeEnds(2, "down_c", kLastStand);
  ASSERT_LT(fight.MostPlay(), fight.NextShop()) << "the shop does not come in this fight";
  constexpr int kLastRounds = 10;
  // Halfway it is healed: the second deer's aim follows the run's random draws, and a chance run of hits
  // could end this life a few rounds before the deer falls.
  for (int i = 0; i < kLastRounds; ++i) {
    if (i == 3) fight.Add("call DStatus.ChangeHP 100\n");
    SweepFire(fight, 1, 20, 4.8f);
    fight.Add(Dump("last" + std::to_string(i) + ".json"));
  }
  fight.Release().Wait(1);
  ASSERT_LT(fight.MostPlay(), fight.NextShop());
  json back = Step("deer", fight.Text(), "1280x720");

  json gate = Read("gate.json");
  EXPECT_EQ(gate["scene"], "City Future");
  EXPECT_EQ(Level(gate), "E") << "a new visit starts at E";
  EXPECT_TRUE(Active(gate, "Boss Deer Gate/Open")) << "the gate remembers level A";
  json arena = Read("arena.json");
  EXPECT_EQ(arena["scene"], "City Future BossDeer");
  EXPECT_TRUE(Active(arena, "Future Deer 1"));
  EXPECT_FALSE(Active(arena, "Future Deer 2")) << "the second comes later";
  for (const char* life : {"down_a", "down_b"})
    EXPECT_GE(KnockedOut(life, kStand), 0) << life << ": the deer shoot the deer down";
  EXPECT_GE(KnockedOut("down_c", kLastStand), 0) << "down_c: the deer shoots the deer down";
  json second = Read("second.json");
  EXPECT_EQ(second["scene"], "City Future BossDeer") << "revived in the arena";
  EXPECT_TRUE(Active(second, "Future Deer 2")) << "the first deer's half life brought the second";
  EXPECT_LE(EnemyHP(second, "Future Deer 1"), 0) << "the first deer is down";
  EXPECT_GT(EnemyHP(second, "Future Deer 2"), 0);
  // The last dump in the arena, and the first after it back in the future city.
  int last = -1;
  for (int i = 0; i < kLastRounds && Read("last" + std::to_string(i) + ".json")["scene"] != "City Future";
       ++i)
    last = i;
  ASSERT_GE(last, 0) << "still in the arena after the revive";
  ASSERT_LT(last, kLastRounds - 1) << "the fight is won";
  json fought = Read("last" + std::to_string(last) + ".json");
  EXPECT_LE(EnemyHP(fought, "Future Deer 1"), 0);
  EXPECT_LT(EnemyHP(fought, "Future Deer 2"), EnemyHP(second, "Future Deer 2")) << "the second is hit";
  EXPECT_EQ(back["scene"], "City Future") << "both deer down lead back to the future city";
  EXPECT_GT(DeerHP(back), 0);
  EXPECT_EQ(back["timeScale"], 1.0);

  // A restart: the title leads into the present city, and what the game saves is kept.
  json again = Step("restart", kStartFromTitle);
  EXPECT_EQ(again["scene"], "Main");
  EXPECT_EQ(again["prefs"]["Privacy"], "Agreement");
  for (const char* key : {"CoinNum", "NowTask", "TaskTree", "TaskTreeNum", "TaskBuild", "TaskCar"})
    EXPECT_EQ(again["prefs"].value(key, 0), back["prefs"].value(key, 0)) << key;
  EXPECT_GT(again["prefs"].value("TaskTree", 0) + again["prefs"].value("TaskBuild", 0), 0) << "tasks went on";
  json save = json::parse(std::ifstream(folder / "profile" / "save.json"), nullptr, false);
  EXPECT_EQ(save["values"].value("TimeTraveled", false), true) << "the trip is remembered";
  EXPECT_EQ(save["values"].value("ReachedLV_A_Future", false), true) << "and the future's level A";
}

}  // namespace
}  // namespace stagor::testing
