// The stand-in's full-screen cover takes the keys and clicks that end it: Escape skips a video without
// asking the game under it to quit, and its control is clicked by its label in a run that draws nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class CoverKeysPlay : public ScenePlay {
 protected:
  CoverKeysPlay() : ScenePlay("Main") {}
  std::string Log() {
    std::ifstream in(folder / "run.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(CoverKeysPlay, TheControlsPressEndsTheVideoAndReachesNothingBelow) {
  // The revive panel's video is the cover; each way of pressing its control skips it.
  for (const char* press : {"key Escape tap", "click \"SKIP\""}) {
    SCOPED_TRACE(press);
    ASSERT_EQ(Play(std::string("wait 2\ncall DStatus.KillDeer\nwait 0.5\nclick \"Cover/Watch\"\nwait 1.5\n") +
                   press + "\nwait 1\ndump %/after.json\n"),
              0);
    std::string log = Log();
    EXPECT_NE(log.find("RewardAdSkipped"), std::string::npos) << "the video was skipped";
    EXPECT_EQ(log.find("exit dialog"), std::string::npos) << "the press also asked the game to quit";
    EXPECT_TRUE(Object(Dump("after.json"), "HUD/Keyboard/Cover")->at("active")) << "a skip revives nobody";
  }
}

}  // namespace
}  // namespace stagor::testing
