// The future plaza's props played through the game's script driver: the raccoon's own rider takes the
// saddle a second into the ride and leaves it on getting off, and walking onto the rope walk's plates
// sets the rope's length and its beacon.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class FuturePropsPlay : public ScenePlay {
 protected:
  FuturePropsPlay() : ScenePlay("City Future") {}
  static bool Active(const json& dump, const std::string& path) {
    const json* object = Object(dump, path);
    return object && bool((*object)["active"]);
  }
};

TEST_F(FuturePropsPlay, TheRaccoonsRiderTakesTheSaddleASecondIntoTheRideAndLeavesOnGettingOff) {
  ASSERT_EQ(
      Play("wait 1.5\nmove \"Player/Stagor Root/CharacterController\" 4 0.3 -6.5\nwait 0.7\nkey F tap\n"
           "wait 0.5\ndump %/early.json\nwait 1.5\ndump %/riding.json\nkey F tap\nwait 1\ndump %/off.json\n"),
      0);
  const std::string body = "Spawn Folders/Vehicles/Raccoon Drive/Raccoon/Rider/Body";
  json early = Dump("early.json"), riding = Dump("riding.json"), off = Dump("off.json");
  EXPECT_TRUE(Active(early, "Spawn Folders/Vehicles/Raccoon Drive"));
  EXPECT_FALSE(Active(early, body));
  EXPECT_TRUE(Active(riding, body));
  EXPECT_FALSE(Active(riding, "Raccoon"));  // the parked raccoon hides while its copy is ridden
  EXPECT_FALSE(Active(off, body));
  EXPECT_TRUE(Active(off, "Raccoon"));
}

TEST_F(FuturePropsPlay, ThePlatesSetTheRopesLengthAndItsBeaconShowsWhileItHangsSlack) {
  // Each step walks the deer from the rope's line north onto one plate and waits for the plate's event.
  auto onto = [](float x, const std::string& name) {
    return "move \"Player/Stagor Root/CharacterController\" " + std::to_string(x) +
           " 0.3 -17.6\nwait 0.5\nkey W down\nwait 0.3\nkey W up\nwait 1.5\ndump %/" + name + ".json\n";
  };
  ASSERT_EQ(Play("wait 1.5\n" + onto(4.5f, "long") + onto(1, "middle") + onto(-2.5f, "short")), 0);
  struct Case {
    const char* dump;
    float length;
    bool beacon;
  } cases[] = {{"long.json", 21, true}, {"middle.json", 17, true}, {"short.json", 14.2f, false}};
  for (const Case& c : cases) {
    const json dump = Dump(c.dump);
    const json* rope = Object(dump, "Rope Walk/Rope");
    ASSERT_TRUE(rope) << c.dump;
    EXPECT_NEAR(float((*rope)["components"]["RopeCursor"]["currentLength"]), c.length, 1e-3f) << c.dump;
    EXPECT_EQ(bool((*rope)["components"]["MeshRenderer"]["enabled"]), c.beacon) << c.dump;
  }
}

}  // namespace
}  // namespace stagor::testing
