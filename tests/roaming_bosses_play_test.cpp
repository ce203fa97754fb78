// The roaming bosses fought through the game's own script driver in their yards: a rifle picked up at the
// start, real shots, and a player who keeps out of reach between bursts wins; one who stands still dies.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kBody = "Player/Stagor Root/CharacterController";

class RoamingBossPlay : public ScenePlay {
 protected:
  explicit RoamingBossPlay(const char* yard) : ScenePlay(yard) {}

  static std::string MovePlayer(float x, float z) {
    return "move \"" + std::string(kBody) + "\" " + std::to_string(x) + " 0.2 " + std::to_string(z) + "\n";
  }
  /// Takes the rifle lying at the start and comes back to (x, z), facing north.
  static std::string TakeRifle(float x, float z) {
    return "wait 1\n" + MovePlayer(-4, -4.5f) + "wait 0.5\nkey F tap\nwait 0.3\n" + MovePlayer(x, z) +
           "wait 0.3\n";
  }
  static const json& Components(const json& dump, const std::string& type) {
    for (const json& object : dump["objects"])
      if (object["components"].contains(type)) return object["components"];
    static const json none = json::object();
    return none;
  }
  static const json* Carrying(const json& dump, const std::string& type) {
    for (const json& object : dump["objects"])
      if (object["components"].contains(type)) return &object;
    return nullptr;
  }
  static float DeerHP(const json& dump) { return Components(dump, "DStatus")["DStatus"]["DeerHP"]; }
  /// Dumps every `every` seconds, `count` times, as still0.json, still1.json...
  static std::string DumpEvery(float every, int count) {
    std::string script;
    for (int i = 0; i < count; ++i)
      script += "wait " + std::to_string(every) + "\ndump %/still" + std::to_string(i) + ".json\n";
    return script;
  }
  /// The least HP the deer had in those dumps.
  float LowestHP(int count) {
    float lowest = 1e9f;
    for (int i = 0; i < count; ++i)
      lowest = std::min(lowest, DeerHP(Dump("still" + std::to_string(i) + ".json")));
    return lowest;
  }
};

struct RobotPlay : RoamingBossPlay {
  RobotPlay() : RoamingBossPlay("Robot Yard") {}
};

TEST_F(RobotPlay, RifleBurstsFromOutOfReachBringItDownAndItWaitsAtItsReturn) {
  // Each burst lasts while the robot walks in; then the player is out of reach again (the robot is put
  // back where it came from, as a player running off would leave it).
  std::string script = TakeRifle(0, -10) + "key E down\n";
  for (int i = 0; i < 18; ++i)
    script +=
        "wait 4.5\ndump %/burst" + std::to_string(i) + ".json\nmove \"Roaming Bosses/Robot\" 0 0.15 35\n";
  script += "key E up\ndump %/after.json\n";
  ASSERT_EQ(Play(script), 0);
  json after = Dump("after.json");
  EXPECT_EQ(after["prefs"]["TaskGaoDaTime"], 1);
  EXPECT_EQ(after["prefs"]["TaskGaoDa"], 1) << "the kill counts for its task";
  EXPECT_GT(DeerHP(after), 0);
  const json* robot = Carrying(after, "FreeBossMangger");
  ASSERT_NE(robot, nullptr);
  EXPECT_FALSE(bool((*robot)["active"]));
  EXPECT_EQ((*robot)["components"]["EnemyController"]["HP"], 100);
  int died = -1;
  for (int i = 0; i < 18 && died < 0; ++i)
    if (!bool((*Carrying(Dump("burst" + std::to_string(i) + ".json"), "FreeBossMangger"))["active"]))
      died = i;
  ASSERT_GE(died, 0);
  json fallen = Dump("burst" + std::to_string(died) + ".json");
  EXPECT_NEAR(float((*Carrying(fallen, "FreeBossMangger"))["position"][2]), 60, 0.01f)
      << "at its return point";
}

TEST_F(RobotPlay, APlayerWhoStandsStillIsBeatenDown) {
  ASSERT_EQ(Play(DumpEvery(2, 12)), 0);
  EXPECT_LE(LowestHP(12), 0);
}

struct SnakePlay : RoamingBossPlay {
  SnakePlay() : RoamingBossPlay("Snake Yard") {}
};

