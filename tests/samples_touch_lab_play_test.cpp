// The touch lab played through the script driver: made touches, the time slider, the key and the spawner.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class TouchLabPlay : public ScenePlay {
 protected:
  TouchLabPlay() : ScenePlay("Touch Lab") {}
  static const nlohmann::json& Position(const nlohmann::json& dump, const std::string& path) {
    return (*Object(dump, path))["position"];
  }
  static const nlohmann::json& Component(const nlohmann::json& dump, const std::string& path,
                                         const std::string& type) {
    return (*Object(dump, path))["components"][type];
  }
};

// Each pinch closes two fingers 200 pixels apart over two frames.
std::string Pinch(const std::vector<int>& fingers) {
  std::string script;
  for (size_t i = 0; i < fingers.size(); ++i)
    script += "touch " + std::to_string(i) + " down " + std::to_string(fingers[i]) + " 400\n";
  script += "wait 0.05\n";
  for (int step = 1; step <= 2; ++step) {
    script += "touch 0 move " + std::to_string(fingers.front() + 50 * step) + " 400\n";
    script += "touch " + std::to_string(fingers.size() - 1) + " move " +
              std::to_string(fingers.back() - 50 * step) + " 400\n";
    script += "wait 0.05\n";
  }
  // Each finger lifts where it rests, so that the lift adds no pinch of its own.
  std::vector<int> rest = fingers;
  rest.front() += 100;
  rest.back() -= 100;
  for (size_t i = 0; i < fingers.size(); ++i)
    script += "touch " + std::to_string(i) + " up " + std::to_string(rest[i]) + " 400\n";
  return script + "wait 0.05\n";
}

TEST_F(TouchLabPlay, PinchesMoveTheirObjectsTheSliderSlowsTimeAndTheKeySwitchesTheSparks) {
  ASSERT_EQ(Play("wait 0.2\n" + Pinch({500, 700}) + "dump %/two.json\n" + Pinch({400, 600, 800}) +
                     "dump %/three.json\nkey E tap\ndrag 160 44 40 44 0.3\nwait 0.3\ndump %/slow.json\n"
                     "key E tap\nwait 2.5\ndump %/later.json\n",
                 "1280x720"),
            0);
  const nlohmann::json two = Dump("two.json"), three = Dump("three.json");
  const nlohmann::json slow = Dump("slow.json"), later = Dump("later.json");
  // 200 pixels of pinch: the two-finger ball comes 2 m nearer; the three-finger movers wait for three.
  EXPECT_NEAR(Position(two, "Pinch Ball")[2].get<float>(), -2, 1e-3);
  EXPECT_EQ(Position(two, "Pinch Crate")[0].get<float>(), -1.5f);
  EXPECT_EQ(Position(two, "Lift Gear")[1].get<float>(), 1.0f);
  EXPECT_NEAR(Position(three, "Pinch Ball")[2].get<float>(), -2, 1e-3) << "three fingers leave the ball";
  EXPECT_NEAR(Position(three, "Pinch Crate")[0].get<float>(), 0.5f, 1e-3)
      << "2 m, by the first and third fingers";
  // Two frames of 50 px pinch each lift by at most 8, and the held frames by the least 1.2.
  EXPECT_GE(Position(three, "Lift Gear")[1].get<float>(), 1 + 8 + 8);
  EXPECT_TRUE(Component(three, "Flash Figure", "GamingFlash")["started"].get<bool>()) << "the first touch";

  EXPECT_FLOAT_EQ(slow["timeScale"].get<float>(), 0.02f) << "the slider's floor";
  EXPECT_TRUE(Component(slow, "Sparks", "ParticleSystem")["emissionEnabled"].get<bool>());
  EXPECT_TRUE(Component(slow, "Lab UI/Sparks Toggle", "Toggle")["isOn"].get<bool>());
  EXPECT_FALSE(Component(later, "Sparks", "ParticleSystem")["emissionEnabled"].get<bool>()) << "E again";
  // The dropper makes a cluster every 2 s of game time and each goes 2 s after it came.
  int clusters = 0;
  for (const nlohmann::json& object : later["objects"])
    clusters += object["path"].get<std::string>().starts_with("Cell Cluster") &&
                object["path"].get<std::string>().find('/') == std::string::npos;
  EXPECT_LE(clusters, 1);
}

}  // namespace
}  // namespace stagor::testing
