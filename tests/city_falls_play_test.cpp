// The deer kept in the world: a traffic car meeting it in its lane in the city's first seconds, while its
// puppet is still held kinematic, throws it and it comes down on the road, not under it; and a deer that
// falls out of the world anyway starts the scene again.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class TrafficBlowPlay : public ScenePlay {
 protected:
  TrafficBlowPlay() : ScenePlay("Main") {}
};

TEST_F(TrafficBlowPlay, ACarInItsLaneThrowsTheDeerWhichLandsOnTheRoad) {
  // The first traffic car drives +Z along x = 32 at 11 m/s; at 3 s it is at z = -3.
  std::string script = "wait 3\nmove \"Player/Stagor Root/CharacterController\" 32 0.3 13\n";
  for (int i = 0; i < 8; ++i) script += "wait 0.2\ndump %/d" + std::to_string(i) + ".json\n";
  script += "wait 2.5\ndump %/last.json\n";
  ASSERT_EQ(Play(script), 0);
  float highest = -1e9f;
  for (int i = 0; i < 8; ++i) {
    const nlohmann::json dump = Dump("d" + std::to_string(i) + ".json");
    const nlohmann::json* pelvis = Object(dump, "Player/Stagor Root/Puppet/Pelvis");
    ASSERT_NE(pelvis, nullptr);
    highest = std::max(highest, float((*pelvis)["position"][1]));
  }
  EXPECT_GT(highest, 1.8f) << "the blow throws the ragdoll up";
  nlohmann::json last = Dump("last.json");
  const nlohmann::json* body = Object(last, "Player/Stagor Root/CharacterController");
  ASSERT_NE(body, nullptr);
  EXPECT_GT(float((*body)["position"][1]), -0.3f) << "on the road, not pressed under it";
}

TEST_F(TrafficBlowPlay, ADeerFallenOutOfTheWorldStartsTheSceneAgain) {
  ASSERT_EQ(
      Play("wait 2\nmove \"Player/Stagor Root/CharacterController\" 10 -60 10\nwait 3\ndump %/after.json\n"),
      0);
  nlohmann::json dump = Dump("after.json");
  const nlohmann::json* body = Object(dump, "Player/Stagor Root/CharacterController");
  ASSERT_NE(body, nullptr);
  EXPECT_GT(float((*body)["position"][1]), -1) << "back at the start";
}

}  // namespace
}  // namespace stagor::testing
