/*
 * Keeps the game's view of input in one shared state object and answers its queries from there.
 * The Push calls queue made events by the pump they are due in; Pump turns the due ones into SDL
 * events and gives them to the window's queue or straight to the state. Window events come in
 * through HandleEvent, which may hold them back for a later Pump. Install hooks the state into the
 * world, whose frame start fixes what Held, Down and Up queries see and whose fixed steps move the
 * edges on. Loading a table must be followed by resizing the per-entry state, because queries find
 * a button or axis by its index in the table.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/content.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"

namespace stagor {

namespace {
// Reads the frame's input before anything else of the frame, and ties edges to fixed steps.
class InputSystem : public EngineSystem {
 public:
  void OnFrameBegin() override { InputS().BeginFrame(); }
  void OnFixedStep() override { InputS().EndFixedStep(Time::FixedNow()); }
};

const Digital& KeyNamed(const std::string& name) {
  int code = KeyCodeFromName(name);
  if (code == 0) throw std::invalid_argument("there is no key \"" + name + "\"");
  // A key that no event has touched yet gets a fresh entry here, so asking about it is not an
  // error.
  return InputS().keys[code];
}

const Digital& ButtonNamed(const std::string& name) {
  const InputState& s = InputS();
  // The states in s.buttons stand at the same index as their table entries; ResizeForTable keeps
  // the two lists the same length.
  for (size_t i = 0; i < s.table.buttons.size(); ++i)
    if (s.table.buttons[i].name == name) return s.buttons[i];
  throw std::invalid_argument("the input table has no button \"" + name + "\"");
}

const Digital& MouseButton(int button) {
  InputState& s = InputS();
  // Button 0 is answered by the pointer, which is held while any finger is down, so a touch or a
  // key-made finger counts as a left click here.
  if (button == 0) return s.pointer;
  if (button == 1 || button == 2) return s.mouse[button];
  throw std::invalid_argument("mouse buttons are 0, 1 and 2");
}

// The device part of an axis: a stick as it reads, or the mouse's movement this frame.
float DeviceValue(const AxisEntry& axis) {
  const InputState& s = InputS();
  const Gamepad& pad = Gamepad::Current();
  switch (axis.device) {
    case AxisInput::Keys:
      return 0;
    case AxisInput::LeftStickX:
      return pad.LeftStick().x;
    case AxisInput::LeftStickY:
      return pad.LeftStick().y;
    case AxisInput::RightStickX:
      return pad.RightStick().x;
    case AxisInput::RightStickY:
      return pad.RightStick().y;
    case AxisInput::MouseX:
      // The movement is already an amount for one frame, so it is not multiplied by frame time: 10
      // pixels at sensitivity 0.1 read as 1. The result is not clamped to -1..1.
      return s.mouseDelta.x * axis.sensitivity;
    case AxisInput::MouseY:
      return -s.mouseDelta.y * axis.sensitivity;  // up is positive
    case AxisInput::MouseWheel:
      return s.wheelFrame.y * axis.sensitivity;
  }
  return 0;
}

float AxisValue(const std::string& name, bool raw) {
  const InputState& s = InputS();
  for (size_t i = 0; i < s.table.axes.size(); ++i) {
    const AxisEntry& axis = s.table.axes[i];
    if (axis.name != name) continue;
    float keys = s.axes[i];
    // The raw reading skips the smoothed value and counts the held sources anew. Two positive keys
    // add up to 2 and clamp to 1; a positive and a negative one cancel to 0.
    if (raw) {
      keys = 0;
      for (const InputSource& source : axis.positive) keys += s.SourceHeld(source) ? 1.0f : 0.0f;
      for (const InputSource& source : axis.negative) keys -= s.SourceHeld(source) ? 1.0f : 0.0f;
      keys = std::clamp(keys, -1.0f, 1.0f);
    }
    float device = DeviceValue(axis);
    // The stronger of the two wins rather than their sum: keys at 0.4 and a stick at -0.7 give
    // -0.7. On a tie the keys win. Inversion comes last and so applies to either.
    float value = std::abs(device) > std::abs(keys) ? device : keys;
    return axis.invert ? -value : value;
  }
  throw std::invalid_argument("the input table has no axis \"" + name + "\"");
}

void Push(MadeEvent event, int framesLater) {
  InputState& s = InputS();
  // The due number is counted in pumps, and a negative delay counts as 0. Pushed with 0 while
  // pumps is 5, the event is due at 5 and goes out in the next Pump, which compares before it
  // counts up.
  event.dueFrame = s.pumps + std::max(0, framesLater);
  // Kept in due order; events due together keep the order they were pushed in.
  auto at = s.made.end();
  while (at != s.made.begin() && std::prev(at)->dueFrame > event.dueFrame) --at;
  // With events due at 3, 5, 5 and 8, a new one due at 5 goes in just before the 8.
  s.made.insert(at, event);
}

// `mouse` is the live position when the event is handed out, not when it was pushed, so a button
// lands where earlier moves have left the mouse.
SDL_Event ToSdl(const MadeEvent& made, Vec2 mouse) {
  SDL_Event event{};
  switch (made.kind) {
    case MadeEvent::Key:
      event.type = made.down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.state = made.down ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.sym = SDL_Keycode(made.code);
      event.key.keysym.scancode = SDL_GetScancodeFromKey(SDL_Keycode(made.code));
      break;
    case MadeEvent::MouseButton: {
      // Indexed by the engine's order of left, right, middle, which differs from SDL's numbering;
      // MouseIndex is the way back. PushMouseButton has checked the range.
      constexpr Uint8 kSdlButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
      event.type = made.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.button = kSdlButtons[made.code];
      event.button.state = made.down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = int(std::lround(mouse.x));
      event.button.y = int(std::lround(mouse.y));
      break;
    }
    case MadeEvent::MouseMove:
      event.type = SDL_MOUSEMOTION;
      event.motion.x = int(std::lround(made.position.x));
      event.motion.y = int(std::lround(made.position.y));
      // The relative part feeds mouseMotion, which is what the frame's mouse movement is taken
      // from while the cursor is locked.
      event.motion.xrel = int(std::lround(made.position.x - mouse.x));
      event.motion.yrel = int(std::lround(made.position.y - mouse.y));
      break;
    case MadeEvent::Wheel:
      // For a wheel event `position` carries steps, and they are rounded to whole ones: 0.4 of a
      // step becomes 0.
      event.type = SDL_MOUSEWHEEL;
      // Id 0 makes RealInput return false, so Pace does not time this event as the player's own.
      event.wheel.windowID = 0;
      event.wheel.x = int(std::lround(made.position.x));
      event.wheel.y = int(std::lround(made.position.y));
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      break;
    case MadeEvent::Touch: {
      constexpr int kMadeTouchDevice = 0x5343;  // any id but the mouse's
      ScreenSize size = Application::WindowSize();
      // `moved` is tested first; a Move step has `down` false and would otherwise turn into a
      // finger coming up.
      event.type = made.moved ? SDL_FINGERMOTION : made.down ? SDL_FINGERDOWN : SDL_FINGERUP;
      event.tfinger.touchId = kMadeTouchDevice;
      event.tfinger.fingerId = made.code;
      // SDL gives finger positions as fractions of the window, and Handle multiplies them back
      // into pixels: 400 in a window 800 wide travels as 0.5. The lower bound of 1 avoids dividing
      // by zero.
      event.tfinger.x = made.position.x / float(std::max(1, size.width));
      event.tfinger.y = made.position.y / float(std::max(1, size.height));
      event.tfinger.pressure = made.down || made.moved ? 1.0f : 0.0f;
      break;
    }
    case MadeEvent::Focus:
      event.type = SDL_WINDOWEVENT;
      event.window.event = made.down ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
      break;
  }
  return event;
}
}  // namespace

// The state is built on the first call, so it is ready whichever code asks first, even during
// static initialisation.
InputState& InputS() {
  static InputState state;
  return state;
}

// ---- Queries ----------------------------------------------------------------------------------------

bool Input::GetKey(const std::string& name) { return KeyNamed(name).Held(); }
bool Input::GetKeyDown(const std::string& name) { return KeyNamed(name).Down(); }
bool Input::GetKeyUp(const std::string& name) { return KeyNamed(name).Up(); }
bool Input::AnyKey() {
  // Down is checked as well as Held, so that a key tapped and released between two frames still
  // counts. Mouse and pad buttons are not looked at.
  for (auto& [code, key] : InputS().keys)
    if (key.Held() || key.Down()) return true;
  return false;
}

bool Input::GetButton(const std::string& name) { return ButtonNamed(name).Held(); }
bool Input::GetButtonDown(const std::string& name) { return ButtonNamed(name).Down(); }
bool Input::GetButtonUp(const std::string& name) { return ButtonNamed(name).Up(); }
float Input::GetAxis(const std::string& name) { return AxisValue(name, false); }
float Input::GetAxisRaw(const std::string& name) { return AxisValue(name, true); }
void Input::ResetAxes() {
  // Only the smoothed key part is cleared. A key still held starts to build its axis up again at
  // the next frame's start.
  for (float& value : InputS().axes) value = 0;
}

bool Input::GetKeyLive(const std::string& name) { return KeyNamed(name).Live(); }
bool Input::GetMouseButtonLive(int button) {
  if (button < 0 || button > 2) throw std::invalid_argument("mouse buttons are 0, 1 and 2");
  // This reads the physical button even for 0, unlike GetMouseButton, so fingers from a screen or
  // from keys do not show here.
  return InputS().mouse[button].Live();
}
Vec2 Input::MousePositionLive() { return InputS().mouseLive; }
bool Input::GetMouseButton(int button) { return MouseButton(button).Held(); }
bool Input::GetMouseButtonDown(int button) { return MouseButton(button).Down(); }
bool Input::GetMouseButtonUp(int button) { return MouseButton(button).Up(); }
Vec2 Input::MousePosition() {
  // Fingers that ended or were cancelled stay listed for a while but no longer steer the position;
  // with no other finger left, the mouse as of the frame's start is used.
  for (const Touch& touch : Touches())
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return touch.position;
  return InputS().mouseFrame;
}
Vec2 Input::MouseScrollDelta() { return InputS().wheelFrame; }

const std::vector<Touch>& Input::Touches() { return InputS().fingers.Touches(); }
const Touch& Input::GetTouch(int index) {
  const std::vector<Touch>& touches = Touches();
  if (index < 0 || size_t(index) >= touches.size())
    throw std::out_of_range("there is no touch " + std::to_string(index));
  return touches[size_t(index)];
}

void Input::SetMultiTouchEnabled(bool enabled) { InputS().multiTouch = enabled; }
bool Input::MultiTouchEnabled() { return InputS().multiTouch; }

bool Input::IsPointerOverUi(int fingerId) {
  InputState& s = InputS();
  if (!s.hitTest) return false;
  // Any negative id means the bare mouse and is passed on as -1.
  if (fingerId < 0) return s.hitTest(-1, s.mouseFrame);
  const Touch* touch = s.fingers.FindTouch(fingerId);
  if (!touch || touch->source == TouchSource::Stick) return false;
  return s.hitTest(fingerId, touch->position);
}

void Input::SetUiLocator(std::function<std::optional<ScreenRect>(const std::string&)> locator) {
  InputS().locator = std::move(locator);
}
void Input::SetUiHitTest(std::function<bool(int, Vec2)> hitTest) { InputS().hitTest = std::move(hitTest); }
std::optional<ScreenRect> Input::LocateUi(const std::string& path) {
  auto& locator = InputS().locator;
  return locator ? locator(path) : std::nullopt;
}

// ---- Made events ------------------------------------------------------------------------------------

void Input::PushKey(const std::string& name, bool down, int framesLater) {
  // The name is checked at the time of the push, so a wrong one throws at the caller and not later
  // inside Pump.
  int code = KeyCodeFromName(name);
  if (code == 0) throw std::invalid_argument("there is no key \"" + name + "\"");
  Push({.kind = MadeEvent::Key, .code = code, .down = down}, framesLater);
}
void Input::PushMouseButton(int button, bool down, int framesLater) {
  if (button < 0 || button > 2) throw std::invalid_argument("mouse buttons are 0, 1 and 2");
  Push({.kind = MadeEvent::MouseButton, .code = button, .down = down}, framesLater);
}
void Input::PushMouseMove(Vec2 position, int framesLater) {
  Push({.kind = MadeEvent::MouseMove, .position = position}, framesLater);
}
void Input::PushWheel(Vec2 steps, int framesLater) {
  Push({.kind = MadeEvent::Wheel, .position = steps}, framesLater);
}
void Input::PushTouch(int finger, TouchStep step, Vec2 position, int framesLater) {
  Push({.kind = MadeEvent::Touch,
        .code = finger,
        .down = step == TouchStep::Down,
        .moved = step == TouchStep::Move,
        .position = position},
       framesLater);
}
void Input::PushFocus(bool focused, int framesLater) {
  Push({.kind = MadeEvent::Focus, .down = focused}, framesLater);
}

void Input::Pump() {
  InputState& s = InputS();
  // Held-back window events whose time has come are handled before the made events of this pump.
  s.HandOutPaced();
  while (!s.made.empty() && s.made.front().dueFrame <= s.pumps) {
    // Copied out before the pop, which destroys the queue's element.
    MadeEvent made = s.made.front();
    s.made.pop_front();
    SDL_Event event = ToSdl(made, s.mouseLive);
    // Later made events of this pump start from where this one leaves the mouse.
    if (made.kind == MadeEvent::MouseMove) s.mouseLive = made.position;
    // SDL_PushEvent returns 1 only when the event was queued. If it was filtered out or failed,
    // the event is handled here at once instead of being lost.
    if (!s.windowPumps || SDL_PushEvent(&event) != 1) s.Handle(event);
  }
  // Counted even when nothing was due, since Push measures its delays against this number.
  ++s.pumps;
}

void Input::HandleEvent(const void* sdlEvent) { InputS().Pace(*static_cast<const SDL_Event*>(sdlEvent)); }

// ---- Set-up -----------------------------------------------------------------------------------------

void Input::LoadTable(const std::string& contentPath) {
  LoadTableText(Content::ReadText(contentPath), contentPath);
}

void Input::LoadTableText(const std::string& text, const std::string& file) {
  InputState& s = InputS();
  // If parsing throws, the assignment does not happen and the old table stays with its matching
  // state.
  s.table = InputTable::Parse(text, file);
  s.ResizeForTable();
}

void Input::Install() {
  InputState& s = InputS();
  if (s.installed) return;
  s.installed = true;
  // Static, because the world is handed its address and uses it after this function returns.
  static InputSystem system;
  World::AddSystem(&system);
  Gamepad::SetPressListener([](const Gamepad& pad, PadControl control, bool down) {
    // Only a press makes a pad the used one; letting go of a control on another pad does not
    // switch. The lookup is needed because the listener gets a const pad.
    if (Gamepad* used = Gamepads::Find(pad.InstanceId()); used && down) Gamepads::MarkUsed(*used);
    // Table buttons and made fingers bound to the control are worked out anew on press and on
    // release alike.
    InputS().Refresh({InputSource::Pad, int(control)});
  });
}

void Input::ReleaseAll() { InputS().ReleaseAll(); }

void Input::ReleaseAndForget() {
  InputState& s = InputS();
  // Releasing first matters: it creates release edges of its own, which ForgetEdges then drops
  // together with the older ones.
  s.ReleaseAll();
  s.ForgetEdges();
}

void Input::Reset() {
  InputState& s = InputS();
  s.ReleaseAll();
  s.multiTouch = true;
  Gamepads::CloseAll();
  s.keys.clear();
  for (Digital& button : s.mouse) button = Digital();
  s.pointer = Digital();
  s.fingers.Clear();
  // Starts buttons and axes afresh at the table's sizes. The made fingers were already set to -1
  // by ReleaseAll, so nothing is lifted here.
  s.ResizeForTable();
  s.mouseLive = s.mouseFrame = s.mouseDelta = s.wheelFrame = s.wheelMoved = Vec2(0);
  s.made.clear();
  s.paced.clear();
  // The next real event then starts a new burst instead of being timed against the old clock.
  s.burstStarted = false;
}

}  // namespace stagor