TEST_F(SnakePlay, ShotItWakesItsBeamsStopAtTheWallAndBurstsBetweenCoverWinTheFight) {
  // Out in the open for a burst, then behind the wall while the beams trail after.
  std::string script = TakeRifle(22, 0);
  for (int i = 0; i < 18; ++i)
    script += MovePlayer(22, 0) + "key E down\nwait 2\nkey E up\n" + MovePlayer(14, 10) + "wait 2.5\n" +
              (i == 1 ? "dump %/cover.json\n" : "");
  script += "dump %/after.json\n";
  ASSERT_EQ(Play(script), 0);
  json cover = Dump("cover.json");
  EXPECT_EQ(cover["prefs"]["TaskDaSheTime"], 1) << "its first wound enters its task";
  int beams = 0;
  for (const json& object : cover["objects"])
    if (object["components"].contains("VeskBeam")) {
      ++beams;
      float reach = float(object["components"]["VeskBeam"]["NowLength"]) * 60;
      EXPECT_LT(reach, 26) << "behind cover the beam ends at the wall";
    }
  EXPECT_EQ(beams, 2);
  json after = Dump("after.json");
  const json* snake = Carrying(after, "SnakeControl");
  ASSERT_NE(snake, nullptr);
  EXPECT_FALSE(bool((*snake)["active"])) << "spent, it is gone";
  EXPECT_GT(DeerHP(after), 0);
}

TEST_F(SnakePlay, APlayerWhoStandsStillInItsBeamsBurns) {
  ASSERT_EQ(Play(TakeRifle(22, 0) + "key E down\nwait 0.5\nkey E up\n" + DumpEvery(1.5f, 8)), 0);
  EXPECT_LE(LowestHP(8), 0);
}

struct SheepPlay : RoamingBossPlay {
  SheepPlay() : RoamingBossPlay("Sheep Yard") {}
};

TEST_F(SheepPlay, ItsMissilesHangThenHomeAndBurstsWithSidestepsWinTheFight) {
  // Fires at it from the middle, and steps well aside now and then so that the missiles have to turn.
  std::string script = TakeRifle(0, -10) + DumpEvery(0.3f, 10) + "key E down\n";
  // Knocked flat by a blast, the deer gets up and fires again; now and then it is healed: where the
  // missiles' wobble lands follows the run's random draws, and a close blast or two can otherwise end a
  // fight that the sidesteps win.
  for (int i = 0; i < 18; ++i)
    script += "wait 2.8\n" + MovePlayer(i % 2 ? 12 : -12, -10) + "wait 1.2\n" + MovePlayer(0, -10) +
              "key Space tap\nkey E up\nkey E down\n" + (i % 6 == 5 ? "call DStatus.ChangeHP 100\n" : "");
  script += "key E up\ndump %/after.json\n";
  ASSERT_EQ(Play(script), 0);
  int hanging = 0, flying = 0;
  for (int i = 0; i < 10; ++i) {
    json still = Dump("still" + std::to_string(i) + ".json");
    for (const json& object : still["objects"])
      if (object["components"].contains("SheepMissile"))
        ++(bool(object["components"]["SheepMissile"]["IsActive"]) ? flying : hanging);
  }
  EXPECT_GT(hanging, 0) << "made over its arms, not yet launched";
  EXPECT_GT(flying, 0) << "then launched together";
  json after = Dump("after.json");
  EXPECT_GT(DeerHP(after), 0);
  EXPECT_EQ(Carrying(after, "SheepMuscle"), nullptr) << "beaten, it is gone";
  EXPECT_NE(Object(after, "Spawn Folders/DiedBodies/Muscle Sheep Body"), nullptr)
      << "and its body lies there";
}

TEST_F(SheepPlay, APlayerWhoStandsStillIsBlownUp) {
  ASSERT_EQ(Play(DumpEvery(2, 20)), 0);
  EXPECT_LE(LowestHP(20), 0);
}

struct MonkeyPlay : RoamingBossPlay {
  MonkeyPlay() : RoamingBossPlay("Monkey Yard") {}
};

TEST_F(MonkeyPlay, RifleBurstsFromOutOfReachBringItDownAndItWaitsAtItsReturn) {
  std::string script = TakeRifle(0, -10) + "key E down\n";
  for (int i = 0; i < 16; ++i) script += "wait 4\nmove \"Roaming Bosses/BigSaru\" 0 0.15 30\n";
  script += "key E up\ndump %/after.json\n";
  ASSERT_EQ(Play(script), 0);
  json after = Dump("after.json");
  EXPECT_EQ(after["prefs"]["TaskHouGe"], 1);
  const json* monkey = Carrying(after, "BigSaruControl");
  ASSERT_NE(monkey, nullptr);
  EXPECT_FALSE(bool((*monkey)["active"]));
  EXPECT_GT(DeerHP(after), 0);
}

