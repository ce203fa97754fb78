// The title's menu groups, the dog's poses, the head that eases after the pointer and the erase-all;
// the credits' shuffle and both rolls, with the eased roll's pause by a press, its single resume per
// release, its refusal to roll an empty list or to run without its parts, and the multi-touch it gives
// back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/screens/credits.h"
#include "game/screens/menus.h"
#include "game/screens/title.h"
#include "game/settings/settings.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

// ---- title ---------------------------------------------------------------------------------------------

class Title : public FrameworkTest {
 protected:
  // The four groups are assigned to the managers before the closing Frame(), so the title
  // manager's first frame already finds every panel it has to show or leave closed.
  void SetUp() override {
    FrameworkTest::SetUp();
    World::Instantiate(TemplateLibrary::Get("framework/scene_managers"));
    SceneObject& managers = World::CreateObject("Title Managers");
    managers.AddComponent<SelectableButtonManager>();
    managers.AddComponent<SettingsManager>();
    start = Group("Start Panel");
    title = Group("Title Panel");
    erase = Group("Delete Panel");
    settings = Group("Settings");
    managers.AddComponent<SettingsGUIManager>()->SettingParent = settings;
    manager = managers.AddComponent<TitleManager>();
    manager->panel_Start = start;
    manager->panel_Title = title;
    manager->panel_DeleteData = erase;
    Frame();
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    Preferences::DeleteAll();
    SaveFile::Main().DeleteAll();
  }
  // Builds the smallest group a panel can be: a rect, a CanvasGroup and one child row with a
  // button. The SelectableButtonParent goes on last, when the row already hangs below the object.
  // The world owns it all, so the returned pointer is good only until the world is reset.
  static SelectableButtonParent* Group(const std::string& name) {
    SceneObject& object = World::CreateObject(name);
    object.AddComponent<ui::RectTransform>();
    object.AddComponent<ui::CanvasGroup>();
    SceneObject& row = World::CreateObject("Row", &object.GetTransform());
    row.AddComponent<ui::RectTransform>();
    row.AddComponent<SelectableButton>();
    return object.AddComponent<SelectableButtonParent>();
  }
  SelectableButtonParent *start = nullptr, *title = nullptr, *erase = nullptr, *settings = nullptr;
  TitleManager* manager = nullptr;
};

TEST_F(Title, TheTitleGroupOpensAtStartAndAgainAfterTheEraseQuestionAndTheSettings) {
  EXPECT_TRUE(title->IsOpen());
  EXPECT_FALSE(start->IsOpen()) << "the start group is never shown";
  EXPECT_FALSE(erase->IsOpen());

  // The title group is closed by hand, so its return after ShowDeleteDataPanel(false) can only be
  // the manager's work.
  title->SetActive(false);
  manager->ShowDeleteDataPanel(true);
  EXPECT_TRUE(erase->IsOpen());
  EXPECT_FALSE(title->IsOpen());
  manager->ShowDeleteDataPanel(false);
  EXPECT_FALSE(erase->IsOpen());
  EXPECT_TRUE(title->IsOpen());
  manager->ShowDeleteDataPanel(false);
  EXPECT_TRUE(title->IsOpen()) << "closing again keeps the title group open";

  // Closed by hand again, this time to show that DoSettings(false) reopens it. The settings also
  // hold the time scale at 0 while open and must put it back to 1.
  title->SetActive(false);
  SettingsGUIManager::Instance()->DoSettings(true);
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_EQ(Time::Scale(), 0);
  SettingsGUIManager::Instance()->DoSettings(false);
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_TRUE(title->IsOpen()) << "closing the settings brings the title group back";
  EXPECT_EQ(Time::Scale(), 1);
}

// Preferences and the save file are two separate stores, so both are filled first. A key that
// survives in either one fails the test.
TEST_F(Title, ErasingForgetsEveryPreferenceAndTheSaveFile) {
  Preferences::SetString("Privacy", "Agreement");
  Preferences::SetInt("Item0Time", 2);
  Preferences::SetInt("chose", 0);
  SaveFile::Main().Set("TutorialDone", true);
  EraseData::StaticEraseDataAll();
  EXPECT_FALSE(Preferences::HasKey("Privacy")) << "the consent is asked for again";
  EXPECT_FALSE(Preferences::HasKey("Item0Time"));
  EXPECT_FALSE(SaveFile::Main().HasKey("TutorialDone"));

  // The next weapon window starts as on a first run.
  World::Instantiate(TemplateLibrary::Get("hud/arms_window"));
  Frame();
  // The fallback of -1 tells a stored 0 from a missing key: the new window must have written the 0
  // itself, in place of the erased 2.
  EXPECT_EQ(Preferences::GetInt("Item0Time", -1), 0);
  // Before the erase this key held 0, so 9 cannot be a leftover.
  EXPECT_EQ(Preferences::GetInt("chose"), 9);
}

