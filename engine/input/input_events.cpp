// How window events and the frame's start change the input state.
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"

namespace stagor {

namespace {
Vec2 WindowPixels() {
  ScreenSize size = Application::WindowSize();
  // Each side is at least 1, so scaling a fraction by the window still gives a usable position
  // when the window reports no size.
  return {float(std::max(1, size.width)), float(std::max(1, size.height))};
}

int MouseIndex(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Side buttons and the like have no index; Handle drops their events.
      return -1;
  }
}

bool Listens(const std::vector<InputSource>& sources, const InputSource& source) {
  return std::find(sources.begin(), sources.end(), source) != sources.end();
}

bool AnyLive(const InputState& s, const std::vector<InputSource>& sources) {
  return std::any_of(sources.begin(), sources.end(), [&](const InputSource& x) { return s.SourceLive(x); });
}
}  // namespace

// Live follows the last event and is what Refresh needs between frames; Held is fixed at the
// frame's start and is what the axes read.
bool InputState::SourceLive(const InputSource& source) const { return SourceState(source, true); }
bool InputState::SourceHeld(const InputSource& source) const { return SourceState(source, false); }

bool InputState::SourceState(const InputSource& source, bool live) const {
  auto state = [live](const Digital& digital) { return live ? digital.Live() : digital.Held(); };
  switch (source.kind) {
    case InputSource::Key: {
      // Looked up without adding an entry; a key with none counts as up.
      auto it = keys.find(source.code);
      return it != keys.end() && state(it->second);
    }
    case InputSource::Mouse:
      return state(mouse[source.code]);
    case InputSource::Pad:
      // One pad holding the control is enough, whether or not it is the current pad.
      for (Gamepad* pad : Gamepad::All()) {
        const InputControl& control = pad->Control(PadControl(source.code));
        if (live ? control.IsLive() : control.IsPressed()) return true;
      }
      return false;
  }
  return false;
}

// `slot` is the caller's record of its finger, with -1 for none. A press while the slot is taken
// does nothing, so one source cannot put down two fingers.
void InputState::PressFinger(TouchSource source, Vec2 position, int* slot, int preferredId) {
  if (*slot >= 0) return;
  *slot = fingers.Press(source, position, preferredId);
  // The pointer goes down with the first live finger only; a second one adds no new click.
  if (fingers.LiveCount() == 1) pointer.Press();
}

void InputState::LiftFinger(int* slot) {
  if (*slot < 0) return;
  fingers.Lift(*slot);
  *slot = -1;
  // The pointer comes up with the last finger. With two down, lifting one leaves a count of 1 and
  // the pointer held.
  if (fingers.LiveCount() == 0) pointer.Release();
}

// Call this after the source's own state has changed, since everything is worked out from the live
// states. A button bound to two keys stays down when one of them is let go, because all its
// sources are asked again.
void InputState::Refresh(const InputSource& source) {
  for (size_t i = 0; i < table.buttons.size(); ++i) {
    if (!Listens(table.buttons[i].sources, source)) continue;
    if (AnyLive(*this, table.buttons[i].sources))
      buttons[i].Press();
    else
      buttons[i].Release();
  }
  for (size_t i = 0; i < table.fingers.size(); ++i) {
    const FingerEntry& entry = table.fingers[i];
    if (!Listens(entry.sources, source)) continue;
    bool held = AnyLive(*this, entry.sources);
    if (!held) {
      LiftFinger(&madeFingers[i]);
    } else if (madeFingers[i] < 0 && locator) {
      // The first of its controls that shows, so that one key serves controls that take turns.
      for (const std::string& path : entry.controls) {
        // The locator is asked only when the finger goes down, so the finger stays where it landed
        // even if the control moves. If no control is found, the slot stays at -1 and a later
        // Refresh of a held source tries again.
        if (std::optional<ScreenRect> rect = locator(path)) {
          PressFinger(TouchSource::Made, rect->Center(), &madeFingers[i]);
          break;
        }
      }
    }
  }
}

void InputState::ResizeForTable() {
  buttons.assign(table.buttons.size(), Digital());
  axes.assign(table.axes.size(), 0.0f);
  // Fingers of the old table are lifted before their slots are overwritten; otherwise nothing
  // could lift them and the pointer would stay held.
  for (int& finger : madeFingers) LiftFinger(&finger);
  madeFingers.assign(table.fingers.size(), -1);
}

namespace {
// An event of the player's own devices that came through a window. Events made by scripts and tests name
// no window.
bool RealInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID != 0;
    // Text is timed along with the keys so that the two keep their order for the render system,
    // although Handle's own switch ignores it.
    case SDL_TEXTINPUT:
      return event.text.windowID != 0;
    case SDL_MOUSEMOTION:
      return event.motion.windowID != 0;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID != 0;
    case SDL_MOUSEWHEEL:
      return event.wheel.windowID != 0;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return event.tfinger.windowID != 0;
    default:
      // Window and controller events end up here and are not held back.
      return false;
  }
}
}  // namespace

