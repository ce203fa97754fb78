// The small pieces around riding and menus: the hub's button operations, the parked vehicle's pose
// keeper, the body-speed engine sound, the aim mark's look, and the tab bar.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/render/effect_renderers.h"
#include "engine/ui/selectable.h"
#include "game/framework/update_manager.h"
#include "game/player/ray_controller.h"
#include "game/screens/menu_bar.h"
#include "game/screens/pointer_behaviours.h"
#include "game/vehicles/car_audio.h"
#include "game/vehicles/parked_helpers.h"
#include "game/vehicles/vehicle_input.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

using Tallridge::Lanecraft::BaseController;
using Tallridge::Lanecraft::InputManager;

// The same table of member pointers runs twice: first while the car listens to player number 1,
// where nothing may change, then on number 0, where each row must give its stated pair.
TEST(RideHub, ButtonOperationsReachPlayerZeroOnly) {
  World::Reset();
  auto* hub = World::CreateObject("Hub").AddComponent<InputManager>();
  auto* car = World::CreateObject("Car").AddComponent<BaseController>();
  struct Case {
    void (InputManager::*operation)();
    float gas, steering;
  };
  const Case cases[] = {
      {&InputManager::UpButtonPressed, 1, 0},         {&InputManager::DownButtonPressed, -1, 0},
      {&InputManager::MainActionButtonDown, 1, 0},    {&InputManager::AltActionButtonPressed, -1, 0},
      {&InputManager::AltActionButtonReleased, 0, 0}, {&InputManager::LeftButtonPressed, 0, -1},
      {&InputManager::LeftButtonReleased, 0, 0},      {&InputManager::RightButtonPressed, 0, 1}};
  car->EnableControls(1);  // another player's number: the parameterless forms leave it alone
  // The last row presses right, so if an operation reached this car, steering would end at 1
  // instead of 0.
  for (const Case& c : cases) (hub->*c.operation)();
  EXPECT_FLOAT_EQ(car->CurrentGasPedalAmount(), 0);
  EXPECT_FLOAT_EQ(car->CurrentSteeringAmount(), 0);
  car->EnableControls(0);
  for (const Case& c : cases) {
    // Zeroing both amounts starts each row from rest, so a row's result does not depend on the
    // rows before it.
    car->SetCurrentGasPedalAmount(0);
    car->SetCurrentSteeringAmount(0);
    (hub->*c.operation)();
    EXPECT_FLOAT_EQ(car->CurrentGasPedalAmount(), c.gas);
    EXPECT_FLOAT_EQ(car->CurrentSteeringAmount(), c.steering);
  }
  // The last row left steering at 1, so reading 0.25 afterwards shows that the position replaces
  // the old amount and is not added to it. The sign is kept too: -0.5 becomes half reverse gas.
  hub->HorizontalPosition(0.25f);
  hub->VerticalPosition(-0.5f);
  EXPECT_FLOAT_EQ(car->CurrentSteeringAmount(), 0.25f);
  EXPECT_FLOAT_EQ(car->CurrentGasPedalAmount(), -0.5f);
  World::Reset();
}

TEST(ParkedVehicle, GettingOffPutsTheMovedPartsBackAndAMismatchChangesNothing) {
  World::Reset();
  SceneObject& parked = World::CreateObject("Parked");
  SceneObject& part = World::CreateObject("Part", &parked.GetTransform());
  part.GetTransform().SetLocalPosition({0, 1, 2});
  auto* poses = parked.AddComponent<VehiclePostionSetter>();
  // The target list has to be filled before the first frame, because the poses are recorded when
  // the component starts.
  poses->Targets.emplace_back(&part.GetTransform());
  World::Frame(1.0f / 60);  // starts, and records
  part.GetTransform().SetLocalPosition({5, 5, 5});
  part.GetTransform().SetLocalEulerAngles({0, 90, 0});
  poses->PositionInit();
  EXPECT_NEAR(glm::distance(part.GetTransform().LocalPosition(), Vec3(0, 1, 2)), 0, 1e-5f);
  EXPECT_NEAR(part.GetTransform().LocalEulerAngles().y, 0, 1e-3f);
  // Now there are two targets but only one recorded pose. The call must then leave everything
  // alone, even the part whose pose is known, so the part stays at (5, 5, 5).
  poses->Targets.emplace_back(&parked.GetTransform());
  part.GetTransform().SetLocalPosition({5, 5, 5});
  poses->PositionInit();
  EXPECT_EQ(part.GetTransform().LocalPosition(), Vec3(5, 5, 5));
  World::Reset();
}

TEST(EngineSound, TheSceneBodysSpeedDrivesTheRevs) {
  World::Reset();
  World::CreateObject("Loop").AddComponent<UpdateManager>();
  SceneObject& cow = World::CreateObject("Cow");
  auto* body = cow.AddComponent<Rigidbody>();
  body->useGravity = false;
  auto* sound = cow.AddComponent<CarAudioBySpeed>();
  sound->rig = body;
  sound->fullVelocity = 20;
  body->SetVelocity({0, 0, 10});
  // UpdateMe is called directly and no frame runs, so the body still has the speed just set: 10
  // out of a full 20 gives an Accel of 0.5, and Revs is that share of lowPitchMax.
  sound->UpdateMe();
  EXPECT_FLOAT_EQ(sound->Accel, 0.5f);
  EXPECT_FLOAT_EQ(sound->Revs, 0.5f * sound->lowPitchMax);
  // Without a body the speed counts as 0, so Accel drops from 0.5 instead of holding its last
  // value.
  sound->rig = nullptr;
  sound->UpdateMe();
  EXPECT_FLOAT_EQ(sound->Accel, 0) << "no body, no speed";
  World::Reset();
}

