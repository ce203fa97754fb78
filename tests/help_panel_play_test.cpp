// The help window in the city: the back key (Escape) closes it, and "Menu" (Tab) opens the pause menu
// in its place rather than on top of it. Game time keeps running while it shows.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

using nlohmann::json;

class HelpPanelPlay : public ScenePlay {
 protected:
  HelpPanelPlay() : ScenePlay("Main") {}

  bool Shown(const json& dump, const std::string& path) {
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

TEST_F(HelpPanelPlay, EscapeClosesItAndTabOpensThePauseMenuInItsPlace) {
  // The menu takes Tab only after the first seconds: the wait makes Tab a real menu key here.
  std::string script = std::string("wait 4\n") + kOpenHelp + "dump %/open.json\nkey Escape tap\nwait 0.3\n" +
                       "dump %/escape.json\n" + kOpenHelp +
                       "key Tab tap\nwait 0.3\ndump %/menu.json\nclick \"Menu/bg/Help\"\nwait 0.5\n" +
                       "dump %/from_menu.json\n";
  ASSERT_EQ(Play(script), 0);

  json open = Dump("open.json");
  EXPECT_TRUE(Shown(open, kHelp));
  EXPECT_EQ(open["timeScale"], 1.0) << "the help window does not pause the game";

  json escape = Dump("escape.json");
  EXPECT_FALSE(Shown(escape, kHelp)) << "Escape closes it";
  EXPECT_EQ(MenuAlpha(escape), 0) << "and opens no menu";

  json menu = Dump("menu.json");
  EXPECT_FALSE(Shown(menu, kHelp)) << "the pause menu does not open on top of it";
  EXPECT_GT(MenuAlpha(menu), 0);
  EXPECT_EQ(menu["timeScale"], 0.0) << "the pause menu pauses";

  json fromMenu = Dump("from_menu.json");
  EXPECT_TRUE(Shown(fromMenu, kHelp)) << "the menu's own help row opens it as the menu closes";
  EXPECT_EQ(MenuAlpha(fromMenu), 0);
}

}  // namespace
}  // namespace stagor::testing
