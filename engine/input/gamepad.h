#pragma once
// Gamepads through SDL's game controller layer, plugged and unplugged at any time. Gamepad::Current()
// is never absent: with no pad it is a null pad whose controls read zero and whose motors do nothing.
// Buttons are named by position (south is the lowest face button on every style of pad).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/digital.h"

namespace stagor {

enum class PadStyle { Generic, Xbox, PlayStation, Switch };

enum class PadControl {
  South,
  East,
  West,
  North,
  LeftBumper,
  RightBumper,
  LeftTrigger,
  RightTrigger,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftStickUp,
  LeftStickDown,
  LeftStickLeft,
  LeftStickRight,
  RightStickUp,
  RightStickDown,
  RightStickLeft,
  RightStickRight,
  Home,     // the guide or home button
  Capture,  // the share or capture button
  Count
};

/// "south", "leftTrigger", "rightStickUp"...; PadControl::Count for an unknown name.
PadControl PadControlFromName(const std::string& name);
const char* PadControlName(PadControl control);

/// One named control: its value this frame and the frame before, and when it went over its press point.
class InputControl {
 public:
  static constexpr float kPressPoint = 0.5f;

  float Value() const { return value_; }
  float PreviousValue() const { return previous_; }
  bool IsPressed() const { return digital_.Held(); }
  /// Over the press point as of the last event, between frames too.
  bool IsLive() const { return digital_.Live(); }
  bool WasPressedThisFrame() const { return digital_.Down(); }
  bool WasReleasedThisFrame() const { return digital_.Up(); }

  /// Input module: a new live value (0..1); crossing the press point presses or releases.
  bool SetLive(float value);
  void BeginFrame();
  Digital& Edges() { return digital_; }

 private:
  float live_ = 0, value_ = 0, previous_ = 0;
  Digital digital_;
};

class Gamepad {
 public:
  /// The pad used last (or plugged in last); the null pad when none is plugged in.
  static Gamepad& Current();
  /// The pads plugged in now, in the order they came.
  static std::vector<Gamepad*> All();

  const std::string& Name() const { return name_; }
  PadStyle Style() const { return style_; }
  bool Connected() const { return connected_; }

  const InputControl& Control(PadControl control) const { return controls_[size_t(control)]; }
  /// The system controls by what they are, whatever the pad calls them: minus is the select (back)
  /// button and plus the start button.
  const InputControl& Minus() const { return Control(PadControl::Select); }
  const InputControl& Plus() const { return Control(PadControl::Start); }
  const InputControl& Home() const { return Control(PadControl::Home); }
  const InputControl& Capture() const { return Control(PadControl::Capture); }
  /// The sticks with +x right and +y up, 0..1 long, the dead zone taken out.
  Vec2 LeftStick() const { return sticks_[0]; }
  Vec2 RightStick() const { return sticks_[1]; }
  Vec2 PreviousLeftStick() const { return previousSticks_[0]; }
  Vec2 PreviousRightStick() const { return previousSticks_[1]; }

  /// The low- and high-frequency motors, 0..1 each; they run until set to zero or the pad is unplugged.
  void SetMotorSpeeds(float low, float high);
  float LowMotor() const { return motors_[0]; }
  float HighMotor() const { return motors_[1]; }
  void ResetHaptics() { SetMotorSpeeds(0, 0); }

  // ---- The input module's side -------------------------------------------------------------------
  struct Device;  // SDL's handle
  Gamepad();
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  /// A raw SDL axis value in -1..1 (triggers 0..1), or a button.
  void SetAxis(int sdlAxis, float value);
  void SetButton(int sdlButton, bool down);
  /// Lets every control go (unplugging, lost focus) and stops the motors.
  void ReleaseAll();
  void BeginFrame();
  void EndFixedStep(float step);
  int InstanceId() const { return instanceId_; }
  /// Called when a control goes over or under its press point.
  static void SetPressListener(void (*listener)(const Gamepad& pad, PadControl control, bool down));

 private:
  friend class Gamepads;
  void SetControl(PadControl control, float value);
  void UpdateStick(int stick);

  std::string name_ = "none";
  PadStyle style_ = PadStyle::Generic;
  bool connected_ = false;
  int instanceId_ = -1;
  std::array<InputControl, size_t(PadControl::Count)> controls_;
  std::array<float, 4> axes_{};  // leftX, leftY, rightX, rightY as SDL gives them (y down)
  std::array<Vec2, 2> sticks_{}, previousSticks_{};
  std::array<float, 2> motors_{};
  double motorsSentAt_ = -1;
  std::unique_ptr<Device> device_;
};

/// The pads' list, driven by SDL's device events.
class Gamepads {
 public:
  static void Added(int deviceIndex);
  static void Removed(int instanceId);
  static Gamepad* Find(int instanceId);
  static void MarkUsed(Gamepad& pad);
  static void BeginFrame();
  static void EndFixedStep(float step);
  static void ReleaseAll();
  /// Closes every pad (tests and shutdown).
  static void CloseAll();
};

}  // namespace stagor