TEST(AimMark, ALookIsGivenOnlyWhenItDiffers) {
  World::Reset();
  auto* mark = World::CreateObject("Mark").AddComponent<SpriteRenderer>();
  auto plain = std::make_shared<MaterialAsset>();
  RayController::Marks::MarkChange(mark, plain);
  // Shared pointers compare by address, so this checks that the mark holds this very asset and not
  // an equal copy.
  EXPECT_EQ(mark->material, plain);
  RayController::Marks::MarkChange(nullptr, plain);  // no mark: harmless
  World::Reset();
}

// Builds four tabs, each with a label inside it and a panel of its own. Tab, label and panel
// belong together only by sharing an index in the bar's three lists, so the lists must be filled
// in the same order.
class TabBar : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    World::CreateObject("Loop").AddComponent<UpdateManager>();
    SceneObject& barObject = World::CreateObject("Bar", &canvasObject->GetTransform());
    // Tabs are 200 wide and 220 apart, which leaves a gap of 20, so a tap at one tab's position
    // cannot also land on its neighbour.
    for (int i = 0; i < 4; ++i) {
      SceneObject& tab =
          Box("Tab" + std::to_string(i), *canvasObject, Vec2(0), {100 + 220 * float(i), 600}, {200, 60});
      tab.AddComponent<ui::Button>();
      SceneObject& label = Box("Label", tab, Vec2(0.5f), {0, 0}, {20, 20});
      panels[i] = &World::CreateObject("Panel" + std::to_string(i), &canvasObject->GetTransform());
      tabs[i] = tab.GetComponent<ui::Image>();
      labels[i] = label.GetComponent<ui::Image>();
    }
    bar = barObject.AddComponent<MenuBar>();
    // The two colours must differ, since Shown() tells a selected tab from the others by exact
    // colour.
    bar->color_Normal = Color(0.2f, 0.2f, 0.2f, 1);
    bar->color_Selected = Color(0.3f, 0.6f, 1, 1);
    for (int i = 0; i < 4; ++i) {
      bar->Buttons.emplace_back(tabs[i]);
      bar->ButtonsChildren.emplace_back(labels[i]);
      bar->Panels.emplace_back(panels[i]);
    }
    Frames({});  // the bar starts on the first tab
  }
  // The one shown tab, after checking that the colours and panels agree on it.
  int Shown() {
    // Returns -1 when no panel is active and 99 when more than one is, so neither can pass for a
    // tab index. With panels 1 and 3 active it goes from 1 to 99.
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
      bool on = panels[i]->ActiveSelf();
      EXPECT_EQ(tabs[i]->color == bar->color_Selected, on) << i;
      // Labels are coloured the other way round from tabs: a label has the normal colour exactly
      // when its tab is the selected one.
      EXPECT_EQ(labels[i]->color == bar->color_Normal, on) << i;
      if (on) shown = shown < 0 ? i : 99;
    }
    return shown;
  }
  MenuBar* bar = nullptr;
  ui::Image* tabs[4] = {};
  ui::Image* labels[4] = {};
  SceneObject* panels[4] = {};
};

TEST_F(TabBar, AClickShowsItsTabAloneAndTheNextPressWrapsToTheFirst) {
  EXPECT_EQ(Shown(), 0);
  // Layout y and touch y run from opposite edges of a 720 high screen, so a tab placed at y 600 is
  // tapped at 120.
  Tap(0, {100 + 220 * 3, 720 - 600});  // a click on the last tab
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(bar->currentIndex, 3);
  // True steps forward, from 3 round to 0, and false steps back, from 0 round to 3.
  bar->Change(true);
  EXPECT_EQ(Shown(), 0);
  bar->Change(false);
  EXPECT_EQ(Shown(), 3);
  // The label is an Image like the tabs but is not in Buttons, so selecting it must keep tab 3.
  bar->Selected(labels[1]);  // not a tab
  EXPECT_EQ(Shown(), 3);
}

TEST_F(TabBar, TheGesturesSwitchFollowsItsToggle) {
  SceneObject& box = Box("Switch", *canvasObject, Vec2(0), {200, 200}, {120, 60});
  auto* toggle = box.AddComponent<ui::Toggle>();
  toggle->isOn = false;
  auto* gestures = box.AddComponent<UICompatibility>();
  Frames({});
  for (bool expected : {true, false}) {
    Tap(0, {200, 720 - 200});
    EXPECT_EQ(UICompatibility::Enabled(), expected);
  }
  // Enabled() is asked of the class and not of this object, so the switch is left off for whatever
  // runs next.
  gestures->SetCompatibility(false);
}

}  // namespace
}  // namespace stagor::testing
