/*
 * SDL device events add and remove pads, and axis and button values become live control values
 * that are compared with a press point. Gamepads::BeginFrame then takes a snapshot of each
 * control, so a frame reads steady values while events keep changing the live ones. Crossing the
 * press point also calls the press listener at once, outside the frame rhythm. Pads are owned by
 * one shared list, which tracks the current pad and keeps an unplugged one long enough for its
 * releases to be seen.
 */
#include "engine/input/gamepad.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace stagor {

namespace {
// Sticks rest a little off centre and rarely reach the rim: values inside the dead zone read zero and
// the rest is stretched to 0..1.
constexpr float kStickDeadZone = 0.125f;
// A raw length of 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5; from 0.925 on it reads 1.
constexpr float kStickFull = 0.925f;
// SDL's rumble stops after the duration it was given; a running motor is renewed well before that.
constexpr Uint32 kRumbleMs = 1000;
// Counted in seconds, while the duration above is in milliseconds: a renewal is due halfway
// through the time SDL was given.
constexpr double kRumbleRenew = 0.5;

// Names are looked up by the enum's number, so they must stand in the order of PadControl. The
// assert below checks only how many there are, not their order.
constexpr const char* kNames[] = {
    "south",         "east",           "west",         "north",          "leftBumper",     "rightBumper",
    "leftTrigger",   "rightTrigger",   "start",        "select",         "leftStickPress", "rightStickPress",
    "dpadUp",        "dpadDown",       "dpadLeft",     "dpadRight",      "leftStickUp",    "leftStickDown",
    "leftStickLeft", "leftStickRight", "rightStickUp", "rightStickDown", "rightStickLeft", "rightStickRight",
    "home",          "capture"};
static_assert(std::size(kNames) == size_t(PadControl::Count));

// SDL names the face buttons by the Xbox layout, so A is the south one. Count stands for a button
// without a control here, and SetButton ignores it.
PadControl FromSdlButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadControl::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadControl::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadControl::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadControl::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadControl::Select;
    case SDL_CONTROLLER_BUTTON_START:
      return PadControl::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadControl::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadControl::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadControl::LeftBumper;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadControl::RightBumper;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadControl::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadControl::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadControl::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadControl::DpadRight;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadControl::Home;
    case SDL_CONTROLLER_BUTTON_MISC1:
      return PadControl::Capture;
    default:
      return PadControl::Count;
  }
}

PadStyle StyleOf(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return PadStyle::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return PadStyle::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return PadStyle::Switch;
    default:
      return PadStyle::Generic;
  }
}

// Pads are held through unique_ptr so that their addresses stay the same when the vectors grow or
// a pad moves between them; `current` and the pointers from Gamepad::All rely on that.
struct PadList {
  std::vector<std::unique_ptr<Gamepad>> pads;  // plugged in, in order of arrival
  // Unplugged pads live one more frame, in which their controls read as released.
  std::vector<std::unique_ptr<Gamepad>> unplugged, leaving;
  Gamepad* current = nullptr;
  Gamepad none;
  void (*listener)(const Gamepad&, PadControl, bool) = nullptr;
};
PadList& L() {
  static PadList list;
  return list;
}
}  // namespace

PadControl PadControlFromName(const std::string& name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return PadControl(i);
  return PadControl::Count;
}

// Count, and anything above it, reads "none", which keeps the index inside the table.
const char* PadControlName(PadControl control) {
  return control < PadControl::Count ? kNames[size_t(control)] : "none";
}

// ---- Controls ---------------------------------------------------------------------------------------

bool InputControl::SetLive(float value) {
  // Only a crossing counts: 0.4 to 0.6 presses and returns true, while 0.6 to 0.9 just updates the
  // value and returns false.
  bool was = live_ >= kPressPoint;
  live_ = value;
  bool is = live_ >= kPressPoint;
  if (is && !was) digital_.Press();
  if (was && !is) digital_.Release();
  return is != was;
}

// A value that rose and fell again between two frames doesn't show in value_, but digital_ still
// has both edges.
void InputControl::BeginFrame() {
  previous_ = value_;
  value_ = live_;
  digital_.BeginFrame();
}

