// The city's HUD on a desktop: the stick's knob shows the keys that steer, and the hint to the pause
// menu goes once the menu has opened, or after its seconds on screen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class DesktopHudPlay : public ScenePlay {
 protected:
  DesktopHudPlay() : ScenePlay("Main") {}

  json Knob(const json& dump) {
    const json* knob = Object(dump, "HUD/Keyboard/Joystick/Ring/Knob");
    return knob ? knob->at("components")["RectTransform"]["anchoredPosition"] : json();
  }
  bool HintShown(const json& dump) {
    const json* hint = Object(dump, "HUD/MenuGuid");
    return hint && bool(hint->at("active"));
  }
};

TEST_F(DesktopHudPlay, TheKnobFollowsTheKeysAndTheMenuHintGoes) {
  ASSERT_EQ(Play("wait 2\ndump %/start.json\nkey D down\nkey W down\nwait 0.8\ndump %/steer.json\nkey D up\n"
                 "key W up\nwait 0.8\ndump %/rest.json\nwait 9\ndump %/late.json\n"),
            0);
  json start = Dump("start.json"), steer = Dump("steer.json"), rest = Dump("rest.json");
  EXPECT_TRUE(HintShown(start)) << "a new player is told where the menu is";
  ASSERT_TRUE(Knob(steer).is_array());
  EXPECT_GT(float(Knob(steer)[0]), 30) << "D pushes the knob right";
  EXPECT_GT(float(Knob(steer)[1]), 30) << "W pushes it up";
  EXPECT_LT(std::abs(float(Knob(rest)[0])) + std::abs(float(Knob(rest)[1])), 5) << "it comes back to rest";
  EXPECT_FALSE(HintShown(Dump("late.json"))) << "the hint goes after its seconds";
}

TEST_F(DesktopHudPlay, TheMenuHintGoesOnceTheMenuHasOpened) {
  // The menu takes Tab only after the first seconds.
  ASSERT_EQ(Play("wait 4\nkey Tab tap\nwait 0.5\nkey Tab tap\nwait 1\ndump %/after.json\n"), 0);
  EXPECT_FALSE(HintShown(Dump("after.json")));
}

}  // namespace
}  // namespace stagor::testing
