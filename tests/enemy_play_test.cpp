// The enemies played in the shipped city: reaching level D brings six officers in from the roads, one
// per frame, who find their way to the deer and shoot it; the TV man knocked down gets up again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

// Runs scripted sessions of a whole scene and judges them from JSON dumps that the script writes
// at chosen moments. Each test hands one script to Play and asserts that it returned 0 before
// reading any dump, so a failed run ends the test there. The checks then look objects up by path
// and compare their component values, within one dump or between two. The timing lives in the
// script's waits, so moving a wait changes which moment a check sees.
class EnemyPlay : public ScenePlay {
 protected:
  EnemyPlay() : ScenePlay("Main") {}

  // The pointers lead into dump, which must outlive the result. The path prefix also matches
  // whatever hangs below an officer, so the EnemyController test is what makes each officer count
  // once.
  static std::vector<const json*> Wave(const json& dump) {
    std::vector<const json*> wave;
    for (const json& object : dump["objects"]) {
      const std::string path = object["path"];
      if (path.starts_with("Spawn Folders/Enemies/") && object["components"].contains("EnemyController"))
        wave.push_back(&object);
    }
    return wave;
  }
  // Distance on the ground plane: entries 0 and 2 are x and z, and height is left out, so (0, 5,
  // 0) and (3, 0, 4) are 5 apart.
  static float Flat(const json& a, const json& b) {
    return std::hypot(float(a[0]) - float(b[0]), float(a[2]) - float(b[2]));
  }
};

TEST_F(EnemyPlay, LevelDBringsSixOfficersWhoReachAndHurtTheDeerAndAKnockedDownEnemyGetsUp) {
  ASSERT_EQ(
      Play("wait 2\ncall ThrillManager.AddThrill 35\nwait 0.05\ndump %/early.json\nwait 19\n"
           "dump %/arrived.json\ncall TVMan.Tumble\nwait 0.5\ndump %/down.json\nwait 4\ndump %/up.json\n"),
      0);
  json early = Dump("early.json");
  EXPECT_LT(Wave(early).size(), 6u) << "one per frame";

  json arrived = Dump("arrived.json");
  const json* deer = Object(arrived, "Player/Stagor Root/CharacterController");
  ASSERT_NE(deer, nullptr);
  std::vector<const json*> wave = Wave(arrived);
  ASSERT_EQ(wave.size(), 6u);
  for (const json* officer : wave)
    EXPECT_LT(Flat(officer->at("position"), deer->at("position")), 16) << "came round the buildings";
  const json* manager = Object(arrived, "Enemy Manager");
  ASSERT_NE(manager, nullptr);
  // The manager's own count must agree with the six objects found in the folder.
  EXPECT_EQ(manager->at("components")["EnemyManager"]["EnemyCount"], 6);
  const json* player = Object(arrived, "Player");
  ASSERT_NE(player, nullptr);
  EXPECT_LT(float(player->at("components")["DStatus"]["DeerHP"]), 100) << "their shots hurt";
  EXPECT_FALSE(std::filesystem::exists(folder / "profile" / "navmesh"))
      << "they walk the mesh the build baked; the city baked none while it loaded";

  // A graph without a Ragdoll parameter reads as not limp. The check for true on down.json
  // therefore also proves that the parameter is there for up.json.
  auto ragdoll = [](const json& dump) {
    for (const json& parameter : Object(dump, "TV Man/Brain")->at("components")["StateGraph"]["parameters"])
      if (parameter["name"] == "Ragdoll") return float(parameter["value"]) > 0;
    return false;
  };
  EXPECT_TRUE(ragdoll(Dump("down.json")));
  EXPECT_FALSE(ragdoll(Dump("up.json")));
}

class LineupPlay : public ScenePlay {
 protected:
  LineupPlay() : ScenePlay("Enemy Lineup") {}
};

TEST_F(LineupPlay, AFelledEnemyIsTakenInTheHumanHandAndHangsThere) {
  const std::string deer = "move \"Player/Stagor Root/CharacterController\" ";
  std::string script = "wait 1.5\n";
  // Butt the zombie before the deer until it falls.
  for (int i = 0; i < 8; ++i)
    script += deer + "0.5 0 7.8\nwait 0.1\nkey E down\nwait 0.5\nkey E up\nwait 0.3\n";
  // The reach dump is taken before the key is tapped, so it shows what the sensor offers, and the
  // held dump shows what the hand made of it.
  script += "wait 1\n" + deer +
            "0.47 0 9.5\nwait 0.1\ndump %/reach.json\nkey \"Left Shift\" tap\nwait 1.5\n"
            "dump %/held.json\n";
  ASSERT_EQ(Play(script), 0);
  json reach = Dump("reach.json"), held = Dump("held.json");
  const char* sensor = "Player/Stagor Root/Deer Human/Grab Sensor";
  // The target is the hips inside the puppet, not the zombie's root, which is why the height is
  // later read from the hips too.
  EXPECT_EQ((*Object(reach, sensor))["components"]["DGrabChecker"]["CurrentTarget"], "Zombie/Puppet/Hips");
  EXPECT_TRUE((*Object(held, sensor))["components"]["DGrabChecker"]["isGrabing"]);
  EXPECT_TRUE((*Object(held, "Zombie"))["components"]["EnemyController"]["Grabbed"]);
  EXPECT_GT(float((*Object(held, "Zombie/Puppet/Hips"))["position"][1]), 0.6f) << "lifted off the ground";
}

TEST_F(LineupPlay, OneHumanSwingLandsOneHit) {
  // Turned human before the zombie, and held there for the punch.
  ASSERT_EQ(Play("wait 1.5\nmove \"Player/Stagor Root/CharacterController\" 0.5 0 8\nwait 0.2\n"
                 "key \"Left Shift\" tap\nwait 1\nmove \"Player/Stagor Root/Deer Human\" 0.5 0 8\nwait 0.3\n"
                 "dump %/before.json\nkey E tap\nwait 1.2\ndump %/after.json\n"),
            0);
  auto hp = [](const json& dump) {
    return float((*Object(dump, "Zombie"))["components"]["EnemyController"]["HP"]);
  };
  // The first dump follows the change to human form, so anything that change did to the zombie is
  // outside the difference.
  json before = Dump("before.json"), after = Dump("after.json");
  EXPECT_FLOAT_EQ(hp(before) - hp(after), 10) << "the punch's own damage, and nothing from the deer's volume";
}

}  // namespace
}  // namespace stagor::testing
