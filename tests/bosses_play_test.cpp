// The dog and the future deer fought in their shipped scenes through the game's own script driver, won
// by aimed pistol fire: the dog's gate cautions before level A and lets the dog in after it, each broken
// car raises a switch that tears its arm off, and the last-phase corgi's core ends the fight for its
// task; the first deer at half its life brings the second, and both down takes the player back to the
// future city. A player who only stands there loses.
//
// The scripts keep the player's life topped up (a set-up call) so that the aim stays on the target; the
// stand-still runs show what the bosses do to a player left alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kBody = "Player/Stagor Root/CharacterController";
constexpr const char* kSize = "1280x720";

std::string MoveTo(float x, float y, float z) {
  return "move \"" + std::string(kBody) + "\" " + std::to_string(x) + " " + std::to_string(y) + " " +
         std::to_string(z) + "\n";
}

// Fire held while the view sweeps a little to each side, `rounds` times; the player's life is topped up
// after each sweep. The dog's sweep is narrow and quick (2 s), the deer's wider and slower (4.8 s).
std::string Sweep(int rounds, int reach, float seconds, int topUp) {
  std::string script;
  const std::string right = std::to_string(640 + reach), left = std::to_string(640 - 2 * reach);
  for (int i = 0; i < rounds; ++i)
    script += "drag 640 400 " + right + " 400 " + std::to_string(seconds / 4) + "\ndrag 640 400 " + left +
              " 400 " + std::to_string(seconds / 2) + "\ndrag 640 400 " + right + " 400 " +
              std::to_string(seconds / 4) + "\ncall DStatus.ChangeHP " + std::to_string(topUp) + "\n";
  return script;
}
std::string SweepFire(int rounds) { return Sweep(rounds, 12, 2, 15); }
std::string WideSweepFire(int rounds) { return Sweep(rounds, 20, 4.8f, 20); }

// The pistol from the plaza.
std::string TakePistol() { return MoveTo(4, 0.2f, -4.5f) + "wait 0.5\nkey F tap\nwait 0.5\n"; }

float Number(const json* object, const char* component, const char* field) {
  return object ? float(object->at("components")[component][field]) : -1;
}

class DogPlay : public ScenePlay {
 protected:
  DogPlay() : ScenePlay("City") {}
  static constexpr const char* kDog = "Boss Dog Arena/Boss Dog";
  static std::string Arm(const json& dump, const char* field) {
    return Object(dump, kDog)->at("components")["BossDog"][field];
  }
};

TEST_F(DogPlay, TheGateCautionsThenTheCarsSwitchesAndCoreWinTheFightForItsTask) {
  std::string script = "wait 1\n" + MoveTo(0, 0.5f, 166) + "wait 0.5\ndump %/early.json\n" +
                       MoveTo(0, 0.5f, 150) + "call ThrillManager.AddThrill 900\nwait 3\n" + TakePistol() +
                       MoveTo(0, 0.5f, 166) + "wait 2\ndump %/came.json\n";
  // The right car, from in front of it; then its switch.
  script += MoveTo(-2.4f, 0.5f, 196) + "wait 0.4\ndrag 640 400 640 440 0.3\nwait 0.3\nkey E down\n" +
            SweepFire(10) + "key E up\ndump %/car_r.json\n" + MoveTo(-13, 0.5f, 202) +
            "wait 2\ndump %/arm_r.json\n";
  // The left car and its switch.
  script += MoveTo(2.4f, 0.5f, 196) + "wait 0.5\nkey E down\n" + SweepFire(15) + "key E up\n" +
            MoveTo(13, 0.5f, 202) + "wait 2\ndump %/arms.json\n";
  // The corgi's core.
  script += MoveTo(0, 0.5f, 206) + "wait 3.5\ndrag 640 400 640 460 0.4\nkey E down\n" + SweepFire(10) +
            "key E up\nwait 2\ndump %/won.json\n";
  ASSERT_EQ(Play(script, kSize), 0);

  json early = Dump("early.json");
  EXPECT_TRUE(bool(Object(early, "HUD/CautionZone_Dog")->at("active")));
  EXPECT_FALSE(bool(Object(early, kDog)->at("active")));

  json came = Dump("came.json");
  EXPECT_TRUE(bool(Object(came, kDog)->at("active")));
  EXPECT_EQ(came["prefs"]["LV"], 1);
  EXPECT_TRUE(bool(Object(came, "Boss Bars/Boss HP")->at("active")));

  json carR = Dump("car_r.json");
  EXPECT_EQ(Arm(carR, "ArmSTATE_R"), "CarBroken");
  EXPECT_FLOAT_EQ(Number(Object(carR, kDog), "EnemyController", "HP"), 80);  // the car's allowance of 20
  json armR = Dump("arm_r.json");
  EXPECT_EQ(Arm(armR, "ArmSTATE_R"), "ArmBroken");
  EXPECT_FALSE(bool(Object(armR, "Boss Dog Arena/Boss Dog/Root/Hips/Chest/Shoulder.R")->at("active")));

  json arms = Dump("arms.json");
  EXPECT_EQ(Arm(arms, "ArmSTATE_L"), "ArmBroken");
  EXPECT_FALSE(bool(Object(arms, "Boss Dog Arena/Boss Dog/Root/Hips/Chest/Head")->at("active")));
  EXPECT_TRUE(bool(Object(arms, "Spawn Folders/Enemies/Small Dog")->at("active")));

  json won = Dump("won.json");
  EXPECT_LE(Number(Object(won, kDog), "EnemyController", "HP"), 0);
  EXPECT_EQ(won["prefs"]["TaskKeJi"], 1);
}

