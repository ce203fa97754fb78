// The guns in the shipped city, played through the game's own script driver: every kind of gun lies
// somewhere the deer can reach (or comes as a drop) and Mount on its pickup puts that very gun on; the
// lightning gun's bolt shows while the attack is held, hides on release, and its hit volume hurts a tree;
// the heavy guns fire at their own rates at the same tree, and the rocket bursts on it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

constexpr const char* kBody = "Player/Stagor Root/CharacterController";
constexpr const char* kHead = "Player/Stagor Root/CharacterController/Equip Head/Equip/";

class GunsPlay : public ScenePlay {
 protected:
  GunsPlay() : ScenePlay("Main") {}

  static std::string MoveTo(float x, float y, float z) {
    return "move \"" + std::string(kBody) + "\" " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(z) + "\n";
  }
  static const json& Component(const json& dump, const std::string& path, const std::string& type) {
    const json* object = Object(dump, path);
    static const json none = json::object();
    if (!object) ADD_FAILURE() << "no object " << path;
    return object && object->at("components").contains(type) ? object->at("components")[type] : none;
  }
  // The HP of the tree at (13, -13), six metres ahead of a deer put at (13, -19).
  static float TreeHp(const json& dump) {
    for (const json& object : dump["objects"]) {
      const json& at = object["position"];
      if (object["components"].contains("ObjectHasHealthBar") && std::fabs(float(at[0]) - 13) < 0.1f &&
          std::fabs(float(at[2]) + 13) < 0.1f)
        return float(object["components"]["ObjectHasHealthBar"]["HP"]);
    }
    ADD_FAILURE() << "no tree at (13, -13)";
    return -1.f;
  }
  // The shots of one kind in flight.
  static int InFlight(const json& dump, const std::string& stencil) {
    int shots = 0;
    for (const json& object : dump["objects"])
      if (std::string(object["path"]).find(stencil) != std::string::npos && object["active"] &&
          object["components"].contains("DefaultBullet"))
        ++shots;
    return shots;
  }
  // The pickups lying in the scene, by the kind they give: where each stands.
  static std::multimap<std::string, std::vector<float>> PickupsByKind(const json& dump) {
    std::multimap<std::string, std::vector<float>> found;
    for (const json& object : dump["objects"]) {
      const json& components = object["components"];
      if (!object["active"] || !components.contains("DEquipChanger")) continue;
      found.emplace(components["DEquipChanger"]["EquipType"],
                    std::vector<float>{float(object["position"][0]), float(object["position"][1]),
                                       float(object["position"][2])});
    }
    return found;
  }
};

// Every gun the deer can wear: its kind, the item on the head and the item's class.
struct GunKind {
  const char* kind;
  const char* item;
  const char* type;
};
constexpr GunKind kGuns[] = {
    {"DesertEagle", "DesertEagle", "DEquip_DesertEagle"},
    {"AK47", "AK47", "DEquip_AK47"},
    {"SG01", "SG01", "DEquip_SG01"},
    {"GAT01", "GAT01", "DEquip_GAT01"},
    {"Grenade", "Grenade", "DEquip_Gun"},
    {"EG01", "EG01", "DEquip_EG01"},
    {"SubMachineGun", "SubMachineGun", "DEquip_Gun"},
    {"P01", "More Guns/P01", "DEquip_Gun"},
    {"DMR01", "More Guns/DMR01", "DEquip_Gun"},
    {"SMG02", "More Guns/SMG02", "DEquip_Gun"},
    {"LMG01", "More Guns/LMG01", "DEquip_Gun"},
    {"Revolver", "More Guns/Revolver", "DEquip_Gun"},
    {"RabbitGun", "More Guns/RabbitGun", "DEquip_Gun"},
    {"GLA01", "More Guns/GLA01", "DEquip_GLA01"},
    {"FT01", "More Guns/FT01", "DEquip_FT01"},
    {"MiniGun", "Last Guns/MiniGun", "DEquip_MiniGun"},
    {"Remington", "Last Guns/Remington", "DEquip_Remington"},
    {"Rpg", "Last Guns/Rpg", "DEquip_Rpg"},
};

