/*
 * Merges keyboard, mouse, gamepad and on-screen flags into single answers for movement, looking
 * and button presses. Each query tries its sources in a fixed order and keeps no state of its own,
 * so the answer reflects the devices at the moment of the call. Movement prefers the pad's stick
 * over keys, while looking prefers the mouse over the pad. Menu-style direction presses build on
 * the same queries and add a threshold test on the left stick.
 */
#include "game/controls/input_utility.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/scene_view.h"
#include "engine/ui/ui_system.h"
#include "game/controls/button_panel.h"

namespace stagor {

namespace {
// Vectors shorter than this count as no input, which lets the sticks fall through to their next
// source.
constexpr float kAtRest = 0.00001f;
constexpr float kMouseScale = 5;
constexpr float kStickPress = 0.5f;

using Flag = bool ButtonPanelManngers::*;

// A named button of the input table; names the table lacks read as never pressed.
template <class Read>
bool NamedButton(const std::string& name, Read read) {
  // A name may exist only in the pad table; without the catch, the exception would end the query
  // before the pad is tried.
  try {
    return read(name);
  } catch (const std::invalid_argument&) {
    return false;
  }
}
}  // namespace

Gamepad& InputUtility::ActiveDevice() { return Gamepad::Current(); }

Vec2 InputUtility::LeftStick() {
  Vec2 stick = ActiveDevice().LeftStick();
  // Any pad movement wins outright; keys and flags are not added to it.
  if (glm::length(stick) >= kAtRest) return stick;
  auto held = [](const char* key, Flag flag) {
    return Input::GetKey(key) || ButtonPanelManngers::Flag(flag);
  };
  // Opposite directions cancel, and a key held together with its flag counts once. Diagonals are
  // not normalized: W with D gives (1, 1), about 1.41 long.
  Vec2 keys(0);
  if (held("W", &ButtonPanelManngers::IsW)) keys.y += 1;
  if (held("S", &ButtonPanelManngers::IsS)) keys.y -= 1;
  if (held("A", &ButtonPanelManngers::IsA)) keys.x -= 1;
  if (held("D", &ButtonPanelManngers::IsD)) keys.x += 1;
  return keys;
}

Vec2 InputUtility::RightStick() {
  Vec2 mouse(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"));
  if (glm::length(mouse) >= kAtRest) return mouse / kMouseScale;
  Vec2 stick = ActiveDevice().RightStick();
  // Only the pad's vertical axis is negated; the mouse values above keep their sign.
  return Vec2(stick.x, -stick.y);
}

// Casts a ray from the main camera through the mouse and returns the hit's world x and y divided
// by 5, so a hit at (10, 5, z) gives (2, 1). No camera or no hit gives zero.
Vec2 InputUtility::CameraRotate() {
  Camera* camera = Camera::Main();
  if (!camera) return Vec2(0);
  auto [origin, direction] =
      camera->ScreenPointToRay(Input::MousePosition(), ui::UiSystem::Get().ScreenSize());
  PhysicsHit hit;
  if (!Physics::Raycast(origin, direction, hit)) return Vec2(0);
  Vec2 point(hit.point.x, hit.point.y);
  return glm::length(point) >= kAtRest ? point / kMouseScale : Vec2(0);
}

// Matches the exact name and returns the control of the pad current at this call, or null for a
// name outside the table, which callers must test.
const InputControl* InputUtility::InputControlByName(const std::string& buttonName) {
  static const std::pair<const char*, PadControl> kTable[] = {
      {"Menu", PadControl::Start},  {"Jump", PadControl::South},          {"Human", PadControl::LeftTrigger},
      {"Mount", PadControl::North}, {"Attack", PadControl::RightTrigger}, {"Neck", PadControl::LeftBumper},
  };
  for (const auto& [name, control] : kTable)
    if (buttonName == name) return &ActiveDevice().Control(control);
  return nullptr;
}

bool InputUtility::GetButtonDown(const std::string& buttonName) {
  if (NamedButton(buttonName, Input::GetButtonDown)) return true;
  const InputControl* control = InputControlByName(buttonName);
  return control && control->WasPressedThisFrame();
}

bool InputUtility::GetButton(const std::string& buttonName) {
  if (NamedButton(buttonName, Input::GetButton)) return true;
  const InputControl* control = InputControlByName(buttonName);
  return control && control->IsPressed();
}

bool InputUtility::GetButtonUp(const std::string& buttonName) {
  if (NamedButton(buttonName, Input::GetButtonUp)) return true;
  const InputControl* control = InputControlByName(buttonName);
  return control && control->WasReleasedThisFrame();
}

bool InputUtility::GetKeyDown(const std::string& key) {
  if (Input::GetKeyDown(key)) return true;
  static const std::pair<const char*, PadControl> kArrows[] = {{"Up", PadControl::DpadUp},
                                                               {"Down", PadControl::DpadDown},
                                                               {"Right", PadControl::DpadRight},
                                                               {"Left", PadControl::DpadLeft}};
  // The four arrow names also answer to the directional pad; any other key has no pad counterpart.
  for (const auto& [name, control] : kArrows)
    if (key == name) return ActiveDevice().Control(control).WasPressedThisFrame();
  Log::Info("false !!");
  return false;
}

bool InputUtility::GetButtonDown_OK(bool isPointerIn) {
  // A Jump press is refused only while the release latch is set and the touch button is not held.
  // With no panel both flags read clear, so the press counts.
  if (GetButtonDown("Jump") && (ButtonPanelManngers::Flag(&ButtonPanelManngers::IsJump) ||
                                !ButtonPanelManngers::Flag(&ButtonPanelManngers::IsNotPonitJump)))
    return true;
  return isPointerIn && Input::GetMouseButtonDown(0);
}

bool OneAxisInputControlExt::IsDown(const InputControl& self, float value) {
  // True when the value crosses the threshold: with 0.5, going from 0.3 to 0.7 counts, while 0.7
  // to 0.9 does not.
  return self.Value() >= value && self.PreviousValue() <= value;
}

void StickInputManager::Describe(Type<StickInputManager>& type) { type.Extends<Behaviour>(); }

// Each call creates another object; an existing one is not looked for.
StickInputManager* StickInputManager::Initiate() {
  return World::CreateObject("StickInputManager").AddComponent<StickInputManager>();
}

namespace {
// The second test adds the directional pad, the third the stick. A stick held over gives one press
// and must fall back to the threshold before it can give another.
bool DirectionPressed(const char* arrow, PadControl stickDirection) {
  return Input::GetKeyDown(arrow) || InputUtility::GetKeyDown(arrow) ||
         OneAxisInputControlExt::IsDown(InputUtility::ActiveDevice().Control(stickDirection), kStickPress);
}
}  // namespace

bool StickInputManager::IsPressed_LeftStick_Left() {
  return DirectionPressed("Left", PadControl::LeftStickLeft);
}
bool StickInputManager::IsPressed_LeftStick_Right() {
  return DirectionPressed("Right", PadControl::LeftStickRight);
}
bool StickInputManager::IsPressed_LeftStick_Up() { return DirectionPressed("Up", PadControl::LeftStickUp); }
bool StickInputManager::IsPressed_LeftStick_Down() {
  return DirectionPressed("Down", PadControl::LeftStickDown);
}

}  // namespace stagor
