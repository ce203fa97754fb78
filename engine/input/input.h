#pragma once
// Keys, mouse, touches, named buttons and axes (content/input.json), and the desktop's stand-ins for
// fingers. Positions are window pixels from the top left, y down. Every read gives the state at the
// start of the frame; inside a fixed step, Down and Up edges show in the first step after them.
//
// On a desktop the left mouse button is finger 0, and the data table turns keys, mouse buttons and pad
// buttons into extra fingers pressed on named on-screen controls; the right stick drags a finger that
// is never over the UI. While any finger is down, mouse button 0 is held, and the mouse position
// follows the first finger listed. Dragging fingers are listed before those made from keys.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
/// Where a finger comes from.
enum class TouchSource { Mouse, Screen, Stick, Made };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};       // pixels
  Vec2 deltaPosition{0};  // pixels moved since the last frame
  float deltaTime = 0;    // real seconds since the last frame
  TouchPhase phase = TouchPhase::Began;
  TouchSource source = TouchSource::Screen;
};

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels from the top left
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

class Input {
 public:
  // ---- Keys, by SDL key name ("W", "Space", "Left Shift", "Escape"); an unknown name throws ------
  static bool GetKey(const std::string& name);
  static bool GetKeyDown(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  static bool AnyKey();

  // ---- Named buttons and axes of the data table; an unknown name throws std::invalid_argument ----
  static bool GetButton(const std::string& name);
  static bool GetButtonDown(const std::string& name);
  static bool GetButtonUp(const std::string& name);
  /// Keys move toward -1..1 at the axis' sensitivity and fall back at its gravity; sticks read as they
  /// are; mouse axes are this frame's movement times the sensitivity.
  static float GetAxis(const std::string& name);
  /// As GetAxis without the smoothing: -1, 0 or 1 from keys.
  static float GetAxisRaw(const std::string& name);
  /// Zeroes the smoothed axes (after a menu, say).
  static void ResetAxes();

  // ---- Mouse: 0 left, 1 right, 2 middle -----------------------------------------------------------
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();
  /// Wheel steps this frame; +y away from the user.
  static Vec2 MouseScrollDelta();

  // ---- The state as of the last event, also between frames (what a cover that holds the frames reads)
  static bool GetKeyLive(const std::string& name);
  static bool GetMouseButtonLive(int button);
  static Vec2 MousePositionLive();

  // ---- Touches --------------------------------------------------------------------------------------
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return int(Touches().size()); }
  static const Touch& GetTouch(int index);
  /// Off: while a screen finger is down, further screen fingers are ignored (on by default).
  static void SetMultiTouchEnabled(bool enabled);
  static bool MultiTouchEnabled();
  /// Whether the finger (or, with -1, the mouse) is over the UI now. The right stick's finger never is.
  static bool IsPointerOverUi(int fingerId = -1);

  // ---- The UI module's side, so that input does not depend on it -----------------------------------
  /// Finds the screen rectangle of the active UI object whose path ends with `path`. Made fingers go
  /// down on the centre of their control; without a locator they are not made.
  static void SetUiLocator(std::function<std::optional<ScreenRect>(const std::string& path)> locator);
  /// Tells whether a finger (-1: the bare mouse) at a point is over something of the UI that takes
  /// pointers. The UI's own finger source should skip TouchSource::Stick fingers.
  static void SetUiHitTest(std::function<bool(int fingerId, Vec2 position)> hitTest);
  static std::optional<ScreenRect> LocateUi(const std::string& path);

  // ---- Made events (scripts, tests): they take the window's own event path -------------------------
  /// A key by SDL name; throws std::invalid_argument for an unknown name. `framesLater` 0 means the
  /// events of the coming frame.
  static void PushKey(const std::string& name, bool down, int framesLater = 0);
  /// A mouse button (0 left, 1 right, 2 middle) at the mouse's position then.
  static void PushMouseButton(int button, bool down, int framesLater = 0);
  static void PushMouseMove(Vec2 position, int framesLater = 0);
  /// Wheel steps, +y away from the user.
  static void PushWheel(Vec2 steps, int framesLater = 0);
  /// A screen finger (by a number of the caller's) going down, moving or coming up at a pixel.
  enum class TouchStep { Down, Move, Up };
  static void PushTouch(int finger, TouchStep step, Vec2 position, int framesLater = 0);
  static void PushFocus(bool focused, int framesLater = 0);
  /// Hands the made events that are due to the window's event queue, or straight to HandleEvent when
  /// no window pumps events. Runs once a frame before the window's pump.
  static void Pump();
  /// Takes one window event (a `const SDL_Event*`).
  static void HandleEvent(const void* sdlEvent);

  // ---- Set-up -------------------------------------------------------------------------------------
  /// Reads the table (content/data/input.json at start-up). Throws ContentError.
  static void LoadTable(const std::string& contentPath);
  static void LoadTableText(const std::string& text, const std::string& file);
  /// Adds the input's frame work to the world (once).
  static void Install();
  /// Lets every key, button and pad control go and cancels every finger (lost focus).
  static void ReleaseAll();
  /// As ReleaseAll, and the presses and releases that no frame has seen yet are dropped, so that input
  /// taken by something over the game (a full-screen cover) does not reach it afterwards.
  static void ReleaseAndForget();
  /// Forgets all state and every made event; keeps the table (tests).
  static void Reset();
};

}  // namespace stagor
