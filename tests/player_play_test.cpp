// The deer played through the game's own script driver in the yard scene: the neck shot, the hang on the
// spring, the get-up, and the fall off the world.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

// Fixture for scripts played in the "PlayerTest" scene. A test hands Play a script, asserts that
// it returned 0, then loads with Dump the JSON files that the script's dump steps named. All
// checks run after the script has ended, so each dump stands for one moment of the play.
class PlayerPlay : public ScenePlay {
 protected:
  PlayerPlay() : ScenePlay("PlayerTest") {}

  // Counts objects whose whole path or last path segment is the name. The slash in the suffix test
  // keeps "Unstuck Point" from matching "Stuck Point". The result is 0 when nothing matches, which
  // lets a test check that an object is gone.
  static int Count(const json& dump, const std::string& name) {
    int count = 0;
    for (const json& object : dump["objects"]) {
      std::string path = object["path"];
      if (path == name || path.ends_with("/" + name)) ++count;
    }
    return count;
  }
};

// The character body and the puppet's bones sit in separate branches under the same root, so their
// positions can differ and the tests compare them.
constexpr const char* kBody = "Player/Stagor Root/CharacterController";
constexpr const char* kPelvis = "Player/Stagor Root/Puppet/Pelvis";
constexpr const char* kNeck = "Player/Stagor Root/Puppet/Neck";

TEST_F(PlayerPlay, NeckShotHangsTheBodyOnARisingSpringAndJumpGetsUpWhereThePelvisLay) {
  // Counted from the shot at 5.5 s, the dumps fall at 0.05 s, 0.6 s and 1.6 s. The release comes
  // next, "fallen" is taken 2 s after it, and "up" 0.1 s after the jump.
  ASSERT_EQ(Play("wait 5.5\n"
                 "call HeadController.GetButtonDown_Neck\n"
                 "wait 0.05\ndump %/swing.json\n"
                 "wait 0.55\ndump %/stuck.json\n"
                 "wait 1\ndump %/hang.json\n"
                 "call HeadController.GetButtonUp_Neck\n"
                 "wait 2\ndump %/fallen.json\n"
                 "call HeadController.GetButtonDown_Jump\n"
                 "wait 0.1\ndump %/up.json\n"
                 "wait 1.5\ndump %/standing.json\n"),
            0);
  json swing = Dump("swing.json"), stuck = Dump("stuck.json"), hang = Dump("hang.json");
  json fallen = Dump("fallen.json"), up = Dump("up.json"), standing = Dump("standing.json");
  // The puppet is already limp 0.05 s after the shot, well before the dump that looks for the
  // stuck point.
  EXPECT_EQ((*Object(swing, "Player/Stagor Root/Puppet"))["components"]["Puppet"]["state"], "Dead");
  EXPECT_EQ(Count(stuck, "Stuck Point"), 1);

  float strength = (*Object(hang, kNeck))["components"]["SpringJoint"]["spring"];
  // The hang dump is 1.6 s after the shot, so 1.05 s of ramp puts the arrival at about 0.55 s.
  // That gives 600 + 840 = 1440, and the tolerance of 60 allows about 0.075 s of difference in
  // arrival time.
  EXPECT_NEAR(strength, 600 + 800 * 1.05f, 60) << "600 on arrival, 800 more each second";
  float hanging = (*Object(hang, kPelvis))["position"][1];
  EXPECT_GT(hanging, 1.5f) << "the spring hauls the limp body up toward the wall";

  // Letting go sets the strength to 0, while the SpringJoint itself is still listed on the neck.
  EXPECT_EQ((*Object(fallen, kNeck))["components"]["SpringJoint"]["spring"], 0);
  EXPECT_EQ(Count(fallen, "Stuck Point"), 0) << "a released stuck point does not linger";
  float lying = (*Object(fallen, kPelvis))["position"][1];
  // This bound lies below the 1.5 required while hanging, so a body that stayed up cannot pass
  // both checks.
  EXPECT_LT(lying, 1.2f) << "let go, the body drops";

  EXPECT_EQ((*Object(up, "Player/Stagor Root/Puppet"))["components"]["Puppet"]["state"], "Alive");
  const json& pelvis = (*Object(fallen, kPelvis))["position"];
  const json& body = (*Object(up, kBody))["position"];
  // The pelvis position comes from the last dump before the jump and the body position from 0.1 s
  // after it. Only x and z are held close together here, because height has its own check.
  EXPECT_NEAR(float(body[0]), float(pelvis[0]), 0.5f);
  EXPECT_NEAR(float(body[2]), float(pelvis[2]), 0.5f);
  // It gets up on the ground the pelvis lay on, not inside it.
  EXPECT_GT(float(body[1]), lying - 0.6f);
  EXPECT_GT(float((*Object(standing, kBody))["position"][1]), -0.1f) << "still on the ground a moment later";
}

// Before the head sensor wakes the puppet it is carried on the body's bones; a neck shot then must not
// make the body chase its own pelvis off through the ground.
TEST_F(PlayerPlay, ANeckShotWhileThePuppetIsCarriedLeavesTheBodyStanding) {
  // One second is short enough that the puppet is still carried, unlike the 5.5 s the other shots
  // wait for.
  ASSERT_EQ(Play("wait 1\ndump %/before.json\n"
                 "call HeadController.GetButtonDown_Neck\n"
                 "wait 0.8\ndump %/shot.json\n"),
            0);
  json before = Dump("before.json"), shot = Dump("shot.json");
  // An assertion on the precondition: with the puppet in another mode, the position checks below
  // would pass or fail for a different reason.
  ASSERT_EQ((*Object(shot, "Player/Stagor Root/Puppet"))["components"]["Puppet"]["mode"], "Kinematic");
  const json& from = (*Object(before, kBody))["position"];
  const json& to = (*Object(shot, kBody))["position"];
  EXPECT_GT(float(to[1]), float(from[1]) - 0.2f) << "the body stays on the ground";
  EXPECT_NEAR(float(to[2]), float(from[2]), 1.0f) << "the body does not slide away";
}

