// The wormhole played through the script driver: the portal, the sky swap and the spiral on the music.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class WormholePlay : public ScenePlay {
 protected:
  WormholePlay() : ScenePlay("Wormhole") {}
  static const nlohmann::json& Component(const nlohmann::json& dump, const std::string& path,
                                         const std::string& type) {
    return (*Object(dump, path))["components"][type];
  }
};

TEST_F(WormholePlay, TheBallPassesThePortalTheSkySwapsAndTheSpiralFollowsTheMusic) {
  ASSERT_EQ(Play("wait 0.5\ndump %/before.json\nwait 3\ndump %/after.json\n"), 0);
  const nlohmann::json before = Dump("before.json"), after = Dump("after.json");
  EXPECT_EQ(Component(before, "Portal", "WormholeDemo")["swaps"], 0);
  EXPECT_GT((*Object(before, "Ball A"))["position"][2].get<float>(), -6.0f);
  EXPECT_EQ(Component(after, "Portal", "WormholeDemo")["swaps"], 1) << "the first ball struck the portal";
  EXPECT_LT((*Object(after, "Ball A"))["position"][2].get<float>(), -6.2f) << "and came out of its far side";
  // The music is heard without a device; the spiral's swell follows its start value times the bin's level.
  EXPECT_GT(Component(after, "Spiral", "uSpectrumData")["level"].get<float>(), 0.0f);
  EXPECT_NE(Component(after, "Spiral", "SpiralMesh")["sineGrowMultiplier"].get<float>(), 8.0f);
  EXPECT_EQ(Component(after, "Spiral", "uSpectrumData")["multiBuffer"].get<float>(), 8.0f);
}

}  // namespace
}  // namespace stagor::testing