// Spreads events that arrive in one lump over the frames by their own timestamps. If a burst
// starts at tick 1000 with the clock at 5.0, an event stamped 1040 is due at 5.04; read at 5.01,
// it waits for the first HandOutPaced at or after 5.04.
void InputState::Pace(const SDL_Event& event) {
  if (!paceRealInput || !RealInput(event)) {
    // The window losing focus lets go of everything: the input before it is handled first.
    bool focusLost = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    while (focusLost && !paced.empty()) {
      SDL_Event earlier = paced.front().event;
      paced.pop_front();
      Handle(earlier);
    }
    return Handle(event);
  }
  const float now = Time::RealNow();
  const uint32_t ticks = event.common.timestamp;
  // The ticks are unsigned milliseconds, so their difference stays right when the counter wraps
  // around.
  float due = burstClock + float(ticks - burstTicks) / 1000.0f;
  // The clock is tied anew to the timestamps at the first event, after a pause with nothing
  // waiting, or when an event would be held longer than kMostLag, which keeps a drift between the
  // two clocks from growing into lasting delay.
  if (!burstStarted || (paced.empty() && float(ticks - lastTicks) / 1000.0f > kBurstGap) ||
      due - now > kMostLag) {
    burstStarted = true;
    burstTicks = ticks;
    burstClock = now;
    due = now;
  }
  lastTicks = ticks;
  // Events keep their order: one behind a held-back event waits too.
  if (paced.empty() && due <= now) return Handle(event);
  // An event that has just restarted the burst also lands here if others are waiting, and goes out
  // after them.
  paced.push_back({event, due});
}

void InputState::HandOutPaced() {
  const float now = Time::RealNow();
  // Stops at the first event not yet due, even if one behind it is, so that a release cannot
  // overtake its press.
  while (!paced.empty() && paced.front().due <= now) {
    SDL_Event event = paced.front().event;
    paced.pop_front();
    Handle(event);
  }
}

void InputState::Handle(const SDL_Event& event) {
  // The render system sees each event before the switch, including those the switch then ignores,
  // such as key repeats.
  if (windowPumps)
    if (RenderSystem* render = RenderSystem::Get()) render->HandOn(&event);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key's automatic repeats are not new presses.
      if (event.key.repeat) return;
      int code = int(event.key.keysym.sym);
      Digital& key = keys[code];
      event.type == SDL_KEYDOWN ? key.Press() : key.Release();
      Refresh({InputSource::Key, code});
      return;
    }
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. The finger cases below handle those touches,
      // so taking both would count them twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // Added up, because several motions can arrive within one frame; BeginFrame takes the sum
      // and clears it.
      mouseMotion += Vec2(float(event.motion.xrel), float(event.motion.yrel));
      mouseLive = {float(event.motion.x), float(event.motion.y)};
      if (mouseFinger >= 0) fingers.Move(mouseFinger, mouseLive);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      int index = MouseIndex(event.button.button);
      if (index < 0) return;
      mouseLive = {float(event.button.x), float(event.button.y)};
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      down ? mouse[index].Press() : mouse[index].Release();
      // The left button also acts as a finger, asking for id 0.
      if (index == 0)
        down ? PressFinger(TouchSource::Mouse, mouseLive, &mouseFinger, 0) : LiftFinger(&mouseFinger);
      // Comes after the button's own press or release, which Refresh reads.
      Refresh({InputSource::Mouse, index});
      return;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      wheelMoved += Vec2(float(event.wheel.x), float(event.wheel.y)) *
                    (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * WindowPixels();
      auto it = screenFingers.find(int64_t(event.tfinger.fingerId));
      // A finger refused here is not recorded, so its later motion and lift find no entry and are
      // ignored too. A second down event for a known finger only moves it.
      if (event.type == SDL_FINGERDOWN && it == screenFingers.end()) {
        // With multi-touch off a second screen finger is not taken while one is down.
        if (!multiTouch && !screenFingers.empty()) return;
        int slot = -1;
        PressFinger(TouchSource::Screen, position, &slot);
        screenFingers[int64_t(event.tfinger.fingerId)] = slot;
      } else if (it != screenFingers.end()) {
        // Done for the lift as well, so the finger ends at the place where it left the screen.
        fingers.Move(it->second, position);
        if (event.type == SDL_FINGERUP) {
          // Lifted before the erase, because the slot lives inside the map's entry.
          LiftFinger(&it->second);
          screenFingers.erase(it);
        }
      }
      return;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For this event SDL gives a device index, while the removal event and the other controller
      // events carry an instance id.
      Gamepads::Added(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      Gamepads::Removed(event.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's axis values reach 32767, so full positive tilt becomes 1. Events of a pad that is
      // not found are dropped.
      if (Gamepad* pad = Gamepads::Find(event.caxis.which))
        pad->SetAxis(event.caxis.axis, event.caxis.value / 32767.0f);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // There is no Refresh here: pad controls reach it through the press listener that Install
      // sets.
      if (Gamepad* pad = Gamepads::Find(event.cbutton.which))
        pad->SetButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Key releases that happen while another window has the focus do not arrive here, so keys
        // would stick without this. It runs before the notification, so whoever is told finds
        // everything let go.
        ReleaseAll();
        Application::NotifyFocus(false);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Application::NotifyFocus(true);
      }
      return;
    default:
      return;
  }
}