TEST_F(PlayerPlay, APauseWhileHangingLetsGoAndAPauseOnFootStandsTheBodyStill) {
  // The same call is made twice. The first comes 0.8 s after the shot, with the body hanging, and
  // the second comes 1 s after the jump that gets the body up.
  ASSERT_EQ(Play("wait 5.5\n"
                 "call HeadController.GetButtonDown_Neck\n"
                 "wait 0.8\ndump %/stuck.json\n"
                 "call HeadController.TimeScaleChange true\n"
                 "wait 0.05\ndump %/let_go.json\n"
                 "wait 2\ncall HeadController.GetButtonDown_Jump\nwait 1\n"
                 "call HeadController.TimeScaleChange true\n"
                 "dump %/paused.json\n"),
            0);
  json stuck = Dump("stuck.json"), letGo = Dump("let_go.json"), paused = Dump("paused.json");
  // One stuck point before the pause shows that the shot had landed, so the count of 0 afterwards
  // means it was let go.
  EXPECT_EQ(Count(stuck, "Stuck Point"), 1);
  EXPECT_EQ(Count(letGo, "Stuck Point"), 0);
  EXPECT_EQ((*Object(letGo, kNeck))["components"]["SpringJoint"]["spring"], 0);
  // A kinematic rigid body is not moved by gravity or forces, which is what holds the paused body
  // in place.
  EXPECT_EQ((*Object(paused, kBody))["components"]["Rigidbody"]["isKinematic"], true);
}

TEST_F(PlayerPlay, FallingOffTheWorldReturnsFromHighAboveWithHealthKept) {
  // The body is put 30 off the centre on both x and z as well as 40 down, so a return to 0 on
  // those axes cannot be mistaken for a body that only moved up.
  ASSERT_EQ(Play("wait 1\n"
                 "move \"Player/Stagor Root/CharacterController\" 30 -40 30\n"
                 "wait 0.1\ndump %/reset.json\n"),
            0);
  json reset = Dump("reset.json");
  const json& body = (*Object(reset, kBody))["position"];
  EXPECT_NEAR(float(body[0]), 0, 0.01f);
  EXPECT_GT(float(body[1]), 990);
  EXPECT_NEAR(float(body[2]), 0, 0.01f);
  EXPECT_EQ((*Object(reset, "Player"))["components"]["DStatus"]["DeerHP"], 100);
}

TEST_F(PlayerPlay, DisguisedAsBreadTheNeckShootsNothing) {
  // The dump comes 0.6 s after the shot, the same delay at which the neck shot test finds one
  // stuck point. A count of 0 here is therefore due to the disguise and not to looking too early.
  ASSERT_EQ(Play("wait 5.5\ncall DBread.BreadChange true\nwait 0.1\ncall HeadController.GetButtonDown_Neck\n"
                 "wait 0.6\ndump %/bread.json\n"),
            0);
  json bread = Dump("bread.json");
  EXPECT_TRUE((*Object(bread, "Player"))["components"]["DBread"]["DeerIsBread"]);
  EXPECT_EQ(Count(bread, "Stuck Point"), 0) << "the same shot sticks for the deer itself";
}

// Fixture for scripts in the "Main" scene. Its tests also pass Play a screen size, which the pixel
// coordinates of a drag depend on.
class CityPlay : public ScenePlay {
 protected:
  CityPlay() : ScenePlay("Main") {}
};

TEST_F(CityPlay, LookingUpAsFarAsItGoesKeepsTheCameraAboveTheGround) {
  std::string script = "wait 1.5\n";
  // One drag covers 180 of the screen's 360 pixels of height, so the turn is built up from 14 of
  // them, 2520 pixels in all.
  for (int i = 0; i < 14; ++i) script += "drag 320 200 320 20 0.4\nwait 0.1\n";
  ASSERT_EQ(Play(script + "dump %/up.json\n", "640x360"), 0);
  json up = Dump("up.json");
  const float tilt = (*Object(up, "Player/Camera Rig"))["components"]["DFreeLookCamera"]["m_TiltAngle"];
  const float height = (*Object(up, "Player/Camera Rig/Cam Pivot/Pivot/Main Camera"))["position"][1];
  // Looking up makes the tilt negative. Without this check a camera that had not turned at all
  // would pass the height check.
  EXPECT_LT(tilt, -10) << "the view did turn up";
  EXPECT_GT(height, 0.4f) << "above the plaza's paving, not under it";
}

TEST_F(CityPlay, AClaimedPrizeLeavesNoShortcutToIt) {
  ASSERT_EQ(Play("wait 1\nclick \"Future Trips/Open\"\nwait 0.3\ndump %/open.json\ncall PriceWindows.Claim\n"
                 "wait 0.2\ndump %/claimed.json\n",
                 "640x360"),
            0);
  json open = Dump("open.json"), claimed = Dump("claimed.json");
  // The open trips panel's and the HUD's.
  for (const char* shortcut : {"Future Trips Window/Panel/Advertising/Price", "Rewards/Prize"}) {
    // Both shortcuts run through the same two checks, so the trace tells which one failed.
    SCOPED_TRACE(shortcut);
    // The shortcut has to be active before the claim, or its absence afterwards would prove
    // nothing.
    EXPECT_TRUE((*Object(open, shortcut))["active"]);
    EXPECT_FALSE((*Object(claimed, shortcut))["active"]);
  }
}

}  // namespace
}  // namespace stagor::testing
