// The enemy-count editor reached in play: in both eras' cities, once level B has been reached, the zone
// before the police station opens the editor (and pauses) at the zone button.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

// A scene and the thrill given in steps small enough that no level, B above all, is skipped.
struct Era {
  const char* scene;
  int thrill, steps;
};

class EditorZonePlay : public ScenePlay, public ::testing::WithParamInterface<Era> {
 protected:
  EditorZonePlay() : ScenePlay(GetParam().scene) {}
};

TEST_P(EditorZonePlay, TheZoneOpensTheEditorOnceLevelBWasReached) {
  std::string script = "wait 2\n";
  for (int i = 0; i < GetParam().steps; ++i)
    script += "call ThrillManager.AddThrill " + std::to_string(GetParam().thrill) + "\nwait 2\n";
  script +=
      "wait 4\nmove \"Player/Stagor Root/CharacterController\" -40.5 0.3 0\nwait 1\nkey F tap\nwait 0.3\n"
      "dump %/open.json\n";
  ASSERT_EQ(Play(script), 0);
  nlohmann::json dump = Dump("open.json");
  EXPECT_EQ(dump["timeScale"], 0.0) << "the open editor pauses";
  const nlohmann::json* panel = Object(dump, "HUD/EnemyEditor");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ((*panel)["components"]["CanvasGroup"]["alpha"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(BothEras, EditorZonePlay,
                         ::testing::Values(Era{"Main", 25, 5}, Era{"City Future", 80, 4}),
                         [](const auto& info) {
                           return std::string(info.index == 0 ? "Present" : "Future");
                         });

}  // namespace
}  // namespace stagor::testing