TEST_F(GunsPlay, EveryKindOfGunLiesInTheCityAndItsPickupPutsThatGunOn) {
  ASSERT_EQ(Play("wait 0.5\ndump %/start.json\n"), 0);
  json start = Dump("start.json");
  auto pickups = PickupsByKind(start);
  const json& drops = Component(start, "Item Drops", "ItemDropManager")["DropEquipLists"];

  // Walk to one pickup of each kind and press Mount there, one kind after the other.
  std::string script = "wait 1\n";
  for (const GunKind& gun : kGuns) {
    auto pickup = pickups.find(gun.kind);
    ASSERT_NE(pickup, pickups.end()) << "no pickup of " << gun.kind << " lies in the city";
    EXPECT_NE(std::find(drops.begin(), drops.end(), gun.kind), drops.end())
        << gun.kind << " is never dropped";
    const std::vector<float>& at = pickup->second;
    script += MoveTo(at[0], at[1] + 0.05f, at[2] - 0.6f) + "wait 0.4\nkey F tap\nwait 0.4\n";
  }
  script += "dump %/worn.json\n";
  ASSERT_EQ(Play(script), 0);

  json worn = Dump("worn.json");
  for (const GunKind& gun : kGuns) {
    SCOPED_TRACE(gun.kind);
    const std::string item = std::string(kHead) + gun.item;
    EXPECT_TRUE(bool(Component(worn, item, gun.type).value("IsEquipped", false)));
    EXPECT_TRUE(bool(Object(worn, item) && Object(worn, item)->at("active")))
        << "worn together, each one shows";
    // Seconds after it was first put on, the gun still has its muzzle flash to play.
    if (std::string(gun.kind) != "FT01") {
      EXPECT_TRUE(std::any_of(worn["objects"].begin(), worn["objects"].end(), [&](const json& object) {
        return std::string(object["path"]).starts_with(item + "/Muzzle/Muzzle Flash");
      }));
    }
  }
}

TEST_F(GunsPlay, TheAntlersHideWhileAGunIsWorn) {
  ASSERT_EQ(Play("wait 0.5\ndump %/start.json\n"), 0);
  auto pickups = PickupsByKind(Dump("start.json"));
  auto pistol = pickups.find("DesertEagle");
  ASSERT_NE(pistol, pickups.end());
  const std::vector<float>& at = pistol->second;
  ASSERT_EQ(Play("wait 1\ndump %/bare.json\n" + MoveTo(at[0], at[1] + 0.05f, at[2] - 0.6f) +
                 "wait 0.4\nkey F tap\nwait 0.4\ndump %/armed.json\n"),
            0);
  const std::string antlers = std::string(kBody) + "/Meshes/Antlers";
  json before = Dump("bare.json"), after = Dump("armed.json");
  const json* bare = Object(before, antlers);
  const json* armed = Object(after, antlers);
  ASSERT_TRUE(bare && armed) << "the deer's antlers are a part of their own";
  EXPECT_TRUE(bool(bare->at("active")));
  EXPECT_FALSE(bool(armed->at("active"))) << "the gun sits where the antlers were";
}

TEST_F(GunsPlay, TheAutoAttackButtsATreeBesideTheDeerEveryCycle) {
  // Auto-attack switched on in the coin shop, then one tap of the on-screen attack latches it.
  ASSERT_EQ(Play("wait 1.5\n" + MoveTo(13, 0, -14.7f) +
                 "wait 0.3\nclick \"Keyboard/Store/Keyboard\"\nwait 0.1\nclick \"Shop/bg/Sure\"\nwait 0.1\n"
                 "click \"Shop/bg/CloseBtn\"\nwait 0.3\nclick \"Keyboard/Attack/Attack\"\nwait 0.5\n"
                 "dump %/first.json\nwait 0.6\ndump %/second.json\n"),
            0);
  const float first = TreeHp(Dump("first.json")), second = TreeHp(Dump("second.json"));
  EXPECT_LT(first, 100) << "the first butt";
  EXPECT_LT(second, first) << "the next butt of the clip hits again, not once for the whole latch";
}