TEST_F(Title, TheDogStepsThroughItsThreePoses) {
  SceneObject& dog = World::CreateObject("Dog");
  auto* animator = dog.AddComponent<Animator>();
  animator->graph = Assets::Load<AnimatorGraph>("animators/title_dog.json");
  auto* poses = dog.AddComponent<DogTitleAnimatorContorller>();
  Frame();
  std::vector<int> sent;
  // Four calls for three poses, so the last one shows the wrap from 4 back to 2. No frame runs
  // between the calls; the parameters are read just as ChangeDogPose left them.
  for (int i = 0; i < 4; ++i) {
    poses->ChangeDogPose();
    sent.push_back(animator->GetInteger("DogAction"));
    EXPECT_FALSE(animator->GetBool("CanAction"));
  }
  EXPECT_EQ(sent, (std::vector<int>{2, 3, 4, 2}));
}

TEST_F(Title, TheHeadEasesTowardItsGoalWithALittleCarryOver) {
  auto* head = World::CreateObject("Head").AddComponent<TitleHeadMove>();
  const float dt = 1.0f / 60;
  head->Step(Vec3(6, 0, 0), dt);
  // From rest at x 0 the pull is (6 - 0) * 5 = 30, and a frame of 1/60 s turns it into a move of
  // 0.5.
  EXPECT_NEAR(head->GetTransform().Position().x, 6 * 5 * dt, 1e-5f);
  // m_velocity holds the displacement of the last step, here 0.5, and not a speed per second. The
  // next step therefore gives (0.5 + 5.5 * 5) / 60, about 0.467.
  const float first = head->m_velocity.x;
  head->Step(Vec3(6, 0, 0), dt);
  // The second step adds the last displacement to the new pull before scaling by the frame time.
  EXPECT_NEAR(head->m_velocity.x, (first + (6 - first) * 5) * dt, 1e-5f);
  // Ten seconds of steps toward the same goal, enough for both the pull and the carried part to
  // die away.
  for (int i = 0; i < 600; ++i) head->Step(Vec3(6, 0, 0), dt);
  EXPECT_NEAR(head->GetTransform().Position().x, 6, 0.05f) << "it settles on the goal";
}

// ---- credits -------------------------------------------------------------------------------------------

TEST(CreditsShuffle, TheFirstEntriesAndTheLastKeepTheirPlaces) {
  World::Reset();
  SceneObject& list = World::CreateObject("List");
  for (int i = 0; i < 10; ++i) World::CreateObject(std::to_string(i), &list.GetTransform());
  auto* sort = list.AddComponent<CreditsSort>();
  sort->targetParent = &list.GetTransform();
  // With ten children, 0 and 1 lie before the start index and 9 is the last, so only the seven
  // from 2 to 8 may change places. The names are single digits, which makes each character of the
  // order string one child.
  sort->startIndex = 2;
  std::set<std::string> orders;
  // Each round shuffles the list the round before left behind. One shuffle may by chance repeat an
  // order, so the test asks only for more than one order among the eight.
  for (int round = 0; round < 8; ++round) {
    sort->Initialize();
    std::string order;
    for (Transform* child : list.GetTransform().Children()) order += child->Owner().name;
    EXPECT_EQ(order.substr(0, 2), "01");
    EXPECT_EQ(order.back(), '9');
    std::string middle = order.substr(2, 7);
    // Sorting the middle takes the order out of the comparison and shows that no child was lost or
    // doubled.
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, "2345678");
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u) << "the middle comes back in new orders";
  // A parent without children has no first or last entry to keep. Nothing is checked afterwards;
  // the call only has to return.
  auto* empty = World::CreateObject("Empty").AddComponent<CreditsSort>();
  empty->targetParent = &empty->GetTransform();
  empty->Initialize();
  World::Reset();
}

