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

TEST_F(CoverKeysPlay, TheControlsPressEndsTheCoverAndReachesNothingBelow) {
  // The revive panel's video, and an interstitial; each ended by Escape and by a click on its control.
  struct Case {
    const char* cover;
    const char* press;
    const char* ended;  // what the ad's receiver hears when the cover goes
  };
  const std::string video = "call DStatus.KillDeer\nwait 0.5\nclick \"Cover/Watch\"\nwait 1.5\n";
  const std::string interstitial =
      "call ADMgr.LoadAD 1102\nwait 1.5\ncall ADMgr.ShowADByADType 1102\nwait 0.5\n";
  const Case cases[] = {{video.c_str(), "key Escape tap", "RewardAdSkipped"},
                        {video.c_str(), "click \"SKIP\"", "RewardAdSkipped"},
                        {interstitial.c_str(), "key Escape tap", "OnADClose"},
                        {interstitial.c_str(), "click \"CLOSE\"", "OnADClose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cover) + c.press);
    ASSERT_EQ(Play(std::string("wait 2\n") + c.cover + c.press + "\nwait 1\n"), 0);
    std::string log = Log();
    EXPECT_NE(log.find(c.ended), std::string::npos) << "the cover did not end";
    EXPECT_EQ(log.find("exit dialog"), std::string::npos) << "the press also asked the game to quit";
  }
}

}  // namespace
}  // namespace stagor::testing
