// Small screen widgets: the level label over the player and the palette colour setter.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/screens/widgets.h"

namespace stagor::testing {
namespace {

// The level is the experience divided by 200 and rounded down: 450 gives 2, 199 gives 0 and 200
// gives 1. An empty name still keeps the colon and the space.
TEST(ScreenWidgets, TheLevelLabelCountsALevelEach200Exp) {
  EXPECT_EQ(Name::Label(450, "N"), "Lv2: N");
  EXPECT_EQ(Name::Label(0, "玩家"), "Lv0: 玩家");
  EXPECT_EQ(Name::Label(199, ""), "Lv0: ");
  EXPECT_EQ(Name::Label(200, "x"), "Lv1: x");
}

// No frame runs here, so the palette must be complete as soon as the component is added, and
// OnChangedColor must act at once.
TEST(ScreenWidgets, ThePaletteIsFilledAtCreationAndAColourMissingFromItChangesNothing) {
  World::Reset();
  SceneObject& object = World::CreateObject("Swatch");
  auto* image = object.AddComponent<ui::Image>();
  auto* changer = object.AddComponent<ImageColorChanger>();
  ASSERT_EQ(changer->ColorDictionary.size(), 3u);
  EXPECT_EQ(changer->ColorDictionary.at(ImageColorChanger::ColorType::Green), "#92C751");
  changer->colorType = ImageColorChanger::ColorType::Blue;
  changer->OnChangedColor();
  EXPECT_NEAR(image->color.b, 0xEA / 255.0f, 1e-3);
  const Color blue = image->color;
  // Red is taken out of the palette before it is chosen, so the lookup finds no entry and the
  // image must keep its blue.
  changer->ColorDictionary.erase(ImageColorChanger::ColorType::Red);
  changer->colorType = ImageColorChanger::ColorType::Red;
  changer->OnChangedColor();
  EXPECT_EQ(image->color.r, blue.r) << "no entry: nothing changes";
  World::Reset();
}

TEST(ScreenWidgets, AKeyShortcutClicksItsButtonAndAKeyNameThatNamesNoKeyIsNeverPressed) {
  World::Reset();
  Input::Install();  // the keyboard's events reach the key states
  Input::Reset();
  int clicks = 0;
  SceneObject& object = World::CreateObject("Back");
  auto* button = object.AddComponent<ui::Button>();
  button->onClick.AddListener(button, [&] { ++clicks; });
  auto* shortcut = object.AddComponent<NextScene>();
  shortcut->LockCursor = true;
  SceneObject& other = World::CreateObject("Other");
  auto* broken = other.AddComponent<NextScene>();
  broken->Input.key = "NoSuchKey";
  broken->LockCursor = true;
  // Pumping comes first, so that the queued key events are in the key states before the components
  // read them in the same frame.
  auto frame = [] {
    Input::Pump();
    World::Frame(1.0f / 60);
  };
  frame();
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::Locked);
  EXPECT_FALSE(Application::CursorVisible());
  Input::PushKey("N", true);
  // The key stays down for three frames, so a shortcut that read the held state and not the press
  // would click three times.
  for (int i = 0; i < 3; ++i) frame();
  Input::PushKey("N", false);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(clicks, 1) << "one press, one click";
  EXPECT_FALSE(broken->Input.GetInput());
  // The cursor's lock and visibility belong to the application and not to the world, so
  // World::Reset would leave them as they are for the next test.
  Application::SetCursorLock(CursorLockMode::None);
  Application::SetCursorVisible(true);
  Input::Reset();
  World::Reset();
}

}  // namespace
}  // namespace stagor::testing