void InputState::ReleaseAll() {
  fingers.CancelAll();
  // CancelAll has already ended the fingers, so the slots are only forgotten, not lifted.
  mouseFinger = stickFinger = -1;
  for (int& finger : madeFingers) finger = -1;
  // A finger still on the glass is unknown from here on; its motion is ignored until it goes down
  // again.
  screenFingers.clear();
  pointer.Release();
  for (auto& [code, key] : keys) key.Release();
  for (Digital& button : mouse) button.Release();
  Gamepads::ReleaseAll();
  // Released directly, as no Refresh runs for the sources let go above. The smoothed axes are left
  // alone and fall back at their gravity.
  for (Digital& button : buttons) button.Release();
}

void InputState::ForgetEdges() {
  pointer.Forget();
  for (auto& [code, key] : keys) key.Forget();
  for (Digital& button : mouse) button.Forget();
  for (Digital& button : buttons) button.Forget();
}

// The order matters. Pads are updated before the stick is read, the stick's finger moves before
// the pointer and fingers take their frame state, and the axes come last because they read the
// Held states just set.
void InputState::BeginFrame() {
  Gamepads::BeginFrame();
  // The right stick drags a finger of its own; at the window's edge it lifts and starts over.
  const StickFingerEntry& stick = table.stickFinger;
  Vec2 tilt = Gamepad::Current().RightStick();
  Vec2 window = WindowPixels();
  if (stick.enabled && glm::length(tilt) > stick.rest) {
    if (stickFinger < 0) {
      // The start is a fraction of the window, so 0.5 of 800 pixels is 400.
      stickPosition = stick.start * window;
      PressFinger(TouchSource::Stick, stickPosition, &stickFinger);
    } else {
      // The stick's y points up and pixels go down, hence the sign. At speed 600, full tilt for
      // 0.016 s moves the finger 9.6 pixels.
      stickPosition += Vec2(tilt.x, -tilt.y) * stick.speed * Time::RealDelta();
      if (stickPosition.x < 0 || stickPosition.y < 0 || stickPosition.x >= window.x ||
          stickPosition.y >= window.y)
        LiftFinger(&stickFinger);
      else
        fingers.Move(stickFinger, stickPosition);
    }
  } else {
    LiftFinger(&stickFinger);
  }

  for (auto& [code, key] : keys) key.BeginFrame();
  for (Digital& button : mouse) button.BeginFrame();
  pointer.BeginFrame();
  for (Digital& button : buttons) button.BeginFrame();
  fingers.BeginFrame(Time::RealDelta());

  // A locked cursor's position does not tell how far the mouse moved, so the summed motion is
  // used. Otherwise it is the distance from the last frame's position, which must be read before
  // mouseFrame is overwritten below.
  mouseDelta = Application::CursorLock() == CursorLockMode::Locked ? mouseMotion : mouseLive - mouseFrame;
  mouseMotion = Vec2(0);
  mouseFrame = mouseLive;
  wheelFrame = wheelMoved;
  wheelMoved = Vec2(0);

  float dt = Time::RealDelta();
  for (size_t i = 0; i < table.axes.size(); ++i) {
    const AxisEntry& axis = table.axes[i];
    float target = 0;
    for (const InputSource& source : axis.positive) target += SourceHeld(source) ? 1.0f : 0.0f;
    for (const InputSource& source : axis.negative) target -= SourceHeld(source) ? 1.0f : 0.0f;
    target = std::clamp(target, -1.0f, 1.0f);
    float& value = axes[i];
    if (target != 0) {
      // Snapping drops what is left of the opposite direction: at -0.6 with target 1 the axis
      // climbs from 0 at once.
      if (axis.snap && value * target < 0) value = 0;
      // The step is limited both ways, so the value stops at the target. At sensitivity 3 and 0.02
      // s the most is 0.06, yet 0.97 moves only 0.03 to reach 1.
      value += std::clamp(target - value, -axis.sensitivity * dt, axis.sensitivity * dt);
    } else {
      // Also reached when opposite keys are held together and cancel. The clamp takes off no more
      // than is left, so the value stops at 0 without changing sign.
      value -= std::clamp(value, -axis.gravity * dt, axis.gravity * dt);
    }
  }
}

// Runs over the same states that have Down and Up edges; fingers and axes change only at the
// frame's start or by events.
void InputState::EndFixedStep(float step) {
  for (auto& [code, key] : keys) key.EndFixedStep(step);
  for (Digital& button : mouse) button.EndFixedStep(step);
  pointer.EndFixedStep(step);
  for (Digital& button : buttons) button.EndFixedStep(step);
  Gamepads::EndFixedStep(step);
}

}  // namespace stagor
