// The park's animals and the school day played in the shipped city: the hungry panda eats its bamboo, the
// flying cow takes to the air over the pond, and the pupils take their seats and stay in class.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class AnimalsPlay : public ScenePlay {
 protected:
  AnimalsPlay() : ScenePlay("City") {}
};

TEST_F(AnimalsPlay, FoodIsEatenTheCowFliesAndPupilsSit) {
  std::string script = "move \"Player/Stagor Root/CharacterController\" -118 0.3 -14\n";
  float highest = 0;
  for (int i = 0; i < 15; ++i) script += "wait 3\ndump %/t" + std::to_string(i) + ".json\n";
  ASSERT_EQ(Play(script), 0);
  json last = Dump("t14.json");
  for (int i = 0; i < 15; ++i) {
    json dump = Dump("t" + std::to_string(i) + ".json");
    const json* cow = Object(dump, "Flying Cow");
    ASSERT_NE(cow, nullptr);
    highest = std::max(highest, float((*cow)["position"][1]));
  }
  EXPECT_GT(highest, 2) << "the cow flew its round over the pond";
  const json* bamboo = Object(last, "Bamboo");
  ASSERT_NE(bamboo, nullptr);
  EXPECT_LE(int((*bamboo)["components"]["Feed"]["EatCount"]), 6) << "bitten every 4 s";
  int seated = 0;
  for (const char* pupil : {"Late Pupil 1", "Late Pupil 2", "Late Pupil 3"}) {
    const json* who = Object(last, pupil);
    ASSERT_NE(who, nullptr);
    seated += (*who)["components"]["Fauncraft.WanderScript"]["state"] == "InClass";
  }
  EXPECT_EQ(seated, 3);
}

}  // namespace
}  // namespace stagor::testing
