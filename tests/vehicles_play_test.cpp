// A car of the shipped city played through the game's script driver: F beside a parked car boards it,
// W drives it down the street with turning wheels, and F again puts the car back, as a free body, where
// the drive ended, with the deer standing beside it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class VehiclesPlay : public ScenePlay {
 protected:
  VehiclesPlay() : ScenePlay("Main") {}
  // Stands the deer beside the hatchback parked at (25.2, 0, -14), facing -z by the plaza, and boards it.
  static constexpr const char* kBoard =
      "wait 1.5\n"
      "move \"Player/Stagor Root/CharacterController\" 23.1 0.3 -14\n"
      "wait 0.7\n"
      "key F tap\n"
      "wait 0.5\n"
      "key W down\n";
};

TEST_F(VehiclesPlay, FBoardsAParkedCarWDrivesItAndFPutsItBackWhereTheDriveEnded) {
  ASSERT_EQ(Play(std::string(kBoard) +
                 "wait 2\ndump %/driving.json\nkey W up\nwait 2\nkey F tap\nwait 1\ndump %/off.json\n"),
            0);
  json driving = Dump("driving.json"), off = Dump("off.json");
  const std::string copyPath = "Spawn Folders/Vehicles/CarHatchback Drive";
  const json* copy = Object(driving, copyPath);
  const json* parked = Object(driving, "CarHatchback (11)");
  ASSERT_TRUE(copy && parked);
  EXPECT_TRUE((*copy)["active"]);
  EXPECT_FALSE((*parked)["active"]);
  float z = (*copy)["position"][2];
  EXPECT_LT(z, -14 - 15);  // down the street it faces
  const json* body = Object(driving, "Player/Stagor Root/CharacterController");
  ASSERT_TRUE(body);
  EXPECT_NEAR(float((*body)["position"][2]), z, 3);  // the deer rides along

  const json* hidden = Object(off, copyPath);
  const json* back = Object(off, "CarHatchback (11)");
  ASSERT_TRUE(hidden && back);
  EXPECT_FALSE((*hidden)["active"]);
  EXPECT_TRUE((*back)["active"]);
  EXPECT_TRUE((*back)["components"].contains("Rigidbody"));
  EXPECT_LT(float((*back)["position"][2]), -14 - 15);
  const json* deer = Object(off, "Player/Stagor Root/CharacterController");
  EXPECT_NEAR(float((*deer)["position"][2]), float((*back)["position"][2]), 4);
}

TEST_F(VehiclesPlay, RammingAParkedCarAtSpeedHurtsItAndThrowsItLoose) {
  // Down the street from the hatchback stands a police car at (25.2, 0, -72).
  ASSERT_EQ(Play(std::string(kBoard) + "wait 3.5\ndump %/ram.json\n"), 0);
  json dump = Dump("ram.json");
  const json* police = Object(dump, "CarPolice");
  ASSERT_TRUE(police);
  EXPECT_LT(float((*police)["components"]["ObjectHasHealthBar"]["HP"]), 100);
  EXPECT_TRUE((*police)["components"].contains("Rigidbody"));
}

// The HUD's context buttons work by finger as F does by key: beside the plaza's horse the ride button
// mounts it, and the get-off button leaves it where it went.
TEST_F(VehiclesPlay, TheHudRideButtonMountsTheHorseAndTheGetOffButtonLeavesIt) {
  ASSERT_EQ(Play("wait 1.5\n"
                 "move \"Player/Stagor Root/CharacterController\" 3 0.3 -10\n"
                 "wait 1\nclick \"Context/RideButton/Button\"\nwait 1\n"
                 "key W down\nwait 2\nkey W up\nwait 0.5\ndump %/riding.json\n"
                 "click \"Context/GetOffButton/Button\"\nwait 1\n"
                 "key W down\nwait 1\nkey W up\nwait 0.5\ndump %/off.json\n"),
            0);
  json riding = Dump("riding.json"), off = Dump("off.json");
  const json* horse = Object(riding, "Horse");
  const json* deer = Object(riding, "Player/Stagor Root/CharacterController");
  ASSERT_TRUE(horse && deer);
  auto flat = [](const json& a, const json& b) {
    return std::hypot(float(a[0]) - float(b[0]), float(a[2]) - float(b[2]));
  };
  const json start = json::array({6, 0, -10});
  EXPECT_GT(flat((*horse)["position"], start), 3) << "the mounted horse walks off";
  EXPECT_LT(flat((*deer)["position"], (*horse)["position"]), 1.5f) << "the deer sits on it";
  const json* left = Object(off, "Horse");
  ASSERT_TRUE(left);
  EXPECT_LT(flat((*left)["position"], (*horse)["position"]), 1.5f) << "a left horse stays behind";
}

