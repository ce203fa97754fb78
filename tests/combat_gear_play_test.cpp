// The gear lying near the start, played through the game's own script driver in the shipped city: boots and
// leg jets put on with Mount, and the katana taken from its crate by the human form and swung at a tree.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kDeer = "Player/Stagor Root/CharacterController";
constexpr const char* kHuman = "Player/Stagor Root/Deer Human";

class GearPlay : public ScenePlay {
 protected:
  GearPlay() : ScenePlay("Main") {}
  static bool Active(const json& dump, const std::string& end) {
    for (const json& object : dump["objects"])
      if (std::string(object["path"]).ends_with(end)) return object["active"];
    ADD_FAILURE() << "nothing ends with " << end;
    return false;
  }
};

TEST_F(GearPlay, BootsAndLegJetsPutOnWithMountShowOnTheDeerAndTheJetsBurstOnAJump) {
  ASSERT_EQ(
      Play(std::string("wait 2\nmove \"") + kDeer + "\" 9.5 0.3 -9.5\nwait 0.5\nkey F tap\nwait 0.5\n" +
           "move \"" + kDeer + "\" -9.5 0.3 -9.5\nwait 0.5\nkey F tap\nwait 1\nkey Space tap\nwait 0.4\n" +
           "dump %/worn.json\n"),
      0);
  json worn = Dump("worn.json");
  EXPECT_TRUE((*Object(
      worn, std::string(kDeer) + "/Equip Head/Equip/Boots"))["components"]["DEquip_Boots"]["IsEquipped"]);
  EXPECT_TRUE(Active(worn, "FrontHoof.L/Boot"));
  EXPECT_FALSE(Active(worn, "Foot.L/Boot")) << "the human form's pair stays off";
  const json& jets = (*Object(worn, std::string(kDeer) + "/Equip Spine/Equip/LA"))["components"]["DEquip_LA"];
  EXPECT_TRUE(jets["IsEquipped"]);
  EXPECT_GT(float(jets["lastTime"]), 0.f) << "the jump fired the jets";
}

TEST_F(GearPlay, TheKatanaFromItsCrateIsSwungByTheHumanFormAndBreaksATree) {
  // The human stands within the blade's reach of the trunk by (13, -13).
  ASSERT_EQ(
      Play(
          std::string("wait 2\nmove \"") + kDeer + "\" -3 0.3 -0.2\nwait 0.5\nkey \"Left Shift\" tap\n" +
          "wait 1.5\ndump %/held.json\nmove \"" + kHuman + "\" 13 0.2 -13.6\nwait 0.5\n" +
          // One swing lands one blow of the blade (no second hit from the deer's own volume): a few break it.
          "key E tap\nwait 0.9\nkey E tap\nwait 0.9\nkey E tap\nwait 0.9\nkey E tap\nwait 1\n" +
          "dump %/swung.json\nkey R tap\nwait 1.5\ndump %/released.json\n"),
      0);
  json held = Dump("held.json");
  EXPECT_FALSE((*Object(held, "Katana Pickup"))["active"]);
  EXPECT_TRUE(Active(held, "Grab Hand/Katana"));
  EXPECT_TRUE(Active(held, "Back Socket/Scabbard"));
  // The grip's kinematic body rides on the hand bone through the change of form.
  const std::string hand =
      std::string(kHuman) + "/Meshes/Root/Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R";
  const json* bone = Object(held, hand);
  const json* grip = Object(held, hand + "/Grab Hand");
  ASSERT_TRUE(bone && grip);
  for (int axis = 0; axis < 3; ++axis)
    EXPECT_NEAR((*grip)["position"][axis].get<float>(), (*bone)["position"][axis].get<float>(), 0.01f)
        << axis;

  json swung = Dump("swung.json");
  EXPECT_FALSE((*Object(swung, "RoundTree (47)"))["active"]) << "the tree by (13, -13) broke";

  json released = Dump("released.json");
  EXPECT_TRUE((*Object(released, "Katana Pickup"))["active"]);
  EXPECT_FALSE(Active(released, "Grab Hand/Katana"));
}

}  // namespace
}  // namespace stagor::testing
