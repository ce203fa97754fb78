// Small screen widgets: the level label over the player and the palette colour setter.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/screens/widgets.h"

namespace stagor::testing {
namespace {

TEST(ScreenWidgets, TheLevelLabelCountsALevelEach200Exp) {
  EXPECT_EQ(Name::Label(450, "N"), "Lv2: N");
  EXPECT_EQ(Name::Label(0, "玩家"), "Lv0: 玩家");
  EXPECT_EQ(Name::Label(199, ""), "Lv0: ");
  EXPECT_EQ(Name::Label(200, "x"), "Lv1: x");
}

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
  changer->ColorDictionary.erase(ImageColorChanger::ColorType::Red);
  changer->colorType = ImageColorChanger::ColorType::Red;
  changer->OnChangedColor();
  EXPECT_EQ(image->color.r, blue.r) << "no entry: nothing changes";
  World::Reset();
}

}  // namespace
}  // namespace stagor::testing