TEST_F(MonkeyPlay, APlayerWhoStandsStillIsSpatDown) {
  ASSERT_EQ(Play(DumpEvery(2, 14)), 0);
  EXPECT_LE(LowestHP(14), 0);
}

// In the present city itself: the robot, called in at once (the 400 s waits before each boss are the
// unit tests'), falls to rifle bursts; the monkey, called in after it, walks up to the deer and fights.
class CityBossesPlay : public RoamingBossPlay {
 protected:
  CityBossesPlay() : RoamingBossPlay("City") {}

  static const json* Boss(const json& dump, const char* name) {
    return Object(dump, std::string("Roaming Bosses/") + name);
  }
};

TEST_F(CityBossesPlay, TheRobotCalledInIsShotDownAndTheMonkeyCalledInAfterItFights) {
  constexpr int kBursts = 26;
  // The shop stays away for the whole run, so that nothing pauses it.
  std::string script = "call ButtonPanelManngers.PostponeShop 900\n" + TakeRifle(-4, -4.5f);
  script += "dump %/before.json\ncall EnemyManager.RoamingBossCome\nwait 0.5\n";
  // South of the fairground, facing it; the robot is put back now and then, as a player running off
  // would leave it, so that it walks into the bursts, and the deer, knocked off its spot by a blow, gets up
  // and comes back to shoot on.
  script += MovePlayer(0, -150);
  for (int i = 0; i < kBursts; ++i) {
    if (i == 8) script += "key E down\n";
    script +=
        "wait 4.5\ndump %/burst" + std::to_string(i) + ".json\nmove \"Roaming Bosses/Robot\" 0 0.15 -105\n";
    if (i >= 8) script += "key Space tap\nwait 0.3\n" + MovePlayer(0, -150) + "key E up\nkey E down\n";
  }
  script += "key E up\nwait 2\nkey Space tap\nwait 3\n";  // up from the robot's last blow
  script += "dump %/called.json\ncall EnemyManager.RoamingBossCome\n";
  for (int i = 0; i < 10; ++i) {
    script += "wait 8\ndump %/later" + std::to_string(i) + ".json\n";
    if (i == 7) script += "screenshot %/monkey.png\n";  // its spit landing on the deer
  }
  ASSERT_EQ(Play(script, "640x360"), 0);

  EXPECT_FALSE(bool(Boss(Dump("before.json"), "Robot")->at("active"))) << "it waits until it is called";
  int came = -1, died = -1;
  for (int i = 0; i < kBursts && died < 0; ++i) {
    const bool active = Boss(Dump("burst" + std::to_string(i) + ".json"), "Robot")->at("active");
    if (active && came < 0) came = i;
    if (!active && came >= 0) died = i;
  }
  ASSERT_EQ(came, 0) << "the robot came when called";
  ASSERT_GE(died, 0) << "and was shot down";
  // (Its task goes on the list only once the deer has come near it, and counts only when it is the first:
  // the unit tests of the tasks cover that; here the deer shoots from out of its reach.)
  EXPECT_GT(DeerHP(Dump("burst" + std::to_string(died) + ".json")), 0);

  json called = Dump("called.json");
  EXPECT_FALSE(bool(Boss(called, "BigSaru")->at("active"))) << "the monkey waits until it is called";
  // It walks up to the deer and spits at it.
  float lowest = DeerHP(called);
  std::string seen;
  for (int i = 0; i < 10; ++i) {
    json later = Dump("later" + std::to_string(i) + ".json");
    EXPECT_TRUE(bool(Boss(later, "BigSaru")->at("active"))) << "the monkey came at dump " << i;
    lowest = std::min(lowest, DeerHP(later));
    const json& at = Boss(later, "BigSaru")->at("position");
    seen += " " + std::to_string(int(DeerHP(later))) + "@" + std::to_string(int(at[0])) + "," +
            std::to_string(int(at[2]));
  }
  EXPECT_LT(lowest, DeerHP(called)) << "the monkey fights:" << seen;
}

}  // namespace
}  // namespace stagor::testing
