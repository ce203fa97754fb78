// The biped rig played in its yard and in the city: the keys walk and run the front biped relative to the
// camera with each stance foot fixed on its point and the drawn ankles on their goals; its arms swing
// opposite; Fire1 and a jump shift the weights and the action layer; the glider's rig stops while Fire1 is
// held; the stepper steps in place; the lapper waits at its stop node; the city's pond walker laps the pond.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

float Distance(const json& a, const json& b) {
  return std::hypot(float(a[0]) - float(b[0]), float(a[1]) - float(b[1]), float(a[2]) - float(b[2]));
}

struct BipedYardPlay : ScenePlay {
  BipedYardPlay() : ScenePlay("Biped Yard") {}
  static const json& Rig(const json& dump, const std::string& path) {
    return (*Object(dump, path))["components"]["RigwellBiped"];
  }
  static const json& Bone(const json& dump, const std::string& tail) {
    for (const json& object : dump["objects"]) {
      std::string path = object["path"];
      if (path.rfind("Walker/", 0) == 0 && path.size() >= tail.size() &&
          path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
        return object["position"];
    }
    static const json none = json::array({0, 0, 0});
    return none;
  }
};

TEST_F(BipedYardPlay, ItWalksOnPlantedFeetRunsAndItsArmsSwingOpposite) {
  std::string strip;
  for (int i = 0; i < 21; ++i) strip += "dump %/walk" + std::to_string(i) + ".json\nwait 0.1\n";
  ASSERT_EQ(Play("wait 1\ndump %/still.json\nkey W down\nwait 1.5\n" + strip +
                 "key \"Left Shift\" down\nwait 1\ndump %/run0.json\nwait 1\ndump %/run1.json\n"),
            0);
  json still = Dump("still.json");
  // Standing, every biped's pace is 0 and its feet are where the rig set them.
  EXPECT_FLOAT_EQ(float(Rig(still, "Walker")["ds_val"]), 0);
  int landings = 0;
  float armsApart = 0;
  for (int i = 0; i < 21; ++i) {
    json dump = Dump("walk" + std::to_string(i) + ".json");
    const json& rig = Rig(dump, "Walker");
    EXPECT_LT(Distance(Bone(dump, "/Foot.L"), rig["_bkl_pos"]), 0.02f) << i;
    EXPECT_LT(Distance(Bone(dump, "/Foot.R"), rig["_bkr_pos"]), 0.02f) << i;
    armsApart = std::max(armsApart, std::abs(float(rig["_ftl_pos"][2]) - float(rig["_ftr_pos"][2])));
    if (i == 0) continue;
    json previous = Dump("walk" + std::to_string(i - 1) + ".json");
    const json& before = Rig(previous, "Walker");
    for (const char* side : {"l", "r"}) {
      std::string swch = std::string("swch_b") + side, planted = std::string("bk") + side + "_pos";
      if (before[swch] != 1 && rig[swch] != 1) {
        EXPECT_LT(Distance(before[planted], rig[planted]), 0.001f) << i;
      }
      if (before[swch] == 1 && rig[swch] != 1) ++landings;
    }
  }
  EXPECT_GE(landings, 4);
  EXPECT_GT(armsApart, 0.15f);  // one hand ahead while the other is behind
  float walked = Distance((*Object(Dump("walk0.json"), "Walker"))["position"],
                          (*Object(Dump("walk20.json"), "Walker"))["position"]);
  EXPECT_NEAR(walked / 2, 1.4f, 0.15f);
  float ran = Distance((*Object(Dump("run0.json"), "Walker"))["position"],
                       (*Object(Dump("run1.json"), "Walker"))["position"]);
  EXPECT_NEAR(ran, 3.4f, 0.3f);
  EXPECT_GT(float(Rig(Dump("run1.json"), "Walker")["ds_val"]),
            float(Rig(Dump("walk20.json"), "Walker")["ds_val"]));
}

TEST_F(BipedYardPlay, FireAndJumpShiftTheWeightsAndTheOthersKeepTheirWays) {
  ASSERT_EQ(Play("wait 1\ndump %/start.json\nkey Z down\nwait 0.5\ndump %/firing.json\nkey Z up\nwait 1\n"
                 "key Space down\nwait 0.15\ndump %/jumping.json\nkey Space up\nwait 6\ndump %/later.json\n"),
            0);
  json start = Dump("start.json"), firing = Dump("firing.json");
  const json& motion = (*Object(firing, "Walker"))["components"]["PlayerMotion"];
  EXPECT_GT(float(motion["layerweight"]), 0.9f);
  EXPECT_LT(float(Rig(firing, "Walker")["handWeight"]), 0.1f);
  EXPECT_NEAR(float(Rig(firing, "Walker")["footWeight"]), 1, 0.01f);
  // While Fire1 is held the glider's rig and animator are off.
  EXPECT_FALSE((*Object(firing, "Glider"))["components"]["RigwellBiped"]["enabled"]);
  EXPECT_TRUE((*Object(start, "Glider"))["components"]["RigwellBiped"]["enabled"]);
  // In the air the feet let go and the action layer comes in.
  json jumping = Dump("jumping.json");
  EXPECT_GT(float((*Object(jumping, "Walker"))["position"][1]), 0.2f);
  EXPECT_LT(float(Rig(jumping, "Walker")["footWeight"]), 0.9f);
  // The stepper steps in place; the lapper went round its loop, away from its start.
  json later = Dump("later.json");
  EXPECT_LT(Distance((*Object(later, "Stepper"))["position"], (*Object(start, "Stepper"))["position"]),
            0.01f);
  EXPECT_NE(float(Rig(later, "Stepper")["cont_up"]), float(Rig(start, "Stepper")["cont_up"]));
  EXPECT_GT(Distance((*Object(later, "Lapper"))["position"], (*Object(start, "Lapper"))["position"]), 2);
}

struct PondWalkerPlay : ScenePlay {
  PondWalkerPlay() : ScenePlay("City") {}
};

TEST_F(PondWalkerPlay, ItLapsThePondAndRestsAtABench) {
  // The first bench stop is the fourth node, a quarter of the way round: about 22 m at 1.3 m/s.
  std::string script = "wait 1\n";
  for (int i = 0; i < 24; ++i) script += "dump %/pond" + std::to_string(i) + ".json\nwait 1\n";
  ASSERT_EQ(Play(script), 0);
  int resting = 0;
  for (int i = 1; i < 24; ++i) {
    json before = (*Object(Dump("pond" + std::to_string(i - 1) + ".json"), "Pond Walker"))["position"];
    json now = (*Object(Dump("pond" + std::to_string(i) + ".json"), "Pond Walker"))["position"];
    EXPECT_NEAR(std::hypot(float(now[0]) + 128, float(now[2]) - 4), 14.5f, 0.6f) << i;  // on its round
    if (Distance(before, now) < 0.01f) ++resting;
  }
  EXPECT_GE(resting, 3);  // five seconds on the bench
}

}  // namespace
}  // namespace stagor::testing