// ---- One pad ----------------------------------------------------------------------------------------

struct Gamepad::Device {
  SDL_GameController* controller = nullptr;
  // Resetting a pad's device_ is what closes the SDL controller.
  ~Device() {
    if (controller) SDL_GameControllerClose(controller);
  }
};

// Defined here rather than in the header because the unique_ptr to Device needs the complete type
// to destroy it.
Gamepad::Gamepad() = default;
Gamepad::~Gamepad() = default;

Gamepad& Gamepad::Current() { return L().current ? *L().current : L().none; }

std::vector<Gamepad*> Gamepad::All() {
  std::vector<Gamepad*> all;
  for (auto& pad : L().pads) all.push_back(pad.get());
  return all;
}

void Gamepad::SetPressListener(void (*listener)(const Gamepad&, PadControl, bool)) {
  L().listener = listener;
}

void Gamepad::SetControl(PadControl control, float value) {
  // SetLive runs first and stores the value in any case; the listener hears only about crossings.
  if (controls_[size_t(control)].SetLive(value) && L().listener)
    L().listener(*this, control, value >= InputControl::kPressPoint);
}

void Gamepad::UpdateStick(int stick) {
  // SDL's y axis points down, so it is negated to make up positive.
  Vec2 raw(axes_[size_t(stick * 2)], -axes_[size_t(stick * 2 + 1)]);
  float length = glm::length(raw);
  Vec2 value(0);
  // The dead zone is measured on the stick's whole length, so the direction is kept, and a centred
  // stick never reaches the division. Raw (0.315, 0.42) has length 0.525, which is scaled to 0.5
  // and gives (0.3, 0.4).
  if (length > kStickDeadZone)
    value = raw / length * std::min(1.0f, (length - kStickDeadZone) / (kStickFull - kStickDeadZone));
  sticks_[size_t(stick)] = value;
  // Relies on the enum listing up, down, left and right in this order for each stick. Of each
  // opposite pair at most one is above zero: (0.3, 0.4) sets up to 0.4 and right to 0.3, both
  // under the press point.
  int first = int(stick == 0 ? PadControl::LeftStickUp : PadControl::RightStickUp);
  SetControl(PadControl(first + 0), std::max(0.0f, value.y));
  SetControl(PadControl(first + 1), std::max(0.0f, -value.y));
  SetControl(PadControl(first + 2), std::max(0.0f, -value.x));
  SetControl(PadControl(first + 3), std::max(0.0f, value.x));
}

