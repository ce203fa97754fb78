#pragma once
// One answer for every control: the engine's named buttons and keys, the active gamepad and the
// on-screen panel's flags, merged. Nothing here keeps state; each query reads its sources when asked.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/gamepad.h"

namespace stagor {

class InputUtility {
 public:
  /// Declared for scene code; the queries ask the pad platform each time.
  static inline Gamepad* activeDevice = nullptr;

  static Gamepad& ActiveDevice();
  /// Movement: the pad's left stick, or, while it rests, W A S D and the panel's direction flags
  /// (components of -1, 0 or 1; a diagonal is (1, 1)).
  static Vec2 LeftStick();
  /// Camera: the mouse axes divided by 5, or, while the mouse rests, the pad's right stick with y
  /// turned over.
  static Vec2 RightStick();
  /// The point under the mouse on the colliders, its x and y divided by 5; (0, 0) on a miss.
  static Vec2 CameraRotate();

  static bool GetButtonDown(const std::string& buttonName);
  static bool GetButton(const std::string& buttonName);
  static bool GetButtonUp(const std::string& buttonName);
  /// Arrow keys also answer to the D-pad. Takes SDL key names ("Up", "Left"...).
  static bool GetKeyDown(const std::string& key);
  /// The confirm press of menus: "Jump", unless the on-screen Jump was let go and is not held; or a
  /// pointer press while the pointer is inside the chosen element.
  static bool GetButtonDown_OK(bool isPointerIn);
  /// The pad control behind a button name, or none.
  static const InputControl* InputControlByName(const std::string& buttonName);
};

class OneAxisInputControlExt {
 public:
  /// Whether the control reached `value` this frame: now at least `value`, the frame before at most.
  static bool IsDown(const InputControl& self, float value);
};

/// One-frame direction presses for menus from the arrow keys, the D-pad and the left stick.
class StickInputManager : public Behaviour {
 public:
  static void Describe(Type<StickInputManager>& type);
  static StickInputManager* Initiate();
  static bool IsPressed_LeftStick_Left();
  static bool IsPressed_LeftStick_Right();
  static bool IsPressed_LeftStick_Up();
  static bool IsPressed_LeftStick_Down();
};

}  // namespace stagor
