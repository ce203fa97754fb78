// The city's props and fires, played: the day's fire accident is fought and the fighter walks home; the
// developer figure and comment come outside the developed area; the pigeons wander the plaza; the bomb
// ball goes off among the pins.
#include <cmath>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

// Plays a script in the City scene, has it write JSON dumps at chosen moments, and checks those
// dumps once Play has returned. The helpers pick objects out of a dump by path or by component, so
// the checks never touch live objects. Waits and coordinates in the scripts are tied to the
// scene's own layout and timing, so moving a prop or changing a delay there can fail a test with
// no code changed.
class CityPropsPlay : public ScenePlay {
 protected:
  CityPropsPlay() : ScenePlay("City") {}
  /// Positions of the objects at `path` and of its namesakes, "path (1)" and on.
  static std::vector<std::array<float, 3>> Positions(const nlohmann::json& dump, const std::string& path) {
    std::vector<std::array<float, 3>> found;
    for (const nlohmann::json& object : dump["objects"]) {
      std::string at = object["path"];
      // Both ends are checked so that parts of a namesake stay out: "Pigeon (3)" counts, "Pigeon
      // (3)/Mesh" does not.
      if (at == path || (at.starts_with(path + " (") && at.ends_with(")")))
        found.push_back(object["position"].get<std::array<float, 3>>());
    }
    return found;
  }
  static float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  }
  // Counts by component and ignores the active flag, so a fire that was merely switched off would
  // still be counted.
  static int FireCount(const nlohmann::json& dump) {
    int count = 0;
    for (const nlohmann::json& object : dump["objects"])
      count += object["components"].contains("Fire") ? 1 : 0;
    return count;
  }
};

TEST_F(CityPropsPlay, AtHalfPastTenAHouseBurnsItsVillagerCarriedOffThanksTheFighterPutsItOutAndRests) {
  // Once the house burns, every villager of the houses is carried well away from its door (the hidden
  // ones stay out of it), and the deer goes to look.
  ASSERT_EQ(
      Play("wait 3\nmove \"Player/Stagor Root/CharacterController\" 46 0.2 -153\n"
           "wait 90\ndump %/burning.json\n"
           "move \"Victim 1a\" 40 0.3 -84\nmove \"Victim 1b\" 44 0.3 -84\nmove \"Victim 2\" 48 0.3 -84\n"
           "move \"Victim 3\" 52 0.3 -84\nmove \"Player/Stagor Root/CharacterController\" 46 0.2 -93\n"
           "wait 1.5\ndump %/rescued.json\nwait 40\ndump %/after.json\n"),
      0);
  nlohmann::json burning = Dump("burning.json"), rescued = Dump("rescued.json"), after = Dump("after.json");
  int thanking = 0;
  for (const char* victim : {"Victim 1a", "Victim 1b", "Victim 2", "Victim 3"}) {
    // A villager still hidden in the burning dump is skipped, although the script moved it too.
    // With none shown this loop would check nothing; the two counts of at least one below rule
    // that out.
    if (!(*Object(burning, victim))["active"].get<bool>()) continue;
    EXPECT_TRUE((*Object(rescued, victim))["components"]["FireVictim"]["isRescued"]) << victim;
    const auto* bubble =
        Object(rescued, std::string(victim) + "/Meshes/Root/Hips/Spine/Chest/Neck/Head/Love Bubble");
    // A villager without a bubble object adds zero instead of dereferencing null.
    thanking += bubble && (*bubble)["active"].get<bool>() ? 1 : 0;
  }
  EXPECT_GE(thanking, 1) << "a villager carried off shows its love at once";
  EXPECT_EQ(FireCount(burning), 1);
  const auto* fighter = Object(burning, "Fire Fighter");
  ASSERT_NE(fighter, nullptr);
  EXPECT_EQ((*fighter)["components"]["FireFighter"]["state"], "Attack");
  int shown = 0;
  for (const char* victim : {"Victim 1a", "Victim 1b", "Victim 2", "Victim 3"})
    shown += (*Object(burning, victim))["active"].get<bool>() ? 1 : 0;
  EXPECT_GE(shown, 1) << "the burning house's villagers show up";
  EXPECT_EQ(FireCount(after), 0) << "put out";
  fighter = Object(after, "Fire Fighter");
  EXPECT_EQ((*fighter)["components"]["FireFighter"]["state"], "Wait");
  // Home is read from the fighter's own component, so the test holds no copy of its place in the
  // scene.
  auto home = (*fighter)["components"]["FireFighter"]["initialPosition"].get<std::array<float, 3>>();
  float stopping = (*fighter)["components"]["NavMeshAgent"]["stoppingDistance"];
  EXPECT_GT(stopping, 0);
  // The extra 0.05 is tolerance: with a stopping distance of 0.5 the fighter may rest up to 0.55
  // from home.
  EXPECT_LE(Distance((*fighter)["position"].get<std::array<float, 3>>(), home), stopping + 0.05f)
      << "it rests within its stopping distance of home";
}

TEST_F(CityPropsPlay, PigeonsWanderTheBombGoesOffAndOutsideTheAreaTheDeveloperComes) {
  // The first two dumps fall at 2 s and 16 s, either side of the blast at 15 s; the 14 s between
  // them is also the pigeons' time to walk. The player leaves only after the second dump.
  ASSERT_EQ(Play("wait 2\ndump %/start.json\nwait 14\ndump %/bomb.json\n"
                 "move \"Player/Stagor Root/CharacterController\" 262 0.3 30\nwait 5\ndump %/island.json\n"),
            0);
  nlohmann::json start = Dump("start.json"), bomb = Dump("bomb.json"), island = Dump("island.json");
  auto before = Positions(start, "Pigeon"), later = Positions(bomb, "Pigeon");
  ASSERT_EQ(before.size(), 8u);
  ASSERT_EQ(later.size(), 8u);
  // Pigeons are paired by index, which relies on both dumps listing them in the same order; the
  // size checks above keep the indexing in range.
  for (size_t i = 0; i < later.size(); ++i) {
    EXPECT_GT(Distance(before[i], later[i]), 0.5f) << "pigeon " << i << " walks";
    // Measured from the world origin on the ground plane, with height left out.
    EXPECT_LT(std::hypot(later[i][0], later[i][2]), 7.0f) << "and stays about the plaza's middle";
  }
  // Inactive objects appear in dumps as well, so a null here means the ball is gone, not just
  // hidden.
  EXPECT_EQ(Object(bomb, "Bomb Ball"), nullptr) << "gone off at 15 s";
  auto pin = Positions(bomb, "Bowling/Pin 1");
  ASSERT_EQ(pin.size(), 1u);
  // The point is the pin's standing place in the scene and has to follow if the alley is moved.
  EXPECT_GT(Distance(pin[0], {0, 0.15f, -124}), 0.3f) << "and blown the pins about";
  EXPECT_FALSE((*Object(start, "HUD/DevelopperComment"))["active"].get<bool>());
  EXPECT_TRUE((*Object(island, "HUD/DevelopperComment"))["active"].get<bool>());
  auto player = Positions(island, "Player/Stagor Root/CharacterController")[0];
  auto figure = Positions(island, "Developer")[0];
  EXPECT_LT(std::hypot(figure[0] - player[0], figure[2] - player[2]), 4.0f)
      << "the figure stands by the player";
}

}  // namespace
}  // namespace stagor::testing
