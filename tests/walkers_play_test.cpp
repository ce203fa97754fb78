// The walker yards played through the game's own script driver: the walker walks at its speed and runs
// at twice it, its planted feet stay put and its drawn ankles meet their points, it leans to its legs on
// the ramp, crouches and jumps, two shots break a crate, the walker without a controller stands; the
// orbit yard turns its camera by the mouse and the aim yard turns the walker to the pointer.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr float kAnkleHeight = 0.15f;  // the toy walkers' ankles above their soles

std::string DumpEvery(float every, int count, const std::string& name) {
  std::string script;
  for (int i = 0; i < count; ++i)
    script += "dump %/" + name + std::to_string(i) + ".json\nwait " + std::to_string(every) + "\n";
  return script;
}

float Distance(const json& a, const json& b) {
  return std::hypot(float(a[0]) - float(b[0]), float(a[1]) - float(b[1]), float(a[2]) - float(b[2]));
}

float FlatDistance(const json& a, const json& b) {
  return std::hypot(float(a[0]) - float(b[0]), float(a[2]) - float(b[2]));
}

struct WalkerYardPlay : ScenePlay {
  WalkerYardPlay() : ScenePlay("Walker Yard") {}
  const json& Legs(const json& dump) {
    return (*Object(dump, "Walker"))["components"]["WalkerBody"]["core"]["legs"];
  }
  const json& Control(const json& dump) {
    return (*Object(dump, "Walker Target"))["components"]["MoveControl5"];
  }
};

TEST_F(WalkerYardPlay, ItWalksAndRunsAtItsSpeedsOnFeetThatStayPut) {
  // The pointer at the centre does not turn it.
  ASSERT_EQ(
      Play("drag 160 90 160 90 0.05\nmove Walker -30 2.1 -20\nmove \"Walker Target\" -30 2.1 -20\nwait 1\n"
           "key W down\nwait 1.5\n" +
           DumpEvery(0.1f, 21, "walk") +
           "key \"Left Shift\" down\nwait 1\ndump %/run0.json\nwait 1\ndump %/run1.json\n" +
           "key \"Left Shift\" up\nkey W up\nwait 2\ndump %/still.json\n"),
      0);
  json first = Dump("walk0.json"), last = Dump("walk20.json");
  float walked = Distance((*Object(first, "Walker"))["position"], (*Object(last, "Walker"))["position"]);
  EXPECT_NEAR(walked / 2, 2, 0.2f);
  float ran = Distance((*Object(Dump("run0.json"), "Walker"))["position"],
                       (*Object(Dump("run1.json"), "Walker"))["position"]);
  EXPECT_NEAR(ran, 4, 0.4f);
  EXPECT_GT(float((*Object(last, "Walker"))["position"][0]),
            float((*Object(first, "Walker"))["position"][0]) + 3.5f);

  // Every tenth of a second over two seconds: a foot planted in two dumps is on the same point to a
  // millimetre, feet land in turn, and each drawn ankle is within 2 cm of its foot's point.
  int landings = 0;
  for (int i = 0; i < 21; ++i) {
    json dump = Dump("walk" + std::to_string(i) + ".json");
    const json& legs = Legs(dump);
    for (const json& leg : legs) {
      std::string tag = std::string(leg["foot"]).substr(5);
      const json* ankle =
          Object(dump, "Walker/Model/Root/Body/Thigh_" + tag + "/Shin_" + tag + "/Foot_" + tag);
      ASSERT_NE(ankle, nullptr);
      json goal = leg["footPosition"];
      goal[1] = float(goal[1]) + kAnkleHeight;
      EXPECT_LT(Distance((*ankle)["position"], goal), 0.02f) << tag << " at " << i;
    }
    if (i == 0) continue;
    json previous = Dump("walk" + std::to_string(i - 1) + ".json");
    const json& before = Legs(previous);
    for (size_t k = 0; k < legs.size(); ++k) {
      if (before[k]["planted"] && legs[k]["planted"]) {
        EXPECT_LT(Distance(before[k]["footPosition"], legs[k]["footPosition"]), 0.001f) << k << " at " << i;
      }
      if (!before[k]["planted"] && legs[k]["planted"]) ++landings;
    }
  }
  EXPECT_GE(landings, 8);

  // Let go, it stops with every foot down; the walker without a controller never moved.
  // (The yard is open ahead of it there: nothing stops it.)
  json still = Dump("still.json");
  for (const json& leg : Legs(still)) EXPECT_TRUE(leg["planted"]);
  EXPECT_LT(Distance((*Object(still, "Six Walker"))["position"], json::array({-4, 2.0, 7})), 0.15f);
}

