// The arcade car played in its yard: the deer gets in, the car drives, tops out at half speed on the sand,
// brakes to a stop and then reverses, lays skid marks in a hard turn and sounds its crash into a wall; the
// crumple yard's sample car drives from the axes and its camera follows.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kCar = "Spawn Folders/Vehicles/Arcade Car";

struct CarYardPlay : ScenePlay {
  CarYardPlay() : ScenePlay("Car Yard") {}
  static const json& Controller(const json& dump) {
    return (*Object(dump, kCar))["components"]["Tallridge.Lanecraft.CarController"];
  }
  static float Speed(const json& dump) {
    const json& v = Controller(dump)["currentVelocity"];
    return std::hypot(float(v[0]), float(v[2]));
  }
};

TEST_F(CarYardPlay, ItDrivesSlowsOffRoadBrakesReversesSkidsAndCrashes) {
  ASSERT_EQ(
      Play(
          "wait 1.5\nmove \"Player/Stagor Root/CharacterController\" 1 0.2 5\nwait 0.5\nkey F tap\nwait 1.5\n"
          "key W down\nwait 1.2\ndump %/fast.json\nwait 1.8\ndump %/sand.json\nkey W up\nkey S down\n"
          "wait 0.1\ndump %/braking.json\nwait 2.5\ndump %/reversing.json\nkey S up\n"
          "key W down\nkey D down\nwait 0.6\ndump %/skid.json\nkey D up\nwait 3\ndump %/crash.json\nkey W "
          "up\n"),
      0);
  json fast = Dump("fast.json");
  ASSERT_NE(Object(fast, kCar), nullptr);
  EXPECT_GT(Speed(fast), 12);
  EXPECT_EQ(Controller(fast)["GroundScenode"], "Ground");
  json sand = Dump("sand.json");
  EXPECT_EQ(Controller(sand)["GroundScenode"], "Off Road");
  EXPECT_LT(Speed(sand), 10.6f);
  json braking = Dump("braking.json");
  EXPECT_EQ(Controller(braking)["CurrentGear"], "forward");
  EXPECT_LT(Speed(braking), Speed(sand));
  json reversing = Dump("reversing.json");
  EXPECT_EQ(Controller(reversing)["CurrentGear"], "reverse");
  const json& back = Controller(reversing)["currentVelocity"];
  EXPECT_LT(float(back[2]), -1);  // the nose still points north: it goes backwards
  // In the hard turn each skid mark lies on the road under its smoke.
  json skid = Dump("skid.json");
  for (const char* side : {"Smoke L", "Smoke R"}) {
    const json* smoke = Object(skid, std::string(kCar) + "/" + side);
    const json* marks = Object(skid, std::string(kCar) + "/" + side + "/Skidmarks");
    ASSERT_TRUE(smoke && marks) << side;
    EXPECT_NEAR(float((*smoke)["position"][1]) - float((*marks)["position"][1]), 0.15f, 0.02f) << side;
  }
  // The crash into the wall plays its sound on an object of its own.
  json crash = Dump("crash.json");
  int sounds = 0;
  for (const json& object : crash["objects"])
    if (object["path"] == "TempAudio") ++sounds;
  EXPECT_GE(sounds, 1);
}

struct CrumpleYardPlay : ScenePlay {
  CrumpleYardPlay() : ScenePlay("Crumple Car Yard") {}
};

TEST_F(CrumpleYardPlay, TheSampleCarDrivesFromTheAxesAndTheCameraFollows) {
  ASSERT_EQ(Play("wait 1\ndump %/start.json\nkey W down\nwait 2\nkey W up\ndump %/driven.json\n"), 0);
  json start = Dump("start.json"), driven = Dump("driven.json");
  const json& car = (*Object(driven, "Sample Car"))["components"]["CrumpleSampleCar"];
  EXPECT_FLOAT_EQ(float(car["controls"][1]), 1);
  float moved = float((*Object(driven, "Sample Car"))["position"][2]) -
                float((*Object(start, "Sample Car"))["position"][2]);
  EXPECT_GT(moved, 4);
  float gap = float((*Object(driven, "Sample Car"))["position"][2]) -
              float((*Object(driven, "Camera"))["position"][2]);
  EXPECT_NEAR(gap, 11, 1.5f);
}

}  // namespace
}  // namespace stagor::testing
