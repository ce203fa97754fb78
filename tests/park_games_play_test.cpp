// Soccer and the chair game played in their shipped scenes: the opponents warp in, rise, wonder and then
// chase the ball; the figures circle their chairs, run for them on Start and wait while knocked down; both
// scenes lead back to town.
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class SoccerPlay : public ScenePlay {
 protected:
  SoccerPlay() : ScenePlay("Soccer") {}
};

class ChairsPlay : public ScenePlay {
 protected:
  ChairsPlay() : ScenePlay("Chairs") {}
};

Vec3 Position(const nlohmann::json* object) {
  const nlohmann::json& p = object->at("position");
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

TEST_F(SoccerPlay, OpponentsWarpInRiseAndPlayThenBackToTown) {
  ASSERT_EQ(Play("wait 6\ndump %/early.json\nwait 11\ndump %/landed.json\nwait 5\ndump %/playing.json\n"
                 "click \"Back To Town/Button\"\nwait 6\ndump %/town.json\n"),
            0);
  nlohmann::json early = Dump("early.json");
  EXPECT_TRUE(Object(early, "Striker")) << "the first is rising";
  EXPECT_FALSE(Object(early, "Keeper"));
  nlohmann::json landed = Dump("landed.json");
  const char* names[] = {"Striker", "Winger", "Keeper", "Captain"};
  for (const char* name : names) {
    const nlohmann::json* opponent = Object(landed, name);
    ASSERT_TRUE(opponent) << name;
    EXPECT_NEAR(Position(opponent).y, 0.17f, 0.05f) << name << " stands on the pitch";
  }
  nlohmann::json playing = Dump("playing.json");
  Vec3 spot{0, 0.6f, 4};  // where the ball lies at the start
  EXPECT_GT(glm::distance(Position(Object(playing, "Ball")), spot), 0.5f) << "the opponents play the ball";
  EXPECT_EQ(Dump("town.json")["scene"], "City");
}

TEST_F(ChairsPlay, FiguresCircleRunOnStartWaitWhileDownThenBackToTown) {
  ASSERT_EQ(
      Play("wait 2\ndump %/circling.json\nclick \"Start Control/Start\"\nwait 0.5\ndump %/started.json\n"
           "call PuppetBalance.KnockOver\nwait 0.3\ndump %/down1.json\nwait 0.5\ndump %/down2.json\n"
           "click \"Back To Town/Button\"\nwait 6\ndump %/town.json\n"),
      0);
  auto start = [this](const nlohmann::json& dump, const char* figure) {
    return Object(dump, std::string("Chair Game/Figures/") + figure + "/Body")
        ->at("components")["ChairGamePlayer"]["start"]
        .get<bool>();
  };
  nlohmann::json circling = Dump("circling.json");
  EXPECT_FALSE(start(circling, "Blue"));
  nlohmann::json started = Dump("started.json");
  for (const char* figure : {"Red", "Blue", "Green", "Gold"}) EXPECT_TRUE(start(started, figure)) << figure;
  nlohmann::json down1 = Dump("down1.json"), down2 = Dump("down2.json");
  // The script's knock reaches the first balance the scene lists: Gold's.
  const nlohmann::json* fallen1 = Object(down1, "Chair Game/Figures/Gold/Body");
  const nlohmann::json* fallen2 = Object(down2, "Chair Game/Figures/Gold/Body");
  EXPECT_EQ(fallen1->at("components")["PuppetBalance"]["state"], "KnockedOver");
  EXPECT_LT(glm::distance(Position(fallen1), Position(fallen2)), 0.05f) << "a fallen figure waits";
  const nlohmann::json* runner1 = Object(down1, "Chair Game/Figures/Blue/Body");
  const nlohmann::json* runner2 = Object(down2, "Chair Game/Figures/Blue/Body");
  EXPECT_GT(glm::distance(Position(runner1), Position(runner2)), 0.3f) << "the others run on";
  EXPECT_EQ(Dump("town.json")["scene"], "City");
}

}  // namespace
}  // namespace stagor::testing