// A map point takes a rider off what it rides first: on the horse and on the segway alike, the deer
// stands at the point afterwards, the get-off button is down and W walks the deer.
TEST_F(VehiclesPlay, AMapTeleportWhileRidingGetsTheRiderOffFirst) {
  struct Ride {
    const char* name;
    const char* mount;  // how the deer gets on, once beside it
    float x, z;
  };
  const Ride rides[] = {{"horse", "click \"Context/RideButton/Button\"", 3, -10},
                        {"segway", "key F tap", -3, -9.2f}};
  const char* body = "Player/Stagor Root/CharacterController";
  for (const Ride& ride : rides) {
    SCOPED_TRACE(ride.name);
    ASSERT_EQ(Play("wait 1.5\nmove \"" + std::string(body) + "\" " + std::to_string(ride.x) + " 0.3 " +
                   std::to_string(ride.z) + "\nwait 1\n" + ride.mount + "\nwait 1\ndump %/riding.json\n" +
                   "click \"Keyboard/Map/Button\"\nwait 0.3\nclick \"City/MapPoint3\"\nwait 1\n"
                   "dump %/there.json\nkey W down\nwait 1\nkey W up\ndump %/walked.json\n"),
              0);
    json riding = Dump("riding.json"), there = Dump("there.json"), walked = Dump("walked.json");
    auto at = [&](const json& dump) { return (*Object(dump, body))["position"]; };
    auto getOff = [](const json& dump) {
      for (const json& object : dump["objects"])
        if (std::string(object["path"]).ends_with("Context/GetOffButton")) return bool(object["active"]);
      return false;
    };
    EXPECT_TRUE(getOff(riding));
    // Point 3 of the map stands at (38, 1.2, -4).
    EXPECT_NEAR(float(at(there)[0]), 38, 0.5f);
    EXPECT_NEAR(float(at(there)[2]), -4, 0.5f);
    EXPECT_FALSE(getOff(there)) << "nothing is ridden any more";
    EXPECT_GT(float(at(walked)[2]) - float(at(there)[2]), 2) << "W walks the deer itself";
  }
}

TEST_F(VehiclesPlay, OnTheRobotTheCameraPivotStaysHighAndFarForTheRide) {
  ASSERT_EQ(
      Play("wait 1.5\nmove \"Player/Stagor Root/CharacterController\" -9 0.3 18.6\nwait 0.5\nkey F tap\n"
           "wait 1\ndump %/robot.json\n"),
      0);
  json robot = Dump("robot.json");
  ASSERT_TRUE((*Object(robot, "Spawn Folders/Vehicles/Robot Drive"))["active"]);
  const json& rig = (*Object(robot, "Player/Camera Rig/Cam Pivot"))["position"];
  const json& pivot = (*Object(robot, "Player/Camera Rig/Cam Pivot/Pivot"))["position"];
  EXPECT_NEAR(float(pivot[1]) - float(rig[1]), 1.7f, 0.05f);
  EXPECT_NEAR(std::hypot(float(pivot[0]) - float(rig[0]), float(pivot[2]) - float(rig[2])), 5.9f, 0.05f);
}

TEST_F(VehiclesPlay, ATrafficCarCarriesAHealthBarThatADeersButtWears) {
  // The deer faces the sedan that comes down the west ring toward -z, and butts it as it arrives.
  ASSERT_EQ(Play("wait 3\nmove \"Player/Stagor Root/CharacterController\" -32 0.3 -24\nwait 0.5\nkey E down\n"
                 "wait 2.5\nkey E up\ndump %/butt.json\n"),
            0);
  json butt = Dump("butt.json");
  const json* car = Object(butt, "Traffic 2");
  ASSERT_TRUE(car);
  ASSERT_TRUE((*car)["components"].contains("ObjectHasHealthBar"));
  EXPECT_LT(float((*car)["components"]["ObjectHasHealthBar"]["HP"]), 100);
  EXPECT_EQ((*car)["tag"], "DeerAttacker");
}

TEST_F(VehiclesPlay, OpenRidesCarryTheirOwnRiderOnTheSeat) {
  // Boarding hides the deer's body; an open ride shows a rider of its own where the deer sits.
  struct Ride {
    const char* copy;
    float x, z;  // where the deer stands to board it
  };
  const Ride rides[] = {{"Segway Drive", -3, -9.2f},
                        {"Zebra Drive", -8, -11},
                        {"Milk Cow Drive", 6, -18.5f},
                        {"Motorbike Drive", 25.2f, -3.3f}};
  for (const Ride& ride : rides) {
    SCOPED_TRACE(ride.copy);
    // A fresh city each time: a ride left behind can knock a crate against the next.
    ASSERT_EQ(Play("wait 1.5\nmove \"Player/Stagor Root/CharacterController\" " + std::to_string(ride.x) +
                   " 0.3 " + std::to_string(ride.z) + "\nwait 0.5\nkey F tap\nwait 1\ndump %/ride.json\n"),
              0);
    json dump = Dump("ride.json");
    const std::string copyPath = std::string("Spawn Folders/Vehicles/") + ride.copy;
    const json* copy = Object(dump, copyPath);
    const json* rider = Object(dump, copyPath + "/Rider");
    ASSERT_TRUE(copy && rider);
    EXPECT_TRUE((*copy)["active"]);
    EXPECT_TRUE((*rider)["active"]);
    const json &at = (*rider)["position"], &base = (*copy)["position"];
    EXPECT_LT(std::hypot(float(at[0]) - float(base[0]), float(at[2]) - float(base[2])), 0.6f);
    float lift = float(at[1]) - float(base[1]);
    EXPECT_GT(lift, -0.4f) << "the rider sinks into the ride";
    EXPECT_LT(lift, 1.5f) << "the rider floats above the ride";
  }
}

}  // namespace
}  // namespace stagor::testing
