// The on-screen controls: the panel's flag rules for presses and releases, the stick's eight sectors
// and the merged movement answer.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/controls/button_panel.h"
#include "game/controls/easy_joystick.h"
#include "game/controls/input_utility.h"

namespace stagor {

namespace {

// Drives the control panel by control name, as the on-screen buttons do, and reads back the flags
// it keeps. The press and release handlers receive only an object, so they reach the panel on
// their own, and one panel must exist in the world first. The stick writes the same four direction
// flags, and the movement answer adds them to the held keys. The last two tests cover the knob's
// geometry and the panel's shop timer, which do not depend on those flags.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Input::Reset();
    panel = World::CreateObject("HUD").AddComponent<ButtonPanelManngers>();
  }
  void TearDown() override {
    World::Reset();
    Input::Reset();
  }
  // A control is told apart by its object's name alone.
  void Press(const char* name) {
    // A temporary that lives for this call only. A press and its release thus pass two different
    // objects that share nothing but the name.
    SceneObject object(name);
    ButtonPanelManger::PressHandler(&object);
  }
  void Release(const char* name) {
    SceneObject object(name);
    ButtonPanelManger::ReleaseHandler(&object);
  }
  ButtonPanelManngers* panel = nullptr;
};

TEST_F(ControlsTest, ReleasingOneDirectionClearsTheComingFlagWhateverElseIsHeld) {
  Press("W");
  Press("D");
  Release("W");
  EXPECT_FALSE(panel->IsW);
  EXPECT_TRUE(panel->IsD);
  // The coming flag is no count of held controls: D is still down here, yet releasing W has
  // cleared it. Attack's release, tested next, behaves differently.
  EXPECT_FALSE(panel->IsComingButton);
}

TEST_F(ControlsTest, AttackReleaseKeepsTheComingFlagWhileAnotherControlIsHeld) {
  Press("W");
  Press("Attack");
  Release("Attack");
  EXPECT_TRUE(panel->IsComingButton);
  EXPECT_FALSE(panel->IsAttack);
  EXPECT_TRUE(panel->IsNotPonitAttack);
  // Either attack button's release clears the attack started by the other.
  Press("AttackS");
  Release("Attack");
  EXPECT_FALSE(panel->IsAttack);
}

TEST_F(ControlsTest, AutoAttackLatchesOnTheFirstTapAndStopsOnTheSecond) {
  panel->ZiDongOpen = true;
  Press("Attack");
  Release("Attack");
  // With ZiDongOpen set, the release does not end the attack. IsPonitOne records that the first
  // tap of the pair has been made, and the second tap clears both.
  EXPECT_TRUE(panel->IsAttack);
  EXPECT_TRUE(panel->IsPonitOne);
  Press("Attack");
  Release("Attack");
  EXPECT_FALSE(panel->IsAttack);
  EXPECT_FALSE(panel->IsPonitOne);
  // Switched off while latched: the release clears the attack and leaves the latch phase set.
  Press("Attack");
  Release("Attack");
  panel->ZiDongOpen = false;
  Press("Attack");
  Release("Attack");
  EXPECT_FALSE(panel->IsAttack);
  // IsPonitOne can therefore be true while no attack is running, so it must not be read as a sign
  // of attacking.
  EXPECT_TRUE(panel->IsPonitOne);
}

TEST_F(ControlsTest, DashIsAToggleThatOnlyDashChangeClears) {
  Press("Dash");
  Release("Dash");
  // The release leaves the dash running and only sets IsNotPonitDash, which DashChange then leaves
  // as it is.
  EXPECT_TRUE(panel->IsDash);
  EXPECT_TRUE(panel->IsNotPonitDash);
  Press("DashChange");
  EXPECT_FALSE(panel->IsDash);
  EXPECT_TRUE(panel->IsNotPonitDash);
}

TEST_F(ControlsTest, ReleaseLatchesAndUnknownNames) {
  Press("Jump");
  EXPECT_TRUE(panel->IsJump);
  EXPECT_FALSE(panel->IsNotPonitJump);
  Release("Jump");
  EXPECT_FALSE(panel->IsJump);
  EXPECT_TRUE(panel->IsNotPonitJump);
  Press("Perspec");
  SceneObject perspec("Perspec");
  // Sliding off the control, without a release, must also leave Perspect clear.
  ButtonPanelManger::LeaveHandler(&perspec);
  EXPECT_FALSE(panel->Perspect);
  Press("Somewhere");
  EXPECT_FALSE(panel->IsComingButton);
  // Sets two held states and one request together, to show that Restart tells them apart.
  panel->IsW = panel->CoverWuDi = panel->IsUpArrow = true;
  panel->Restart();
  EXPECT_FALSE(panel->IsW);
  EXPECT_FALSE(panel->CoverWuDi);
  EXPECT_TRUE(panel->IsUpArrow) << "one-shot requests wait for their reader";
}