/// A list 1300 units long in a view 300 high, at the screen's centre, with its scroll bar.
class Roll : public FrameworkTest {
 protected:
  // The screen size fixes the numbers the mouse tests use: the 400 by 300 view around (640, 360)
  // covers x 440 to 840 and y 210 to 510.
  void SetUp() override {
    FrameworkTest::SetUp();
    Input::Install();
    Input::LoadTable("data/input.json");
    Input::Reset();
    ui::UiSystem::Get().ResetPointers();
    ui::UiSystem::Get().SetScreenSize({1280, 720});
    SceneObject& canvas = World::CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>();
    view = &World::CreateObject("View", &canvas.GetTransform());
    view->AddComponent<ui::RectTransform>()->sizeDelta = {400, 300};
    content = &World::CreateObject("Content", &view->GetTransform());
    auto* rect = content->AddComponent<ui::RectTransform>();
    // Anchors and pivot sit on the top edge, so the list hangs down from the top of the view and
    // 1300 - 300 = 1000 units of it are hidden below.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 1300};
    bar = &World::CreateObject("Bar", &view->GetTransform());
    bar->AddComponent<ui::RectTransform>();
    auto* scrollbar = bar->AddComponent<ui::Scrollbar>();
    auto* scroll = view->AddComponent<ui::ScrollView>();
    scroll->content = rect;
    scroll->verticalScrollbar = scrollbar;
    // The view follows its bar from its next enabling on.
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    Frame();
  }
  void TearDown() override {
    // The roll is a tween found by its id. It is killed before the base fixture takes down the
    // objects it works on.
    Tween::Kill(CreditScroller::kTweenId);
    FrameworkTest::TearDown();
    Input::Reset();
  }
  // The holder stays inactive until the fields are filled, because the roller checks its parts
  // when it is activated. With wired false they stay unset, which is the case it must refuse.
  CreditScroller* Make(bool wired = true) {
    SceneObject& holder = World::CreateObject("Roller");
    holder.SetActive(false);
    auto* roller = holder.AddComponent<CreditScroller>();
    if (wired) {
      roller->uiScrollView = roller->uiScrollRect = view;
      roller->uiContent = content;
      roller->uiScrollbar = bar;
    }
    holder.SetActive(true);
    return roller;
  }
  static void Frames(float seconds) {
    // Rounded, not cut off: a product such as 0.2f * 60 may land just under a whole number and
    // would lose a frame.
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) Frame();
  }
  // The move is queued before the button, so the press or release happens at the new point. Pump()
  // hands the events over and the frame lets the components react to them.
  static void Mouse(Vec2 at, bool down) {
    Input::PushMouseMove(at);
    Input::PushMouseButton(0, down);
    Input::Pump();
    Frame();
  }
  // Turns the bar's value round, so that 1 is the top of the list and 0 the bottom.
  float Value() const { return 1 - bar->GetComponent<ui::Scrollbar>()->value; }
  SceneObject *view = nullptr, *content = nullptr, *bar = nullptr;
};

TEST_F(Roll, ItEasesInThenRollsToTheBottomAndDoublesItsSpeedOnRequest) {
  CreditScroller* roller = Make();
  Frames(0.2f);
  // The 1000 hidden units at 50 a second take 20 s. The other two follow from that time: 2 * 20 =
  // 40 and 1 - 1 / 40 = 0.975.
  EXPECT_FLOAT_EQ(roller->initialTime, 20);
  EXPECT_FLOAT_EQ(roller->mathHelperA, 40);
  EXPECT_FLOAT_EQ(roller->easeInA, 0.975f);
  EXPECT_FLOAT_EQ(Value(), 1) << "it waits before the first ease-in";
  Frames(1.5f);
  EXPECT_LT(Value(), 1);
  Frames(22);
  EXPECT_NEAR(Value(), 0, 1e-4f);
  EXPECT_FALSE(roller->isAutoScrolling);

  // Speed 100 halves the time to 10 s, which gives 2 * 10 = 20 and 1 - 1 / 20 = 0.95.
  roller->ChangeSpeed();
  EXPECT_FLOAT_EQ(roller->scrollSpeed, 100);
  EXPECT_FLOAT_EQ(roller->initialTime, 10);
  EXPECT_FLOAT_EQ(roller->mathHelperA, 20);
  EXPECT_FLOAT_EQ(roller->easeInA, 0.95f);
  // Kill() returns how many tweens it ended, so 0 means that none with this id was alive.
  EXPECT_EQ(Tween::Kill(CreditScroller::kTweenId), 0) << "resuming at the bottom starts no roll";
}

