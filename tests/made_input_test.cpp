// Input made by scripts: a locked cursor's motion on the mouse axes, wheel steps, pointer moves without a
// button, screen touches with their phases, and a model turned by a finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/world/props/movers.h"

namespace stagor {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kTable = R"({
  "buttons": [],
  "axes": [{"name": "Mouse X", "device": "mouseX", "sensitivity": 0.1},
           {"name": "Mouse ScrollWheel", "device": "mouseWheel", "sensitivity": 0.1}]
})";

class MadeInput : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    Input::Reset();
    Input::LoadTable("data/input.json");
  }
  void SetUp() override {
    World::Reset();
    Input::Install();
    Input::LoadTableText(kTable, "test.json");
    Input::Reset();
  }
  void TearDown() override {
    Application::SetCursorLock(CursorLockMode::None);
    Input::Reset();
  }
  static void Frame() {
    Input::Pump();
    World::Frame(kFrame);
  }
};

TEST_F(MadeInput, ALockedCursorReportsItsMotionAndAPointerMovePressesNothing) {
  Input::PushMouseMove({100, 100});
  Frame();
  Frame();
  Application::SetCursorLock(CursorLockMode::Locked);
  Input::PushMouseMove({130, 100});
  Frame();
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 3, 1e-4) << "30 pixels of motion at 0.1 a pixel";
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::Touches().empty()) << "a move without a button is no finger";
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "no motion, no axis";
}

TEST_F(MadeInput, WheelStepsLastOneFrame) {
  Input::PushWheel({0, 2});
  Frame();
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.2f, 1e-4);
  EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 2));
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(MadeInput, TouchesGoDownMoveAndComeUpPerFinger) {
  Input::PushTouch(7, Input::TouchStep::Down, {200, 300});
  Input::PushTouch(8, Input::TouchStep::Down, {600, 300});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::PushTouch(7, Input::TouchStep::Move, {240, 280});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 40, 0.5f);
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.y, -20, 0.5f);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  Input::PushTouch(7, Input::TouchStep::Up, {240, 280});
  Input::PushTouch(8, Input::TouchStep::Up, {600, 300});
  Frame();
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(MadeInput, TheFirstFingerDraggedAcrossTurnsAnXzModelAboutItsUpAxis) {
  SceneObject& model = World::CreateObject("Turntable");
  model.AddComponent<xz>();
  // A finger held still or a second finger's drag turns nothing; the first finger's x movement turns the
  // model by as many degrees the other way; its y movement is ignored.
  struct {
    int finger;
    Vec2 to;
    float yaw;
  } steps[] = {
      {7, {200, 300}, 0}, {8, {500, 300}, 0}, {8, {560, 300}, 0}, {7, {230, 250}, 330}, {7, {210, 250}, 350}};
  for (const auto& step : steps) {
    bool known = Input::TouchCount() > 0 && (step.finger == 7 || Input::TouchCount() > 1);
    Input::PushTouch(step.finger, known ? Input::TouchStep::Move : Input::TouchStep::Down, step.to);
    Frame();
    float yaw = model.GetTransform().EulerAngles().y;
    EXPECT_NEAR(std::fmod(yaw - step.yaw + 540.0f, 360.0f) - 180.0f, 0, 0.01f) << step.to.x;
  }
}

}  // namespace
}  // namespace stagor