TEST_F(ControlsTest, TheStickGivesEightDirections) {
  struct Case {
    float x, y;
    bool a, s, d, w;
  };
  // The sectors are not an even 45 degrees each: (0.1, -0.4) is only about 14 degrees off straight
  // down, yet it counts as down and right, while (0.9, 0.1), about 6 degrees off, is plain right.
  const Case cases[] = {
      {0, 1, false, false, false, true},       {1, 0, false, false, true, false},
      {-1, 0, true, false, false, false},      {0, -1, false, true, false, false},
      {0.5f, 0.5f, false, false, true, true},  {0.9f, 0.1f, false, false, true, false},
      {0.1f, -0.4f, false, true, true, false}, {-0.7f, -0.7f, true, true, false, false},
  };
  for (const Case& c : cases) {
    // The flags are not reset between cases, so MoveNew has to clear the directions that no longer
    // apply as well as set the new ones.
    EasyJoytisyMove::MoveNew(c.x, c.y);
    EXPECT_EQ(panel->IsA, c.a) << c.x << ", " << c.y;
    EXPECT_EQ(panel->IsS, c.s) << c.x << ", " << c.y;
    EXPECT_EQ(panel->IsD, c.d) << c.x << ", " << c.y;
    EXPECT_EQ(panel->IsW, c.w) << c.x << ", " << c.y;
  }
  EXPECT_FLOAT_EQ(EasyJoytisyMove::CalculaAngle(-1, 0), 360);
  // Not a true angle: 171 is 180 - 90 * 0.1, where an arctangent would give about 173.7. Sector
  // limits have to be chosen on this scale.
  EXPECT_FLOAT_EQ(EasyJoytisyMove::CalculaAngle(0.9f, 0.1f), 171);
}

TEST_F(ControlsTest, LeftStickMergesKeysAndFlagsWithoutNormalising) {
  Input::Install();
  Input::PushKey("W", true);
  Input::PushKey("D", true);
  Input::Pump();
  World::Frame(1.0f / 60);
  // The diagonal has length 1.41, not 1, so a reader that needs an even speed must limit it
  // itself.
  EXPECT_EQ(InputUtility::LeftStick(), Vec2(1, 1));
  panel->IsA = true;
  EXPECT_EQ(InputUtility::LeftStick(), Vec2(0, 1)) << "the flag's left cancels the key's right";
  // The panel pointer is dead from here on; W and D are still held.
  World::Destroy(&panel->Owner());
  Input::Pump();
  World::Frame(1.0f / 60);
  EXPECT_EQ(InputUtility::LeftStick(), Vec2(1, 1)) << "without a panel every flag reads clear";
}

TEST_F(ControlsTest, TheFloatingKnobStaysWithinThePadsRadius) {
  ui::UiSystem::Get().SetScreenSize({1280, 720});
  SceneObject& canvas = World::CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  canvas.AddComponent<ui::RectTransform>()->Stretch();
  SceneObject& pad = World::CreateObject("Pad", &canvas.GetTransform());
  auto* rect = pad.AddComponent<ui::RectTransform>();
  // Anchored to the middle of a 1280 x 720 screen, the pad has its centre at (640, 360), from
  // which the knob offsets below are measured.
  rect->anchorMin = rect->anchorMax = Vec2(0.5f);
  rect->sizeDelta = Vec2(200);
  SceneObject& bottom = World::CreateObject("Bottom", &pad.GetTransform());
  bottom.AddComponent<ui::RectTransform>()->sizeDelta = Vec2(160);
  auto* stick = World::CreateObject("Stick").AddComponent<MoveJoystick>();
  stick->m_OnPad = &pad;
  stick->m_Bottom = bottom.AddComponent<ui::Image>();
  World::RunPendingStarts();
  // Laid out before OnStart and KnobFor, so that both work from final rectangles.
  ui::UiSystem::Get().UpdateLayout();
  stick->OnStart();
  // Half of Bottom's width, 160 / 2, and not half of the 200-wide pad.
  EXPECT_FLOAT_EQ(stick->m_DisLimit, 80);
  EXPECT_EQ(stick->KnobFor({660, 340}), Vec2(20, 20)) << "screen y grows downwards";
  // A finger 300 to the right is pulled back to the limit of 80, with its direction kept.
  Vec2 far = stick->KnobFor({640 + 300, 360});
  EXPECT_FLOAT_EQ(far.x, 80);
  EXPECT_FLOAT_EQ(far.y, 0);
}

TEST_F(ControlsTest, TheShopOpensAfterItsGameSecondsAndAPostponementMovesItLater) {
  SceneObject& keyboard = World::CreateObject("Keyboard", &panel->GetTransform());
  SceneObject& shop = World::CreateObject("Shop", &keyboard.GetTransform());  // where the HUD holds it
  shop.SetActive(false);
  // Takes an absolute game time. It also stops at scale 0, because the clock would stand still
  // while the shop has the game paused and the loop would never end.
  auto runUntil = [](float seconds) {
    while (Time::Now() < seconds && Time::Scale() > 0) World::Frame(1.0f / 60);
  };
  float start = Time::Now();
  runUntil(start + 100);
  EXPECT_FALSE(shop.ActiveSelf());
  panel->PostponeShop(50);
  runUntil(start + 209);
  EXPECT_FALSE(shop.ActiveSelf()) << "postponed from 210 s to 260 s";
  runUntil(start + 261);
  EXPECT_TRUE(shop.ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0) << "the opening pauses the game";
  // The scale belongs to the global clock and not to the panel, so the test puts it back by hand.
  Time::SetScale(1);
}

}  // namespace

}  // namespace stagor
