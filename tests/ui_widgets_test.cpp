// The controls driven by fingers: toggles in a group, sliders, drop-downs, text fields and scroll views.
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

// Taps and swipes drive each control as a finger would, and the checks then read the control's
// value, its change events and the objects it redraws. Positions are given with y growing upward
// on a canvas 720 units high, and Screen flips them for touches, so canvas (400, 100) becomes
// (400, 620). Typed text takes another path: it goes through the shared text entry and reaches the
// focused field during a frame. Gliding and list closing are likewise checked after frames have
// run.
Vec2 Screen(float x, float y) { return {x, 720 - y}; }

class UiWidgets : public UiTest {};

TEST_F(UiWidgets, ToggleGroupKeepsExactlyOneOn) {
  auto* group = canvasObject->AddComponent<ui::ToggleGroup>();
  std::vector<ui::Toggle*> toggles;
  // The boxes are centred at x 100, 250 and 400 and are 80 wide, so a tap at 400 lands on the
  // third toggle alone.
  for (int i = 0; i < 3; ++i) {
    SceneObject& box =
        Box("T" + std::to_string(i), *canvasObject, Vec2(0), {100.0f + 150 * float(i), 100}, {80, 80});
    auto* toggle = box.AddComponent<ui::Toggle>();
    toggle->isOn = i == 0;
    toggle->group = group;
    toggles.push_back(toggle);
  }
  std::vector<bool> firstChanges;
  // Connected after isOn has been set up, so the list holds just what the taps cause: one false,
  // sent although the finger touched another toggle.
  toggles[0]->valueChanged.Connect(nullptr, [&](bool on) { firstChanges.push_back(on); });
  Tap(0, Screen(400, 100));
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[2]->isOn);
  EXPECT_EQ(group->ActiveToggle(), toggles[2]);
  EXPECT_THAT(firstChanges, ::testing::ElementsAre(false));
  Tap(0, Screen(400, 100));  // the last one on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn);
  group->allowSwitchOff = true;
  Tap(0, Screen(400, 100));
  EXPECT_EQ(group->ActiveToggle(), nullptr);
}

TEST_F(UiWidgets, SliderFollowsTheFingerWithinItsEnds) {
  SceneObject& track = Box("Slider", *canvasObject, Vec2(0), {300, 100}, {200, 40});  // x 200..400
  SceneObject& fill = Box("Fill", track, Vec2(0), {0, 0}, {0, 0});
  auto* slider = track.AddComponent<ui::Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->fillRect = fill.GetComponent<ui::RectTransform>();
  std::vector<float> seen;
  slider->valueChanged.Connect(nullptr, [&](float v) { seen.push_back(v); });
  // The finger ends 200 units past the track's right end at 400, so the value has to stop at the
  // maximum.
  Swipe(0, Screen(250, 100), Screen(600, 100));
  EXPECT_EQ(slider->value, 10);
  EXPECT_EQ(seen.front(), 3);  // 250 is a quarter of the way: 2.5 rounds to 3
  // The fill's right anchor carries the value as a fraction of the range, here 10 of 10.
  EXPECT_EQ(fill.GetComponent<ui::RectTransform>()->anchorMax.x, 1);
  slider->Set(-5);
  EXPECT_EQ(slider->value, 0);
  // The value is already 0, so this shows that NaN is not stored, not which rule turns it away.
  slider->Set(NAN);
  EXPECT_EQ(slider->value, 0);
}

TEST_F(UiWidgets, DropdownOpensAListChoosesAndClosesOnATouchOutside) {
  SceneObject& box = Box("Dropdown", *canvasObject, Vec2(0), {300, 500}, {200, 50});
  SceneObject& caption = World::CreateObject("Caption", &box.GetTransform());
  caption.AddComponent<ui::RectTransform>()->Stretch();
  auto* label = caption.AddComponent<ui::Text>();
  // Keeps the caption, which covers the whole box, from taking the touch meant for the drop-down.
  label->raycastTarget = false;
  auto* dropdown = box.AddComponent<ui::Dropdown>();
  dropdown->options = {"English", "日本語", "繁體中文", "简体中文"};
  dropdown->captionText = label;
  dropdown->itemHeight = 50;
  // Options and captionText must be assigned first, because Set writes the chosen option's text
  // into the caption.
  dropdown->Set(0);
  EXPECT_EQ(label->text, "English");

  Tap(0, Screen(300, 500));
  ASSERT_TRUE(dropdown->IsShown());
  ASSERT_EQ(dropdown->Items().size(), 4u);
  auto third = ui().Locate("Dropdown List/繁體中文");
  ASSERT_TRUE(third);
  EXPECT_GT(third->y, 720 - 500);  // below the control
  Tap(0, third->Center());
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(label->text, "繁體中文");
  World::Frame(1.0f / 60);
  EXPECT_FALSE(dropdown->IsShown());

  Tap(0, Screen(300, 500));
  ASSERT_TRUE(dropdown->IsShown());
  Tap(0, Screen(1100, 100));  // outside: closes and chooses nothing
  World::Frame(1.0f / 60);
  EXPECT_FALSE(dropdown->IsShown());
  EXPECT_EQ(dropdown->value, 2);
}

