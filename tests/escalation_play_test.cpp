// The present's disaster levels are paced for a new player: one who walks from the nearest destructible
// to the next (at the deer's gallop of some 6.3 m/s, half as far again for the way round, a second to
// aim) and kicks each until it breaks reaches level D in about two minutes, not in the first one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class EscalationPlay : public ScenePlay {
 protected:
  EscalationPlay() : ScenePlay("Main") {}

  struct Target {
    float x, z;
    int kicks;
  };
  // The destructibles of the city and how many kicks of the attack each takes (a kick does 34).
  static std::vector<Target> Targets(const json& dump) {
    const std::map<std::string, int> kicks = {{"Building", 7}, {"Tree", 2}, {"DeerAttacker", 4}};
    std::vector<Target> targets;
    for (const json& object : dump["objects"]) {
      const json& components = object["components"];
      auto kind = kicks.find(object["tag"].get<std::string>());
      // Traffic drives on along its path: a walker wrecks what stands still.
      if (kind == kicks.end() || !object["active"] || !components.contains("ObjectHasHealthBar") ||
          components["ObjectHasHealthBar"]["isInvincible"] || components.contains("CarPath"))
        continue;
      float depth = 0.4f;  // from the middle to the front face
      if (components.contains("BoxCollider"))
        depth =
            float(components["BoxCollider"]["size"][2]) / 2 - float(components["BoxCollider"]["center"][2]);
      // The deer stands before its front face, facing it as it faces at the start.
      targets.push_back({object["position"][0], float(object["position"][2]) - depth - 1.2f, kind->second});
    }
    return targets;
  }
  static float Thrill(const json& dump) {
    for (const json& object : dump["objects"])
      if (object["components"].contains("ThrillManager"))
        return object["components"]["ThrillManager"].value("CurrentThrill", -1.0f);
    return -1;
  }
  static std::string Level(const json& dump) {
    for (const json& object : dump["objects"])
      if (object["components"].contains("ThrillManager"))
        return object["components"]["ThrillManager"]["CurrentDisasterLV"];
    return "";
  }
};

TEST_F(EscalationPlay, AWalkingWreckerReachesLevelDInAboutTwoMinutes) {
  ASSERT_EQ(Play("wait 1\ndump %/start.json\n"), 0);
  std::vector<Target> targets = Targets(Dump("start.json"));
  ASSERT_GT(targets.size(), 100u);

  constexpr float kGallop = 6.3f, kWayRound = 1.4f, kAim = 1, kKick = 0.4f;
  const std::vector<float> checks = {60, 135};
  std::string script = "wait 1\n";
  float x = 0, z = -10, clock = 0;
  size_t check = 0;
  while (check < checks.size() && !targets.empty()) {
    auto nearest = std::min_element(targets.begin(), targets.end(), [&](const Target& a, const Target& b) {
      return std::hypot(a.x - x, a.z - z) < std::hypot(b.x - x, b.z - z);
    });
    Target target = *nearest;
    targets.erase(nearest);
    float walk = std::hypot(target.x - x, target.z - z) / kGallop * kWayRound + kAim;
    script += "wait " + std::to_string(walk) + "\nmove \"Player/Stagor Root/CharacterController\" " +
              std::to_string(target.x) + " 0.3 " + std::to_string(target.z) + "\nwait 0.3\n";
    for (int i = 0; i < target.kicks; ++i) script += "key E tap\nwait " + std::to_string(kKick) + "\n";
    clock += walk + 0.3f + kKick * float(target.kicks);
    x = target.x;
    z = target.z;
    if (clock >= checks[check]) script += "dump %/at" + std::to_string(check++) + ".json\n";
  }
  ASSERT_EQ(Play(script), 0);
  EXPECT_EQ(Level(Dump("at0.json")), "E") << "a minute of wrecking is not yet enough";
  EXPECT_EQ(Level(Dump("at1.json")), "D") << "some two minutes are; thrill " << Thrill(Dump("at1.json"));
}

}  // namespace
}  // namespace stagor::testing
