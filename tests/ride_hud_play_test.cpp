// The touch HUD while riding: the direction keys stand in for the joystick, and a touch on them drives.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class RideHudPlay : public ScenePlay {
 protected:
  RideHudPlay() : ScenePlay("Main") {}
  bool Active(const json& dump, const std::string& path) {
    const json* object = Object(dump, path);
    EXPECT_TRUE(object) << path;
    return object && bool((*object)["active"]);
  }
};

TEST_F(RideHudPlay, TheDirectionKeysReplaceTheJoystickAndDriveTheRide) {
  // Beside the hatchback parked at (25.2, 0, -14), facing down the street (-z).
  ASSERT_EQ(Play("wait 1.5\nmove \"Player/Stagor Root/CharacterController\" 23.1 0.3 -14\nwait 0.7\n"
                 "dump %/walking.json\nkey F tap\nwait 0.5\ndump %/riding.json\n"
                 "touch 3 down 42 114\nwait 2\ntouch 3 up 42 114\ndump %/driven.json\n"
                 "key F tap\nwait 0.5\ndump %/off.json\n",
                 "320x180"),
            0);
  json walking = Dump("walking.json"), riding = Dump("riding.json"), driven = Dump("driven.json"),
       off = Dump("off.json");
  EXPECT_TRUE(Active(walking, "HUD/Keyboard/Joystick"));
  EXPECT_FALSE(Active(walking, "HUD/Keyboard/Move"));
  EXPECT_FALSE(Active(riding, "HUD/Keyboard/Joystick")) << "the joystick stays up while riding";
  EXPECT_TRUE(Active(riding, "HUD/Keyboard/Move"));
  EXPECT_FALSE(Active(riding, "HUD/Keyboard/Neck/Neck"));
  EXPECT_TRUE(Active(off, "HUD/Keyboard/Joystick"));
  EXPECT_FALSE(Active(off, "HUD/Keyboard/Move"));
  // The up key under the touch drove the car down the street.
  const json* start = Object(riding, "Spawn Folders/Vehicles/CarHatchback Drive");
  const json* end = Object(driven, "Spawn Folders/Vehicles/CarHatchback Drive");
  ASSERT_TRUE(start && end);
  EXPECT_LT(float((*end)["position"][2]), float((*start)["position"][2]) - 5);
}

}  // namespace
}  // namespace stagor::testing
