// The human form played through the game's own script driver in the yard's climbing corner: the grab of
// a form change, the hard landing, the roll, the catch of a ledge with the hands on its edge, the shimmy
// round an outer corner, the climb up, the ladder to the roof, a pause on the wall, and the deer in
// mid-hang.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kHuman = "Player/Stagor Root/Deer Human";
constexpr const char* kDeer = "Player/Stagor Root/CharacterController";
// The yard's wall: its south face at z = 8 from x = 8 to 14, its top 2.4 up.
constexpr float kWallFace = 8, kWallTop = 2.4f, kWallEast = 14;
// Put the deer before the wall (or anywhere), turn human, and let the form settle.
std::string HumanAt(float x, float z) {
  return "wait 2\nmove \"" + std::string(kDeer) + "\" " + std::to_string(x) + " 0 " + std::to_string(z) +
         "\nwait 1\nkey \"Left Shift\" tap\nwait 1.5\n";
}

class HumanPlay : public ScenePlay {
 protected:
  HumanPlay() : ScenePlay("PlayerTest") {}

  const json& Human(const json& dump) { return *Object(dump, kHuman); }
  const json& Part(const json& dump, const std::string& type) { return Human(dump)["components"][type]; }
  Vec3 Position(const json& dump, const char* path = kHuman) {
    const json& p = (*Object(dump, path))["position"];
    return {float(p[0]), float(p[1]), float(p[2])};
  }
  /// The object whose path ends so (the grab hand rides on a bone made at run time).
  static const json& Ending(const json& dump, const std::string& end) {
    for (const json& object : dump["objects"])
      if (std::string(object["path"]).ends_with(end)) return object;
    static const json none = json::object({{"components", json::object()}, {"position", {0, 0, 0}}});
    ADD_FAILURE() << "nothing ends with " << end;
    return none;
  }
  /// The ability that is running, or "" when none is.
  std::string ActiveAbility(const json& dump) {
    for (const auto& [type, fields] : Human(dump)["components"].items())
      if (fields.is_object() && fields.contains("Active") && fields["Active"] == true) return type;
    return "";
  }
};

TEST_F(HumanPlay, ChangingFormBesideACrateTakesItInTheHandAndChangingBackLetsItGo) {
  ASSERT_EQ(Play(HumanAt(1.5f, 1.5f) + "dump %/held.json\nwait 1\nkey R tap\nwait 1\ndump %/let_go.json\n"),
            0);
  json held = Dump("held.json"), letGo = Dump("let_go.json");
  const json& sensor = (*Object(held, std::string(kHuman) + "/Grab Sensor"))["components"]["DGrabChecker"];
  EXPECT_TRUE(sensor["isGrabing"]);
  EXPECT_TRUE(Ending(held, "/Hand.R/Grab Hand")["components"]["HingeJoint"]["enabled"]) << "on the hand";
  EXPECT_GT(Position(held, "Crate").y, 0.4f) << "the crate is lifted in the hand";

  EXPECT_FALSE(
      (*Object(letGo, std::string(kHuman) + "/Grab Sensor"))["components"]["DGrabChecker"]["isGrabing"]);
  EXPECT_FALSE(Ending(letGo, "/Grab Hand")["components"]["HingeJoint"]["enabled"]);
}

TEST_F(HumanPlay, ASixMetreFallLandsHardAndFire3RollsOnceOnAHalfCapsule) {
  ASSERT_EQ(Play(HumanAt(0, 0) +
                 // A held Fire3 rolls once: the latch wants a new press.
                 "key \"Left Ctrl\" down\nwait 0.15\ndump %/rolling.json\nwait 1.2\ndump %/held.json\n"
                 "key \"Left Ctrl\" up\n"
                 "move \"" +
                 std::string(kHuman) +
                 "\" 0 6 0\nwait 0.5\ndump %/falling.json\n"
                 "wait 0.35\ndump %/landed.json\nwait 1\ndump %/after.json\n"),
            0);
  json rolling = Dump("rolling.json"), held = Dump("held.json");
  EXPECT_EQ(ActiveAbility(rolling), "RollAbility");
  EXPECT_NEAR(float(Part(rolling, "CapsuleCollider")["height"]), 0.9f, 1e-3f);
  EXPECT_EQ(ActiveAbility(held), "Locomotion") << "no second roll while the button stays down";
  EXPECT_NEAR(float(Part(held, "CapsuleCollider")["height"]), 1.8f, 1e-3f);

  EXPECT_EQ(ActiveAbility(Dump("falling.json")), "FallAbility");
  json landed = Dump("landed.json");
  EXPECT_TRUE(Part(landed, "FallAbility")["isHardLand"]);
  EXPECT_EQ(Part(landed, "FallAbility")["m_CurrentStatePlaying"], "Air.Hard Landing");
  EXPECT_EQ(ActiveAbility(Dump("after.json")), "Locomotion");
}

