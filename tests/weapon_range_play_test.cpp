// The weapon range played: Space fires the cannon's shell and the test gun's bullet and drops casings from
// the breech while it is held; the shell bursts on the crates and the bullet ends at its first touch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class WeaponRangePlay : public ScenePlay {
 protected:
  WeaponRangePlay() : ScenePlay("Weapon Range") {}
  static int Count(const nlohmann::json& dump, const std::string& name) {
    int count = 0;
    for (const nlohmann::json& object : dump["objects"]) count += object["path"] == name;
    return count;
  }
};

TEST_F(WeaponRangePlay, SpaceFiresTheCannonAndTheTestGunAndBothShotsEndWhereTheyStrike) {
  ASSERT_EQ(
      Play("wait 1\nkey Space down\nwait 0.3\ndump %/fire.json\nkey Space up\nwait 3\ndump %/after.json\n"),
      0);
  nlohmann::json fire = Dump("fire.json");
  EXPECT_EQ(Count(fire, "Blazo Shell"), 1);
  EXPECT_EQ(Count(fire, "Basic Bullet"), 1);
  EXPECT_GE(Count(fire, "Range Casing"), 2) << "casings drop while the key is held";
  nlohmann::json after = Dump("after.json");
  EXPECT_EQ(Count(after, "Blazo Shell"), 0) << "the shell burst where it struck";
  EXPECT_EQ(Count(after, "Basic Bullet"), 0) << "the test bullet ended at its first touch";
  EXPECT_EQ(Count(after, "Explosion_S"), 1);
}

}  // namespace
}  // namespace stagor::testing
