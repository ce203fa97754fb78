// The help window in the city behaves as the other windows: it pauses the game while it shows, and
// "Menu" (Tab) or the back key (Escape) closes it and resumes, without the pause menu opening over it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class HelpPanelPlay : public ScenePlay {
 protected:
  HelpPanelPlay() : ScenePlay("Main") {}

  bool Open(const json& dump, const std::string& path) {
    const json* object = Object(dump, path);
    return object && bool(object->at("active"));
  }
  static float MenuAlpha(const json& dump) {
    const json* menu = Object(dump, "HUD/Menu");
    return menu ? float(menu->at("components")["CanvasGroup"]["alpha"]) : -1;
  }
};

constexpr const char* kHelp = "HUD/Keyboard/HelpPanel";
constexpr const char* kOpenHelp = "click \"Keyboard/HelpBtn/Keyboard\"\nwait 0.3\n";

TEST_F(HelpPanelPlay, ItPausesAndTabOrEscapeClosesItWithoutThePauseMenu) {
  // The menu takes Tab only after the first seconds: the wait makes Tab a real menu key here.
  std::string script = std::string("wait 4\n") + kOpenHelp + "dump %/open.json\nkey Tab tap\nwait 0.3\n" +
                       "dump %/tab.json\n" + kOpenHelp + "key Escape tap\nwait 0.3\ndump %/escape.json\n" +
                       "key Tab tap\nwait 0.3\ndump %/menu.json\n";
  ASSERT_EQ(Play(script), 0);

  json open = Dump("open.json");
  EXPECT_TRUE(Open(open, kHelp));
  EXPECT_EQ(open["timeScale"], 0.0) << "the help window pauses the game";

  for (const char* closed : {"tab.json", "escape.json"}) {
    SCOPED_TRACE(closed);
    json dump = Dump(closed);
    EXPECT_FALSE(Open(dump, kHelp));
    EXPECT_EQ(dump["timeScale"], 1.0) << "closing it resumes the game";
    EXPECT_EQ(MenuAlpha(dump), 0) << "the pause menu stays shut";
  }

  json menu = Dump("menu.json");
  EXPECT_GT(MenuAlpha(menu), 0) << "with the help window shut, Tab opens the pause menu again";
  EXPECT_EQ(menu["timeScale"], 0.0);
}

}  // namespace
}  // namespace stagor::testing