TEST_F(Roll, APressInsideHoldsTheListAndItsReleaseResumesOnce) {
  CreditScroller* roller = Make();
  Frames(3);
  // The count covers all tweens, not just the roll, so it serves as a baseline: a resume that
  // added a tween without ending the old one would raise it.
  const int rolling = Tween::ActiveCount();
  Mouse({1000, 100}, true);
  EXPECT_TRUE(roller->isAutoScrolling) << "a press outside the view does not pause";
  Mouse({1000, 100}, false);

  Mouse({640, 360}, true);
  EXPECT_TRUE(roller->touchInside);
  EXPECT_FALSE(roller->isAutoScrolling);
  const float held = Value();
  Frames(1);
  EXPECT_FLOAT_EQ(Value(), held) << "nothing rolls while the press holds";
  Mouse({640, 360}, false);
  Frames(0.2f);
  EXPECT_TRUE(roller->isAutoScrolling);
  const int resumed = Tween::ActiveCount();
  EXPECT_LE(resumed, rolling) << "the resume replaced the roll";
  // Two seconds are many frames after a single release. A resume started anew in each of them
  // would show here as a growing count.
  Frames(2);
  EXPECT_LE(Tween::ActiveCount(), resumed) << "no resume piles up after the release";
  EXPECT_LT(Value(), held);
}

TEST_F(Roll, WithoutItsPartsOrWithNothingToRollItStaysStill) {
  CreditScroller* unwired = Make(false);
  // It is disabled right after activation, before a frame has run.
  EXPECT_FALSE(unwired->Enabled());
  Frames(0.5f);
  EXPECT_EQ(Log::ErrorCount(), 0) << "a roller without its parts is not used";

  // A list of 200 in a view of 300 leaves nothing hidden, so the distance to roll is not positive.
  // The frame after it runs before the new roller is made and measures the list.
  content->GetComponent<ui::RectTransform>()->sizeDelta = {0, 200};
  Frame();
  CreditScroller* roller = Make();
  Frames(2);
  roller->ChangeSpeed();
  Frames(0.5f);
  EXPECT_FALSE(roller->isAutoScrolling);
  // Times and ratios worked out from such a distance could become infinite or NaN, and that would
  // spread into the scroll position.
  EXPECT_TRUE(std::isfinite(roller->tweenFloat));
  EXPECT_FLOAT_EQ(Value(), 1);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Roll, MultiTouchIsOffWhileTheRollLivesAndBackAfterIt) {
  CreditScroller* roller = Make();
  EXPECT_FALSE(Input::MultiTouchEnabled());
  // Multi-touch is a global input setting, so the roller has to restore it when it is destroyed,
  // or it would stay off for whatever runs next.
  World::Destroy(&roller->Owner());
  Frame();
  EXPECT_TRUE(Input::MultiTouchEnabled());
}

TEST(PlainRoll, ItWaitsASecondThenReachesTheBottomAtItsSpeed) {
  World::Reset();
  SceneObject& holder = World::CreateObject("Roll");
  auto* bar = World::CreateObject("Bar").AddComponent<ui::Scrollbar>();
  auto* roller = holder.AddComponent<CreditScroller2>();
  roller->scrollbar = bar;
  roller->speed = 0.05f;
  // 59 frames end just short of the one second wait. On this roller's bar 0 is the top and 1 the
  // bottom.
  for (int i = 0; i < 59; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(bar->value, 0) << "the top, for the first second";
  for (int i = 0; i < 600; ++i) World::Frame(1.0f / 60);
  // 659 frames are about 11 s; less the wait, 10 s at 0.05 a second make 0.5.
  EXPECT_NEAR(1 - bar->value, 0.5f, 0.01f);
  for (int i = 0; i < 620; ++i) World::Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(bar->value, 1) << "the bottom, 20 s later";
  // The speed toggles between 0.05 and five times that, so a second call brings the first speed
  // back.
  roller->ChangeSpeed();
  EXPECT_FLOAT_EQ(roller->speed, 0.25f);
  roller->ChangeSpeed();
  EXPECT_FLOAT_EQ(roller->speed, 0.05f);
  World::Reset();
}

}  // namespace
}  // namespace stagor::testing