TEST_F(HumanPlay, AJumpCatchesTheLedgeDShimmiesRoundTheOuterCornerAndWClimbsUp) {
  ASSERT_EQ(Play(HumanAt(12.5f, 6.6f) + "key Space tap\nwait 1.5\ndump %/hang.json\n" +
                 // Frames one after another, with and without a fixed step between them.
                 "wait 0.0167\ndump %/f1.json\nwait 0.0167\ndump %/f2.json\nwait 0.0167\ndump %/f3.json\n"
                 "wait 0.0167\ndump %/f4.json\nwait 0.0167\ndump %/f5.json\nwait 0.0167\ndump %/f6.json\n"
                 "key D down\nwait 3.5\nkey D up\nwait 0.5\ndump %/round.json\n"
                 "key W down\nwait 1.2\nkey W up\nwait 0.8\ndump %/up.json\n"),
            0);
  json hang = Dump("hang.json");
  EXPECT_EQ(ActiveAbility(hang), "ClimbingAbility");
  Vec3 p = Position(hang);
  EXPECT_NEAR(p.z, kWallFace - 0.3f, 0.05f) << "hanging 0.3 off the face";
  EXPECT_NEAR(p.y, kWallTop - 1.5f, 0.05f) << "feet 1.5 below the edge";
  const json& ik = Part(hang, "ClimbIK");
  for (const char* hand : {"rHandIKPos", "lHandIKPos"}) {
    EXPECT_NEAR(float(ik[hand][1]), kWallTop - 0.11f, 0.05f) << hand << " on the edge";
    EXPECT_NEAR(float(ik[hand][2]), kWallFace - 0.05f, 0.08f) << hand << " against the face";
  }
  for (const char* frame : {"f1.json", "f2.json", "f3.json", "f4.json", "f5.json", "f6.json"})
    EXPECT_TRUE(Part(Dump(frame), "ClimbIK")["canRunIk"]) << frame << ": the hands keep their goals";

  json round = Dump("round.json");
  EXPECT_EQ(ActiveAbility(round), "ClimbingAbility");
  Vec3 q = Position(round);
  EXPECT_GT(q.x, kWallEast + 0.15f) << "on the east face";
  EXPECT_GT(q.z, kWallFace) << "past the corner";

  json up = Dump("up.json");
  EXPECT_EQ(ActiveAbility(up), "Locomotion");
  EXPECT_NEAR(Position(up).y, kWallTop, 0.05f) << "standing on top";
  EXPECT_TRUE(Part(up, "CapsuleCollider")["enabled"]);
}

TEST_F(HumanPlay, TurningDeerInMidHangAndHumanAgainLeavesABodyThatWalks) {
  ASSERT_EQ(
      Play(HumanAt(12.5f, 6.6f) + "key Space tap\nwait 1.5\ndump %/hang.json\nkey R tap\nwait 1.5\n"
                                  "dump %/deer.json\nkey \"Left Shift\" tap\nwait 1.5\ndump %/human.json\n"
                                  "key S down\nwait 1\nkey S up\ndump %/walked.json\n"),
      0);
  EXPECT_EQ(ActiveAbility(Dump("hang.json")), "ClimbingAbility");
  json deer = Dump("deer.json");
  EXPECT_NE(ActiveAbility(deer), "ClimbingAbility") << "leaving the form ends the climb";
  EXPECT_FALSE(Part(deer, "ThirdPersonEngine")["IsYarvelPlaying"]);
  EXPECT_TRUE(Part(deer, "Rigidbody")["useGravity"]);
  json human = Dump("human.json"), walked = Dump("walked.json");
  EXPECT_EQ(ActiveAbility(human), "Locomotion");
  EXPECT_FALSE(Part(human, "Rigidbody")["isKinematic"]);
  EXPECT_GT(glm::distance(Position(human), Position(walked)), 1.0f);
}

TEST_F(HumanPlay, ALadderTakesTheHumanFromTheGroundToTheRoof) {
  ASSERT_EQ(
      Play(HumanAt(19, 7.2f) + "key Space tap\nwait 0.5\ndump %/on.json\nkey W down\nwait 10\nkey W up\n"
                               "wait 0.5\ndump %/roof.json\n"),
      0);
  EXPECT_EQ(ActiveAbility(Dump("on.json")), "ClimbLadderAbility");
  json roof = Dump("roof.json");
  EXPECT_EQ(ActiveAbility(roof), "Locomotion");
  EXPECT_NEAR(Position(roof).y, 6.1f, 0.05f);
  EXPECT_GT(Position(roof).z, 8) << "stepped off onto the roof";
}

TEST_F(HumanPlay, APauseOnTheWallHoldsTheBodyStillAndFinite) {
  // The menu key pauses the game.
  ASSERT_EQ(Play(HumanAt(12.5f, 6.6f) + "key Space tap\nwait 1.5\nkey Tab tap\nwait 0.5\n"
                                        "dump %/paused.json\nkey Tab tap\nwait 0.5\ndump %/on.json\n"),
            0);
  json paused = Dump("paused.json");
  ASSERT_EQ(paused["timeScale"], 0);
  Vec3 p = Position(paused);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(p.y, kWallTop - 1.5f, 0.05f);
  EXPECT_EQ(ActiveAbility(Dump("on.json")), "ClimbingAbility");
}

}  // namespace
}  // namespace stagor::testing
