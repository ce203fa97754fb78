// Combat played through the game's own script driver in the shipped city: the deer's attack breaks a
// tree and a building, and a pistol picked up with Mount stays worn and fires while the attack is held.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class CombatPlay : public ScenePlay {
 protected:
  CombatPlay() : ScenePlay("Main") {}

  // The destructible standing at (x, z).
  static const json* DestructibleAt(const json& dump, float x, float z) {
    for (const json& object : dump["objects"]) {
      const json& at = object["position"];
      if (object["components"].contains("ObjectHasHealthBar") && std::fabs(float(at[0]) - x) < 0.1f &&
          std::fabs(float(at[2]) - z) < 0.1f)
        return &object;
    }
    return nullptr;
  }
  static int CountNamed(const json& dump, const std::string& prefix) {
    int count = 0;
    for (const json& object : dump["objects"])
      if (std::string(object["path"]).starts_with(prefix)) ++count;
    return count;
  }
};

constexpr const char* kBody = "Player/Stagor Root/CharacterController";

TEST_F(CombatPlay, TheDeersAttackBreaksATreeAndABuildingThatDropsAPickup) {
  std::string script = std::string("move \"") + kBody + "\" 13 0.2 -14.4\nwait 1.5\nkey E tap\nwait 0.5\n" +
                       "dump %/hit.json\nkey E tap\nwait 0.5\ndump %/tree.json\n" + "move \"" + kBody +
                       "\" 49 0.2 2.8\nwait 1.5\n";
  for (int i = 0; i < 7; ++i) script += "key E tap\nwait 0.4\n";
  script += "dump %/building.json\n";
  ASSERT_EQ(Play(script), 0);

  json hit = Dump("hit.json");
  const json* tree = DestructibleAt(hit, 13, -13);
  ASSERT_NE(tree, nullptr);
  EXPECT_LT(float(tree->at("components")["ObjectHasHealthBar"]["HP"]), 100.f);
  EXPECT_TRUE(bool(tree->at("active")));

  json broken = Dump("tree.json");
  tree = DestructibleAt(broken, 13, -13);
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(bool(tree->at("active")));
  EXPECT_GT(CountNamed(broken, "Fragment"), 0);
  EXPECT_EQ(broken["prefs"]["TaskTree"], 1);

  json after = Dump("building.json");
  const json* building = DestructibleAt(after, 49, 11);
  ASSERT_NE(building, nullptr);
  EXPECT_FALSE(bool(building->at("active")));
  EXPECT_GT(CountNamed(after, "Pickup "), CountNamed(broken, "Pickup "));
  // In its place the building comes down in dust and rubble; a tree brings no such show.
  EXPECT_EQ(CountNamed(broken, "Building Collapse/Rain"), 0);
  EXPECT_EQ(CountNamed(after, "Building Collapse/Rain"), 1);
}

TEST_F(CombatPlay, APistolPickedUpWithMountStaysWornAndFiresWhileTheAttackIsHeld) {
  std::string gun = std::string(kBody) + "/Equip Head/Equip/DesertEagle";
  ASSERT_EQ(Play(std::string("wait 1\nmove \"") + kBody + "\" 4 0.2 -4.5\nwait 0.5\nkey F tap\nwait 0.5\n" +
                 "dump %/worn.json\nkey E down\nwait 0.2\ndump %/firing.json\nwait 1\nkey E up\nwait 3.5\n" +
                 "dump %/after.json\n"),
            0);
  json worn = Dump("worn.json");
  ASSERT_NE(Object(worn, gun), nullptr);
  EXPECT_TRUE(bool(Object(worn, gun)->at("active")));
  EXPECT_EQ(Object(worn, "Pickup DesertEagle"), nullptr);
  EXPECT_GT(CountNamed(Dump("firing.json"), "DefaultBullet_Stencil"), 0);
  // Released: the last bullets have run out their life and none follow.
  json after = Dump("after.json");
  EXPECT_EQ(CountNamed(after, "DefaultBullet_Stencil"), 0);
  EXPECT_TRUE(bool(Object(after, gun)->at("active")));
}

}  // namespace
}  // namespace stagor::testing