TEST_F(GunsPlay, TheLightningBoltShowsWhileHeldFollowsTheAimHidesOnReleaseAndHurtsATree) {
  const std::string gun = std::string(kHead) + "More Guns/FT01";
  // The tree at (13, -13) stands six metres ahead of the deer.
  ASSERT_EQ(
      Play("wait 1\n" + MoveTo(0, 0.2f, -4.6f) + "wait 0.5\nkey F tap\nwait 0.5\n" + MoveTo(13, 0.2f, -19) +
           "wait 1\ndump %/before.json\nkey E down\nwait 0.2\ndump %/held.json\nwait 1.3\n" +
           "dump %/hurt.json\nkey E up\nwait 0.3\ndump %/released.json\n"),
      0);
  json before = Dump("before.json");
  EXPECT_FALSE(bool(Object(before, gun + "/Bolt")->at("active")));

  json held = Dump("held.json");
  EXPECT_TRUE(bool(Object(held, gun + "/Bolt")->at("active")));
  EXPECT_TRUE(bool(Object(held, gun + "/Bolt End")->at("active")));
  EXPECT_TRUE(bool(Component(held, gun, "DEquip_FT01")["IsUsing"]));
  // The end sits on what the deer aims at, the tree ahead, not at its resting place twelve metres out.
  const json& end = Object(held, gun + "/Bolt End")->at("position");
  EXPECT_NEAR(float(end[0]), 13, 1.5f);
  EXPECT_NEAR(float(end[2]), -13, 1.f);
  EXPECT_EQ(InFlight(held, "_Stencil"), 0) << "the lightning gun fires no projectiles";

  json hurt = Dump("hurt.json");
  EXPECT_LT(TreeHp(hurt), TreeHp(before)) << "the bolt's hit volume hurts the tree";

  json released = Dump("released.json");
  EXPECT_FALSE(bool(Object(released, gun + "/Bolt")->at("active")));
  EXPECT_FALSE(bool(Object(released, gun + "/Bolt End")->at("active")));
  EXPECT_FALSE(bool(Component(released, gun, "DEquip_FT01")["IsUsing"]));
}

TEST_F(GunsPlay, TheHeavyGunsFireAtTheirOwnRatesAndTheRocketBurstsOnTheTree) {
  // The tree's HP before the press, 0.1 s, 0.3 s and 0.5 s into the hold, and after a hold of 1 s.
  struct Hp {
    float before, t1, t3, t5, after;
  };
  struct Case {
    const char* kind;
    float x, z;  // where its pickup lies
    void (*check)(const Hp& hp, int rocketsFlying, int rocketsAfter);
  };
  const Case cases[] = {
      {"MiniGun", 6, 15,
       [](const Hp& hp, int, int) {
         EXPECT_LT(hp.t3, hp.before) << "the first rounds are in";
         EXPECT_GT(hp.t3, 0) << "small rounds, one after another";
         EXPECT_EQ(hp.t5, 0) << "and enough of them to fell the tree in half a second";
       }},
      {"Remington", -2, 21,
       [](const Hp& hp, int, int) {
         EXPECT_LT(hp.t3, hp.before) << "a shot at the press";
         EXPECT_EQ(hp.t5, hp.t3) << "then the pump: no second shot within half a second";
         EXPECT_LT(hp.after, hp.t5) << "and the next one inside the second";
       }},
      {"Rpg", 2, 21,
       [](const Hp& hp, int rocketsFlying, int rocketsAfter) {
         EXPECT_EQ(rocketsFlying, 1) << "one rocket on its way";
         EXPECT_EQ(hp.t1, hp.before) << "slow enough not to have arrived yet";
         EXPECT_EQ(hp.t3, 0) << "one rocket fells the tree";
         EXPECT_EQ(rocketsAfter, 0) << "the rocket is gone once it has burst";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(Play("wait 1\n" + MoveTo(c.x, 0.2f, c.z - 0.6f) + "wait 0.4\nkey F tap\nwait 0.4\n" +
                   MoveTo(13, 0.2f, -19) + "wait 1\ndump %/before.json\nkey E down\nwait 0.1\n" +
                   "dump %/t1.json\nwait 0.2\ndump %/t3.json\nwait 0.2\ndump %/t5.json\nwait 0.5\n" +
                   "key E up\nwait 0.5\ndump %/after.json\n"),
              0);
    json t1 = Dump("t1.json"), after = Dump("after.json");
    Hp hp{TreeHp(Dump("before.json")), TreeHp(t1), TreeHp(Dump("t3.json")), TreeHp(Dump("t5.json")),
          TreeHp(after)};
    c.check(hp, InFlight(t1, "Rpg_Stencil"), InFlight(after, "Rpg_Stencil"));
  }
}

}  // namespace
}  // namespace stagor::testing