TEST_F(DogPlay, APlayerWhoStandsBeforeTheDogIsPunchedDown) {
  std::string script = "wait 1\ncall ThrillManager.AddThrill 900\nwait 3\n" + MoveTo(0, 0.5f, 166) +
                       "wait 2\n" + MoveTo(0, 0.5f, 196);
  for (int i = 0; i < 12; ++i) script += "wait 5\ndump %/still" + std::to_string(i) + ".json\n";
  ASSERT_EQ(Play(script), 0);
  bool died = false;
  for (int i = 0; i < 12 && !died; ++i) {
    json still = Dump("still" + std::to_string(i) + ".json");
    // Dead, or already back at the start of a fresh city.
    died =
        Number(Object(still, "Player"), "DStatus", "DeerHP") <= 0 || !bool(Object(still, kDog)->at("active"));
  }
  EXPECT_TRUE(died);
}

class DeerPlay : public ScenePlay {
 protected:
  DeerPlay() : ScenePlay("City Future BossDeer") {}
  static float DeerHP(const json& dump, const char* deer) {
    return Number(Object(dump, deer), "EnemyController", "HP");
  }
};

TEST_F(DeerPlay, TheFirstDeerAtHalfLifeBringsTheSecondAndBothDownReturnToTheFutureCity) {
  std::string script = "wait 1\n" + TakePistol() + MoveTo(0, 0.2f, 8) +
                       "wait 1\ndrag 640 400 640 386 0.3\nwait 1\nkey E down\n";
  for (int round = 0; round < 16; ++round) {
    script += WideSweepFire(1) + "dump %/round" + std::to_string(round) + ".json\n";
    // By now the second deer has come to stand beside the first one's body: face it squarely.
    if (round == 6) script += MoveTo(-1.3f, 0.2f, 7);
  }
  ASSERT_EQ(Play(script, kSize), 0);

  json one = Dump("round0.json");
  EXPECT_LT(DeerHP(one, "Future Deer 1"), 100);
  EXPECT_FALSE(bool(Object(one, "Future Deer 2")->at("active")));
  json two = Dump("round3.json");
  EXPECT_TRUE(bool(Object(two, "Future Deer 2")->at("active")));
  EXPECT_TRUE(bool(Object(two, "Deer Bars/Deer 2")->at("active")));
  EXPECT_LE(DeerHP(two, "Future Deer 1"), 50);

  json end = Dump("round15.json");
  EXPECT_EQ(end["scene"], "City Future");
}

TEST_F(DeerPlay, ADodgeDropsTheDeersGunOnceBeforeTheDodgeEnds) {
  ASSERT_EQ(Play("wait 3\ndump %/before.json\ncall BossDeer.Dodge\nwait 1.2\ndump %/after.json\n"
                 "call BossDeer.Dodge\nwait 1.2\ndump %/again.json\n"),
            0);
  auto guns = [](const json& dump) {
    int count = 0;
    for (const json& object : dump["objects"]) count += object["path"] == "Pickup DesertEagle";
    return count;
  };
  json before = Dump("before.json"), after = Dump("after.json"), again = Dump("again.json");
  EXPECT_TRUE(bool(Object(before, "Future Deer 1/Body")->at("components")["BossDeer"]["isFirstDropGun"]));
  EXPECT_FALSE(bool(Object(after, "Future Deer 1/Body")->at("components")["BossDeer"]["isFirstDropGun"]));
  EXPECT_EQ(guns(after), guns(before) + 1)
      << "the dodge's drop event lies inside the time the state plays it";
  EXPECT_EQ(guns(again), guns(after)) << "the gun is dropped once";
}

TEST_F(DeerPlay, APlayerWhoStandsBeforeTheDeerIsShotDown) {
  std::string script = "wait 1\n" + MoveTo(0, 0.2f, 8);
  for (int i = 0; i < 14; ++i) script += "wait 5\ndump %/still" + std::to_string(i) + ".json\n";
  ASSERT_EQ(Play(script), 0);
  float last = 100;
  for (int i = 0; i < 14 && last > 0; ++i) {
    const float hp =
        Number(Object(Dump("still" + std::to_string(i) + ".json"), "Player"), "DStatus", "DeerHP");
    EXPECT_LE(hp, last);
    last = hp;
  }
  EXPECT_LE(last, 0);
}

}  // namespace
}  // namespace stagor::testing