TEST_F(WalkerYardPlay, ItCrouchesJumpsLeansOnTheRampAndTwoShotsBreakACrate) {
  ASSERT_EQ(Play("drag 160 90 160 90 0.05\nwait 1\nkey W down\nwait 1.5\nkey W up\nwait 1.5\n"
                 "click \"Yard HUD/Fire\"\nwait 0.3\ndump %/shot1.json\nclick \"Yard HUD/Fire\"\nwait 0.3\n"
                 "dump %/shot2.json\nkey Space down\nwait 0.8\ndump %/crouch.json\nkey Space up\nwait 0.3\n"
                 "dump %/jump.json\nwait 2.5\ndump %/landed.json\n"
                 "move Walker -3 2.1 10\nmove \"Walker Target\" -3 2.1 10\nwait 1\nkey W down\nwait 3.2\n"
                 "dump %/ramp.json\nkey W up\n"),
            0);
  auto hp = [&](const char* file) {
    return float((*Object(Dump(file), "Crate D"))["components"]["ObjectHasHealthBar"]["HP"]);
  };
  EXPECT_FLOAT_EQ(hp("shot1.json"), 50);
  EXPECT_FALSE((*Object(Dump("shot2.json"), "Crate D"))["active"]);
  EXPECT_TRUE((*Object(Dump("shot2.json"), "Crate A"))["active"]);

  // Held: the target sinks to 0.8 of the height over the feet; released: the jump motor lifts it to twice.
  auto lift = [&](const char* file) {
    json dump = Dump(file);
    float feet = 0;
    for (const json& leg : Legs(dump)) feet += float(leg["footPosition"][1]);
    return float((*Object(dump, "Walker Target"))["position"][1]) - feet / float(Legs(dump).size());
  };
  EXPECT_TRUE(Control(Dump("crouch.json"))["jumpPreparing"]);
  EXPECT_NEAR(lift("crouch.json"), 1.6f, 0.15f);
  json jump = Dump("jump.json");
  EXPECT_TRUE(Control(jump)["jumpInProgress"]);
  EXPECT_GT(float((*Object(jump, "Walker"))["position"][1]), 2.6f);
  json landed = Dump("landed.json");
  EXPECT_FALSE(Control(landed)["jumpInProgress"]);
  EXPECT_NEAR(float((*Object(landed, "Walker"))["position"][1]), 2.1f, 0.2f);

  // On the ramp (11 degrees up along +x) the body's up leans back with the legs' slope.
  json ramp = Dump("ramp.json");
  const json& up = Control(ramp)["upByLegs"];
  EXPECT_LT(float(up[0]), -0.08f);
  EXPECT_GT(float((*Object(ramp, "Walker"))["position"][1]), 2.5f);
}

struct WalkerOrbitPlay : ScenePlay {
  WalkerOrbitPlay() : ScenePlay("Walker Yard Orbit") {}
};

TEST_F(WalkerOrbitPlay, TheMouseOrbitsTheCameraAndTheKeysWalkAlongIt) {
  ASSERT_EQ(Play("wait 1\ndrag 100 90 220 90 0.5\nwait 0.2\ndump %/turned.json\nkey W down\nwait 2\n"
                 "dump %/walked.json\nkey W up\n"),
            0);
  json turned = Dump("turned.json");
  float yaw = (*Object(turned, "Walker Target"))["components"]["MoveControl1"]["camYaw"];
  EXPECT_GT(std::abs(yaw), 0.2f);
  // W walks along the camera's heading: +x turned by the yaw about up (a positive yaw turns +x to -z).
  json walked = Dump("walked.json");
  const json& from = (*Object(turned, "Walker"))["position"];
  const json& to = (*Object(walked, "Walker"))["position"];
  float dx = float(to[0]) - float(from[0]), dz = float(to[2]) - float(from[2]);
  float heading = std::atan2(-dz, dx);
  EXPECT_NEAR(heading, yaw, 0.35f);
  EXPECT_GT(std::hypot(dx, dz), 2);
}

struct WalkerAimPlay : ScenePlay {
  WalkerAimPlay() : ScenePlay("Walker Yard Aim") {}
};

TEST_F(WalkerAimPlay, TheWalkerTurnsToThePointAndTheMarkerSitsThere) {
  ASSERT_EQ(Play("drag 250 70 250 70 0.05\nwait 3\ndump %/aimed.json\n"), 0);
  json aimed = Dump("aimed.json");
  const json& marker = (*Object(aimed, "Aim Marker"))["position"];
  const json& walker = (*Object(aimed, "Walker"))["position"];
  EXPECT_GT(FlatDistance(marker, walker), 2);
  // The walker's +x, from its yaw (Euler degrees; a positive yaw turns +x towards -z), points at the marker.
  float yaw =
      glm::radians(float((*Object(aimed, "Walker"))["components"]["WalkerBody"]["targetRotation"][1]));
  float want = std::atan2(float(marker[2]) - float(walker[2]), float(marker[0]) - float(walker[0]));
  EXPECT_NEAR(std::remainder(-yaw - want, 2 * glm::pi<float>()), 0, 0.2f);
}

}  // namespace
}  // namespace stagor::testing
