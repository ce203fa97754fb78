// The showcase played through the script driver: the typed name, the bars, the dials and the orbit.
#include <gtest/gtest.h>

#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

class ShowcasePlay : public ScenePlay {
 protected:
  ShowcasePlay() : ScenePlay("Showcase") {}
  static const nlohmann::json& Component(const nlohmann::json& dump, const std::string& path,
                                         const std::string& type) {
    return (*Object(dump, path))["components"][type];
  }
  static std::string Text(const nlohmann::json& dump, const std::string& path) {
    return Component(dump, path, "Text")["text"].get<std::string>();
  }
};

// Buttons are pointed at before they are clicked, so that the click does not also drag the orbit.
TEST_F(ShowcasePlay, TheNameTypesInAndOutTheBarsFollowTheSliderAndTheCameraOrbitsAndZooms) {
  ASSERT_EQ(
      Play("wait 0.3\npointer 1190 230\nwait 0.05\nclick \"Sample HUD/Show Name\"\nwait 0.15\n"
           "dump %/typing.json\nwait 0.3\ndump %/typed.json\n"
           "drag 350 243 220 243 0.3\ndrag 640 420 652 412 0.5\nwheel 2\nwait 0.5\n"
           "pointer 1190 280\nwait 0.05\nclick \"Sample HUD/Hide Name\"\nwait 0.15\ndump %/erasing.json\n"
           "wait 0.5\ndump %/after.json\nwait 2.5\ndump %/later.json\n",
           "1280x720"),
      0);
  const nlohmann::json typing = Dump("typing.json"), typed = Dump("typed.json");
  const nlohmann::json erasing = Dump("erasing.json"), after = Dump("after.json");
  EXPECT_EQ(Text(typing, "Sample HUD/Name Panel/Name"), "Co") << "a letter every 0.1 s";
  EXPECT_EQ(Text(typed, "Sample HUD/Name Panel/Name"), "Cow");
  EXPECT_EQ(Text(erasing, "Sample HUD/Name Panel/Name"), "Co") << "the whole name, then one letter less";
  EXPECT_EQ(Text(after, "Sample HUD/Name Panel/Name"), "");
  EXPECT_GT(Component(typed, "Sample HUD/Name Panel", "CanvasGroup")["alpha"].get<float>(), 0.9f)
      << "faded in";
  EXPECT_LT(Component(after, "Sample HUD/Name Panel", "CanvasGroup")["alpha"].get<float>(), 0.1f)
      << "and out";

  const float fill = Component(after, "Sample HUD/Bars/Health Bar", "Image")["fillAmount"].get<float>();
  EXPECT_LT(fill, 0.8f) << "the health slider was dragged down";
  EXPECT_EQ(Component(after, "Sample HUD/Bars/Health Shadow", "Image")["fillAmount"].get<float>(), fill);
  EXPECT_EQ(Component(after, "Sample HUD/Bars/Ammo Bar", "Image")["fillAmount"].get<float>(), 1.0f);

  const nlohmann::json& orbit = Component(after, "Camera", "Lab.ArcBall");
  EXPECT_NEAR(orbit["targetRadius"].get<float>(), 9 / 1.1f, 1e-3)
      << "the two wheel steps come in one frame, which zooms in once";
  const auto& position = (*Object(after, "Camera"))["position"];
  EXPECT_NEAR(std::hypot(position[0].get<float>(), position[1].get<float>(), position[2].get<float>()),
              orbit["radius"].get<float>(), 1e-3)
      << "the camera stays on its sphere";
  EXPECT_GT(position[1].get<float>(), 0.5f) << "dragging up lifted it";
  // The dials show whole degrees of the camera's angles, the one named for y the yaw.
  EXPECT_NE(Text(after, "Sample HUD/Dial Y/Value"), "270");
  EXPECT_EQ(Text(after, "Sample HUD/Dial Y/Value").find('.'), std::string::npos);

  // The monkey claps for 2 s, then rests 2.4 s: one laugh in the rest, the clash again after it.
  const nlohmann::json later = Dump("later.json");
  const nlohmann::json& resting = Component(after, "Cymbal Monkey", "CymbalSound");
  EXPECT_TRUE(resting["laughOnce"].get<bool>());
  EXPECT_TRUE(Component(after, "Cymbal Monkey", "AudioSource")["clip"].get<std::string>().starts_with(
      "sounds/monkey_laugh"));
  EXPECT_FALSE(Component(later, "Cymbal Monkey", "CymbalSound")["laughOnce"].get<bool>());
  EXPECT_EQ(Component(later, "Cymbal Monkey", "AudioSource")["clip"], "sounds/cymbal_clash.wav");
  EXPECT_EQ(Component(later, "Cymbal Monkey Legacy", "AudioSource")["clip"], "sounds/cymbal_clash.wav")
      << "the legacy one only ever clashes";
}

}  // namespace
}  // namespace stagor::testing
