// What the mini-games ask of the engine: pointers that reach 3D colliders unless UI covers them, before
// the frame's behaviours run, and also without a button held; tweens set up in data that restart from
// where they began; the punch of a UI element's anchored position; and the pointer lock.
#include <gmock/gmock.h>

#include "engine/input/ui_link.h"
#include "engine/physics/collider_components.h"
#include "engine/platform/application.h"
#include "engine/render/scene_view.h"
#include "engine/ui/tween_animation.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

using ::testing::ElementsAre;

/// Writes "frame" to the journal in its frame hook, so that the pointer events' place can be seen.
class FrameMark : public Behaviour {
 public:
  static void Describe(Type<FrameMark>&) {}
  void OnFrame() override {
    if (journal) journal->push_back("frame");
  }
  std::vector<std::string>* journal = nullptr;
};

class WorldPointers : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!Types::Find("Test.FrameMark")) Types::Register<FrameMark>("Test.FrameMark");
    ui().SetWorldPicker(PickWorldObject);
    SceneObject& eye = World::CreateObject("Eye");
    eye.AddComponent<Camera>();
    target = &World::CreateObject("Target");
    target->GetTransform().SetPosition({0, 0, 10});
    target->AddComponent<BoxCollider>()->size = Vec3(4);
    auto* log = target->AddComponent<PointerLog>();
    log->label = "cow";
    log->journal = &journal;
    target->AddComponent<FrameMark>()->journal = &journal;
    Frames({});  // the collider joins the physics world
    journal.clear();
  }
  void TearDown() override {
    ui().SetWorldPicker(nullptr);
    UiTest::TearDown();
  }
  std::vector<std::string> journal;
  SceneObject* target = nullptr;
  const Vec2 centre{640, 360};
};

TEST_F(WorldPointers, AClickOnAColliderArrivesBeforeTheFrameItHappensIn) {
  Frames({{0, centre, true}});
  Frames({{0, centre, false}});
  EXPECT_THAT(journal, ElementsAre("cow:enter:0", "cow:down:0", "frame", "cow:up:0", "cow:click:0", "frame"));
}

TEST_F(WorldPointers, AFreeMouseEntersAndLeavesWithoutPressing) {
  Frames({{0, centre, false}});
  Frames({{0, Vec2(20, 20), false}});
  EXPECT_THAT(journal, ElementsAre("cow:enter:0", "frame", "cow:exit:0", "frame"));
}

TEST_F(WorldPointers, UiUnderThePointerHidesTheWorld) {
  SceneObject& panel = Box("Panel", *canvasObject, Vec2(0.5f), {0, 0}, {300, 300});
  auto* log = panel.AddComponent<PointerLog>();
  log->label = "panel";
  log->journal = &journal;
  Tap(0, centre);
  EXPECT_THAT(journal, ElementsAre("panel:enter:0", "panel:down:0", "frame", "panel:up:0", "panel:click:0",
                                   "panel:exit:0", "frame"));
  // With the panel gone the same tap reaches the collider, and a press on the world is not over the UI.
  World::DestroyImmediate(&panel);
  journal.clear();
  Frames({{0, centre, true}});
  EXPECT_FALSE(ui().IsFingerOverUi(0));
  EXPECT_EQ(ui().LastPressHit(), nullptr);
  EXPECT_EQ(journal.front(), "cow:enter:0");
}

// ---- Tweens in data ----------------------------------------------------------------------------------

class DataTweens : public UiTest {
 protected:
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) World::Frame(1.0f / 60);
  }
};

TEST_F(DataTweens, ARestartGoesBackToWhereItFirstStartedAndEndsOnTheTarget) {
  SceneObject& mover = World::CreateObject("Mover");
  mover.GetTransform().SetLocalPosition({1, 0, 0});
  auto* anim = mover.AddComponent<ui::TweenAnimation>();
  anim->animationType = ui::TweenAnimationType::LocalMove;
  anim->endValue = {5, 0, 0};
  anim->duration = 1;
  anim->easeType = Ease::Linear;
  anim->autoPlay = false;
  Run(0.5f);
  EXPECT_EQ(mover.GetTransform().LocalPosition().x, 1);  // no auto play
  anim->Restart();
  Run(0.5f);
  EXPECT_NEAR(mover.GetTransform().LocalPosition().x, 3, 0.1f);
  anim->Restart();  // half-way: back to 1 and the whole way again
  EXPECT_EQ(mover.GetTransform().LocalPosition().x, 1);
  Run(1.1f);
  EXPECT_EQ(mover.GetTransform().LocalPosition().x, 5);
  EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(DataTweens, APunchOfTheAnchoredPositionSwingsAndComesBack) {
  SceneObject& banner = Box("Banner", *canvasObject, Vec2(0.5f), {10, 20}, {100, 40});
  auto* rect = banner.GetComponent<ui::RectTransform>();
  auto* anim = banner.AddComponent<ui::TweenAnimation>();
  anim->animationType = ui::TweenAnimationType::PunchAnchorPos;
  anim->endValue = {0, 40, 0};
  anim->duration = 0.8f;
  anim->vibrato = 4;
  anim->autoPlay = false;
  anim->Restart();
  float highest = 0;
  for (int i = 0; i < 60; ++i) {
    World::Frame(1.0f / 60);
    highest = std::max(highest, rect->anchoredPosition.y);
    EXPECT_EQ(rect->anchoredPosition.x, 10);
  }
  EXPECT_GT(highest, 40);
  EXPECT_EQ(rect->anchoredPosition, Vec2(10, 20));
  // The free function punches any rectangle the same way and also lands on its start.
  ui::PunchAnchorPos(rect, {30, 0}, 0.3f);
  Run(0.5f);
  EXPECT_EQ(rect->anchoredPosition, Vec2(10, 20));
}

TEST(PointerLock, LockingReachesTheWindowAndReadsBack) {
  std::vector<bool> calls;
  Application::SetDisplayHooks({.setCursorLock = [&](bool locked) { calls.push_back(locked); }});
  Application::SetCursorLock(CursorLockMode::Locked);
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::Locked);
  Application::SetCursorLock(CursorLockMode::None);
  EXPECT_EQ(Application::CursorLock(), CursorLockMode::None);
  EXPECT_THAT(calls, ElementsAre(true, false));
  Application::SetDisplayHooks({});
}

}  // namespace
}  // namespace stagor::testing
