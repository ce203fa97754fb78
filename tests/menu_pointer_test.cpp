// The menus' pointer rule: the mark follows a pointer that comes to a button (a moving mouse, a touch, a
// held button), never a mouse that rests while the buttons change under it.
#include <gtest/gtest.h>

#include "game/screens/menus.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

class MenuPointer : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    World::CreateObject("Navigator").AddComponent<SelectableButtonManager>();
    std::vector<Ref<SelectableButton>> list;
    for (int i = 0; i < 3; ++i) {
      SceneObject& box = Box("B" + std::to_string(i), *canvasObject, Vec2(0), At(i), {200, 100});
      buttons[i] = box.AddComponent<SelectableButton>();
      list.emplace_back(buttons[i]);
    }
    SelectableButtonManager::SetupButton(list);
  }
  // Canvas units from the lower left; the fingers' pixels run from the top left.
  static Vec2 At(int i) { return {200, 600 - 200 * float(i)}; }
  static Vec2 Pixel(int i) { return {At(i).x, 720 - At(i).y}; }
  static int Current() { return SelectableButtonManager::CurrentButtonIndex(); }
  SelectableButton* buttons[3] = {};
};

TEST_F(MenuPointer, ARestingMouseLeavesTheMarkAndAComingPointerTakesIt) {
  // A mouse already over button 2 when the menu opens, and one that a moved button slides under.
  Frames({{0, Pixel(2), false}}, 3);
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(buttons[2]->IsPointerIn);
  buttons[1]->Owner().GetComponent<ui::RectTransform>()->anchoredPosition = At(2);
  buttons[2]->Owner().GetComponent<ui::RectTransform>()->anchoredPosition = At(1);
  Frames({{0, Pixel(2), false}}, 3);
  EXPECT_EQ(Current(), 0) << "the buttons moved, the mouse did not";
  // The mouse moves onto button 2 (now at the middle place), then a touch lands on button 0.
  Frames({{0, Pixel(1) + Vec2(0, 30), false}});
  Frames({{0, Pixel(1), false}});
  EXPECT_EQ(Current(), 2);
  Frames({});
  Frames({{1, Pixel(0), true}});
  EXPECT_EQ(Current(), 0);
}

}  // namespace
}  // namespace stagor::testing
