// Pointer events per finger: their order, two fingers at once while paused, releases that reach a hidden
// control, drags that cancel clicks, canvas groups, and the look-ups that input and scripts use.
#include <gmock/gmock.h>

#include "engine/ui/selectable.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

using ::testing::ElementsAre;

class UiPointers : public UiTest {
 protected:
  PointerLog& Logged(SceneObject& object, const std::string& label) {
    auto* log = object.AddComponent<PointerLog>();
    log->label = label;
    log->journal = &journal;
    return *log;
  }
  std::vector<std::string> journal;
};

// Screen points of boxes at anchor (0, 0): canvas y is up, screen y is down.
Vec2 Screen(float x, float y) { return {x, 720 - y}; }

TEST_F(UiPointers, TapGivesEnterDownUpClickExitToTheTopmostHandler) {
  SceneObject& back = Box("Back", *canvasObject, Vec2(0), {200, 200}, {300, 300});
  SceneObject& front = Box("Front", *canvasObject, Vec2(0), {200, 200}, {100, 100});
  Logged(back, "back");
  Logged(front, "front");
  // A graphic without handlers passes its events up to the nearest ancestor that has them.
  Box("Icon", front, Vec2(0.5f), {0, 0}, {40, 40});

  Tap(0, Screen(200, 200));
  EXPECT_THAT(journal,
              ElementsAre("front:enter:0", "front:down:0", "front:up:0", "front:click:0", "front:exit:0"));
  journal.clear();
  Tap(3, Screen(320, 200));  // only the back box is there
  EXPECT_THAT(journal,
              ElementsAre("back:enter:3", "back:down:3", "back:up:3", "back:click:3", "back:exit:3"));
}

TEST_F(UiPointers, TwoFingersWorkAtOnceWhilePaused) {
  int clicksA = 0, clicksB = 0;
  for (auto [name, x, counter] : {std::tuple{"A", 100.0f, &clicksA}, std::tuple{"B", 600.0f, &clicksB}}) {
    auto* button = Box(name, *canvasObject, Vec2(0), {x, 100}, {120, 120}).AddComponent<ui::Button>();
    button->onClick.AddListener(nullptr, [counter] { ++*counter; });
  }
  Time::SetScale(0);
  Frames({{0, Screen(100, 100), true}});
  Frames({{0, Screen(100, 100), true}, {1, Screen(600, 100), true}});
  EXPECT_TRUE(World::Find("A")->GetComponent<ui::Button>()->IsPressed());
  EXPECT_TRUE(World::Find("B")->GetComponent<ui::Button>()->IsPressed());
  Frames({{1, Screen(600, 100), true}});  // finger 0 lifts first
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  Frames({});
  EXPECT_EQ(clicksB, 1);
}

TEST_F(UiPointers, ReleaseReachesThePressedObjectHiddenMeanwhileWithoutAClick) {
  SceneObject& box = Box("Box", *canvasObject, Vec2(0), {100, 100}, {100, 100});
  Logged(box, "box");
  Frames({{0, Screen(100, 100), true}});
  box.SetActive(false);
  Frames({{0, Screen(100, 100), true}});
  Frames({});
  // Hidden, it is no longer under the finger (exit), yet the release still reaches it.
  EXPECT_THAT(journal, ElementsAre("box:enter:0", "box:down:0", "box:exit:0", "box:up:0"));
}

TEST_F(UiPointers, SlidingOffBeforeLiftingIsNoClick) {
  SceneObject& box = Box("Box", *canvasObject, Vec2(0), {100, 100}, {100, 100});
  Logged(box, "box");
  Swipe(0, Screen(100, 100), Screen(400, 100));
  EXPECT_THAT(journal, ElementsAre("box:enter:0", "box:down:0", "box:exit:0", "box:up:0"));
}

TEST_F(UiPointers, CanvasGroupsAndDisabledCanvasesDecideWhatIsHit) {
  SceneObject& under = Box("Under", *canvasObject, Vec2(0), {100, 100}, {100, 100});
  SceneObject& over = Box("Over", *canvasObject, Vec2(0), {100, 100}, {100, 100});
  ui().UpdateLayout();
  EXPECT_EQ(ui().Raycast(Screen(100, 100))->object, &over);

  auto* group = over.AddComponent<ui::CanvasGroup>();
  group->blocksRaycasts = false;
  ui().UpdateLayout();
  EXPECT_EQ(ui().Raycast(Screen(100, 100))->object, &under);

  // A group that is not interactable keeps the hits but turns its buttons off.
  group->blocksRaycasts = true;
  group->interactable = false;
  int clicks = 0;
  over.AddComponent<ui::Button>()->onClick.AddListener(nullptr, [&] { ++clicks; });
  Tap(0, Screen(100, 100));
  EXPECT_EQ(clicks, 0);

  canvas->SetEnabled(false);
  ui().UpdateLayout();
  EXPECT_FALSE(ui().IsOverUi(Screen(100, 100)));
}

TEST_F(UiPointers, MaskClipsHitsToItsRectangle) {
  SceneObject& view = Box("View", *canvasObject, Vec2(0), {100, 100}, {100, 100});
  view.AddComponent<ui::Mask>();
  SceneObject& wide = Box("Wide", view, Vec2(0.5f), {0, 0}, {400, 40});
  ui().UpdateLayout();
  EXPECT_EQ(ui().Raycast(Screen(120, 100))->object, &wide);
  EXPECT_FALSE(ui().IsOverUi(Screen(250, 100)));  // the wide child sticks out here, clipped
}

TEST_F(UiPointers, FingerOverUiAndLocatingControlsBySuffix) {
  SceneObject& panel = Box("Panel", *canvasObject, Vec2(0), {300, 300}, {200, 200});
  Box("NotOk", panel, Vec2(0.5f), {0, 50}, {80, 40});
  Box("Ok", panel, Vec2(0.5f), {0, -50}, {80, 40});
  auto ok = ui().Locate("Panel/Ok");
  ASSERT_TRUE(ok);
  EXPECT_FLOAT_EQ(ok->Center().x, 300);
  EXPECT_FLOAT_EQ(ok->Center().y, 720 - 250);
  EXPECT_FALSE(ui().Locate("anel/Ok"));
  World::Find("Canvas/Panel/Ok")->SetActive(false);
  EXPECT_FALSE(ui().Locate("Ok"));

  Frames({{0, Screen(300, 300), true}, {1, Screen(900, 300), true}});
  EXPECT_TRUE(ui().IsFingerOverUi(0));
  EXPECT_FALSE(ui().IsFingerOverUi(1));
}

}  // namespace
}  // namespace stagor::testing