TEST_F(UiWidgets, InputFieldTakesTypedTextWithinItsLimitUntilATouchElsewhere) {
  SceneObject& box = Box("Field", *canvasObject, Vec2(0), {300, 300}, {300, 50});
  SceneObject& shown = World::CreateObject("Text", &box.GetTransform());
  shown.AddComponent<ui::RectTransform>()->Stretch();
  auto* text = shown.AddComponent<ui::Text>();
  text->raycastTarget = false;
  auto* field = box.AddComponent<ui::InputField>();
  field->textComponent = text;
  // The limit counts characters, not bytes: the final text has five characters but takes nine
  // bytes in UTF-8.
  field->characterLimit = 5;
  std::string ended;
  field->endEdit.Connect(nullptr, [&](const std::string& value) { ended = value; });

  Tap(0, Screen(300, 300));
  ASSERT_TRUE(field->IsFocused());
  EXPECT_TRUE(ui::TextEntry::Active());
  using E = ui::TextEdit;
  // After the backspace three characters remain with the caret before the last, so two of the six
  // in the final insert still fit.
  for (E edit : {E{E::Insert, "鹿a"}, E{E::Insert, "b\xff"}, E{E::Left, {}}, E{E::Backspace, {}},
                 E{E::Insert, "<b>xyz"}})
    ui::TextEntry::Push(edit);
  World::Frame(1.0f / 60);
  // The bad byte became a replacement character, the backspace took the "b" before it, and the limit
  // cut the rest; the tag stays plain text.
  EXPECT_EQ(field->text, "鹿a<b\uFFFD");
  EXPECT_EQ(text->text, field->text);
  EXPECT_FALSE(text->richText);

  Tap(0, Screen(900, 600));  // a touch elsewhere ends the edit
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(ui::TextEntry::Active());
  EXPECT_EQ(ended, "鹿a<b\uFFFD");
}

TEST_F(UiWidgets, ScrollViewStaysWithinItsEdgesAndGlidesAfterAFling) {
  SceneObject& view = Box("View", *canvasObject, Vec2(0), {300, 300}, {200, 200});  // y 200..400
  view.AddComponent<ui::Mask>();
  SceneObject& content = World::CreateObject("Content", &view.GetTransform());
  auto* rect = content.AddComponent<ui::RectTransform>();
  // Top anchors and a top pivot hang the content from the view's upper edge, so it grows downward
  // and position 0 shows its start.
  rect->SetAnchors(Vec2(0, 1), Vec2(1, 1));
  rect->pivot = Vec2(0.5f, 1);
  rect->sizeDelta = Vec2(0, 0);
  auto* column = content.AddComponent<ui::VerticalLayoutGroup>();
  column->fitContent = true;
  column->spacing = 10;
  for (int i = 0; i < 10; ++i) {
    SceneObject& row = Box("Row " + std::to_string(i), content, Vec2(0), {0, 0}, {100, 90});
    // The rows give up their touches so that a swipe starting on one reaches the scroll view.
    row.GetComponent<ui::Image>()->raycastTarget = false;
  }
  auto* scroll = view.AddComponent<ui::ScrollView>();
  scroll->content = rect;
  ui().UpdateLayout();
  ui().UpdateLayout();
  // Ten rows and nine gaps make 990 units; the view shows 200, which leaves 790 to scroll.
  EXPECT_FLOAT_EQ(rect->Size().y, 10 * 90 + 9 * 10);

  Swipe(0, Screen(300, 250), Screen(300, 350), 10);  // 100 units up
  float afterDrag = scroll->NormalizedPosition().y;
  EXPECT_GE(afterDrag * (990 - 200), 99);  // the finger's 100 units, and a frame of gliding
  EXPECT_GT(glm::length(scroll->Velocity()), 0);
  for (int i = 0; i < 30; ++i) World::Frame(1.0f / 60);
  EXPECT_GT(scroll->NormalizedPosition().y, afterDrag);  // it glided on

  // A long fling stops at the far edge; dragging back past the start stops there.
  Swipe(0, Screen(300, 210), Screen(300, 1400), 4);
  // Two seconds of frames let the glide end, since the velocity must be exactly zero afterwards.
  for (int i = 0; i < 120; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  EXPECT_EQ(scroll->Velocity(), Vec2(0));
  Swipe(0, Screen(300, 390), Screen(300, -2000), 4);
  for (int i = 0; i < 120; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
}

}  // namespace
}  // namespace stagor::testing
