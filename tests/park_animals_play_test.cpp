// The park animals played in the shipped city: each walks its waypoint round in order, stays on it, and
// goes where it faces.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class ParkAnimalsPlay : public ScenePlay {
 protected:
  ParkAnimalsPlay() : ScenePlay("Main") {}
};

struct Walker {
  const char* name;
  const char* round;
  int points;
  float centreX, centreZ, reach;  // the round lies within `reach` of its centre
  const char* back;               // two bones along the body, tail end first
  const char* front;
  int leastSteps;  // waypoints it reaches in the run at the least
};

constexpr int kDumps = 24;
constexpr float kEvery = 2.5f;  // seconds

TEST_F(ParkAnimalsPlay, EachAnimalWalksItsRoundInOrderFacingTheWayItGoes) {
  std::string script = "wait 0.5\n";
  for (int i = 0; i < kDumps; ++i)
    script += "dump %/t" + std::to_string(i) + ".json\nwait " + std::to_string(kEvery) + "\n";
  ASSERT_EQ(Play(script), 0);
  const std::vector<Walker> walkers = {
      // A whole lap and more of the plaza dog's short round; a good part of the longer ones.
      {"Plaza Dog", "Plaza Dog Round", 4, 0.75f, 1, 6, "Meshes/Root/Hips", "Meshes/Root/Hips/Spine/Chest", 6},
      {"Fountain Cat", "Fountain Cat Round", 8, 13, 12, 8.5f, "Meshes/Root/Hips",
       "Meshes/Root/Hips/Spine/Chest", 4},
      {"Pond Duck 2", "Pond Duck Round", 8, -128, 4, 13, "Meshes/Root/Body", "Meshes/Root/Body/Neck", 2},
      {"Park Dog", "Pond Walk", 10, -128, 4, 15.5f, "Meshes/Root/Hips", "Meshes/Root/Hips/Spine/Chest", 5}};
  std::vector<json> dumps;
  for (int i = 0; i < kDumps; ++i) dumps.push_back(Dump("t" + std::to_string(i) + ".json"));
  for (const Walker& walker : walkers) {
    SCOPED_TRACE(walker.name);
    const std::string name = walker.name;
    std::vector<int> reached;  // the waypoint numbers it has headed for, in turn
    const json* last = nullptr;
    int facedAway = 0, moves = 0;
    for (const json& dump : dumps) {
      const json* animal = Object(dump, name);
      ASSERT_NE(animal, nullptr);
      const json& at = (*animal)["position"];
      EXPECT_NEAR(float(at[1]), 0.15f, 0.1f) << "on the ground";
      EXPECT_LT(std::hypot(float(at[0]) - walker.centreX, float(at[2]) - walker.centreZ), walker.reach);
      std::string target = (*animal)["components"]["AgentAIController"]["target"];
      ASSERT_TRUE(target.starts_with(std::string(walker.round) + "/Point ")) << target;
      int point = std::stoi(target.substr(target.rfind(' ') + 1));
      if (reached.empty() || reached.back() != point) reached.push_back(point);
      if (last) {
        const json& was = (*last)["position"];
        float dx = float(at[0]) - float(was[0]), dz = float(at[2]) - float(was[2]);
        const json& back = (*Object(dump, name + "/" + walker.back))["position"];
        const json& front = (*Object(dump, name + "/" + walker.front))["position"];
        float fx = float(front[0]) - float(back[0]), fz = float(front[2]) - float(back[2]);
        if (std::hypot(dx, dz) > 0.5f) {
          ++moves;
          // Between two looks the body turns through its round's corners, so only a body that faces
          // right across or against where it went counts as facing away.
          if ((dx * fx + dz * fz) / (std::hypot(dx, dz) * std::hypot(fx, fz)) < 0.3f) ++facedAway;
        }
      }
      last = animal;
    }
    for (size_t i = 1; i < reached.size(); ++i)
      EXPECT_EQ(reached[i], reached[i - 1] % walker.points + 1) << "the round is walked in order";
    EXPECT_GE(int(reached.size()) - 1, walker.leastSteps);
    EXPECT_GE(moves, kDumps - 3) << "it keeps walking";
    EXPECT_LE(facedAway, 1);
  }
}

}  // namespace
}  // namespace stagor::testing