void Gamepad::SetAxis(int sdlAxis, float value) {
  if (sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return SetControl(PadControl::LeftTrigger, value);
  if (sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return SetControl(PadControl::RightTrigger, value);
  // SDL numbers the stick axes 0 to 3, left x and y and then right x and y, so halving the number
  // gives the stick: axis 3 belongs to stick 1.
  if (sdlAxis < 0 || sdlAxis > SDL_CONTROLLER_AXIS_RIGHTY) return;
  axes_[size_t(sdlAxis)] = value;
  UpdateStick(sdlAxis / 2);
}

void Gamepad::SetButton(int sdlButton, bool down) {
  PadControl control = FromSdlButton(sdlButton);
  if (control != PadControl::Count) SetControl(control, down ? 1.0f : 0.0f);
}

// The controls go through SetControl, so held ones leave a release edge and reach the listener.
// The axes are cleared too, or the next event on one axis would bring back the old value of the
// other.
void Gamepad::ReleaseAll() {
  axes_ = {};
  for (size_t i = 0; i < controls_.size(); ++i) SetControl(PadControl(i), 0);
  sticks_ = {};
  ResetHaptics();
}

void Gamepad::BeginFrame() {
  previousSticks_ = sticks_;
  for (InputControl& control : controls_) control.BeginFrame();
  // Sending the same speeds again also restarts the timer, so a running motor costs one SDL call
  // about every half second rather than one a frame.
  if (device_ && (motors_[0] > 0 || motors_[1] > 0) && Time::RealNow() - motorsSentAt_ >= kRumbleRenew)
    SetMotorSpeeds(motors_[0], motors_[1]);
}

void Gamepad::EndFixedStep(float step) {
  for (InputControl& control : controls_) control.Edges().EndFixedStep(step);
}

void Gamepad::SetMotorSpeeds(float low, float high) {
  // The null pad is never connected, so its motor speeds stay at zero.
  if (!connected_) return;
  motors_ = {std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f)};
  motorsSentAt_ = Time::RealNow();
  if (device_ && device_->controller)
    SDL_GameControllerRumble(device_->controller, Uint16(motors_[0] * 0xffff), Uint16(motors_[1] * 0xffff),
                             motors_[0] > 0 || motors_[1] > 0 ? kRumbleMs : 0);
}

// ---- The list ---------------------------------------------------------------------------------------

void Gamepads::Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // The device index is only a position in SDL's present list, while the instance id stays with
  // the pad until it is unplugged. Later lookups therefore use the id.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (Find(id)) return;  // SDL announces the pads it found at start-up once more
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warn("a gamepad could not be opened: {}", SDL_GetError());
    return;
  }
  auto pad = std::make_unique<Gamepad>();
  pad->device_ = std::make_unique<Gamepad::Device>();
  pad->device_->controller = controller;
  pad->instanceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  const char* name = SDL_GameControllerName(controller);
  // SDL may return null for the name.
  pad->name_ = name ? name : "gamepad";
  pad->style_ = StyleOf(SDL_GameControllerGetType(controller));
  pad->connected_ = true;
  // The pointer stays valid after the push_back below, which moves only the unique_ptr and not the
  // pad.
  L().current = pad.get();
  Log::Info("gamepad plugged in: {}", pad->name_);
  L().pads.push_back(std::move(pad));
}

// The controls are released while the pad is still connected, because SetMotorSpeeds does nothing
// after that and the motors would not be stopped. Only then is the device closed. An id that isn't
// in the list is ignored.
void Gamepads::Removed(int instanceId) {
  auto& pads = L().pads;
  auto it = std::find_if(pads.begin(), pads.end(), [&](auto& pad) { return pad->instanceId_ == instanceId; });
  if (it == pads.end()) return;
  (*it)->ReleaseAll();
  (*it)->connected_ = false;
  (*it)->device_.reset();
  Log::Info("gamepad unplugged: {}", (*it)->name_);
  if (L().current == it->get()) L().current = nullptr;
  // The pad is moved out before its empty slot is erased, so pointers to it hold until the frame
  // after next begins.
  L().unplugged.push_back(std::move(*it));
  pads.erase(it);
  // Falls back to the pad that was plugged in last among those left.
  if (!L().current && !pads.empty()) L().current = pads.back().get();
}

Gamepad* Gamepads::Find(int instanceId) {
  for (auto& pad : L().pads)
    if (pad->instanceId_ == instanceId) return pad.get();
  return nullptr;
}

void Gamepads::MarkUsed(Gamepad& pad) { L().current = &pad; }

void Gamepads::BeginFrame() {
  // The assignment destroys the pads that left a frame ago. One unplugged before frame 10 shows
  // its releases in frame 10 and is destroyed as frame 11 begins.
  L().leaving = std::move(L().unplugged);
  L().unplugged.clear();
  for (auto& pad : L().leaving) pad->BeginFrame();
  for (auto& pad : L().pads) pad->BeginFrame();
  L().none.BeginFrame();
}

void Gamepads::EndFixedStep(float step) {
  for (auto& pad : L().pads) pad->EndFixedStep(step);
}

void Gamepads::ReleaseAll() {
  for (auto& pad : L().pads) pad->ReleaseAll();
}

void Gamepads::CloseAll() {
  // Released first, so the listener hears of held controls and the motors stop while the
  // controllers are still open. The listener itself stays set.
  ReleaseAll();
  L().pads.clear();
  L().unplugged.clear();
  L().leaving.clear();
  L().current = nullptr;
}

}  // namespace stagor
