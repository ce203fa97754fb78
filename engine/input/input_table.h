#pragma once
// The input table (content/data/input.json): named buttons, named axes, the fingers that keys and pad
// buttons make on named on-screen controls, and the right stick's dragging finger. docs/input.md
// describes the format.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"

namespace stagor {

/// Where an on-off signal comes from: a key (SDL key code), a mouse button (0 left, 1 right, 2 middle)
/// or a control of any pad.
struct InputSource {
  enum Kind { Key, Mouse, Pad } kind = Key;
  int code = 0;  // key code, mouse button or PadControl
  bool operator==(const InputSource&) const = default;
};

struct ButtonEntry {
  std::string name;
  std::vector<InputSource> sources;
};

enum class AxisInput { Keys, LeftStickX, LeftStickY, RightStickX, RightStickY, MouseX, MouseY, MouseWheel };

struct AxisEntry {
  std::string name;
  std::vector<InputSource> negative, positive;  // keys and buttons that push it to -1 or +1
  AxisInput device = AxisInput::Keys;           // a stick or the mouse besides the keys
  float sensitivity = 3;  // keys: units a second toward the target; mouse: per pixel (or wheel step)
  float gravity = 3;      // keys: units a second back to rest once let go
  bool snap = true;       // keys: pressing the other way starts from zero
  bool invert = false;
};

/// A finger made while any of its sources is held, on the centre of the first of its controls that is
/// on screen.
struct FingerEntry {
  std::string name;
  std::vector<std::string> controls;  // UI paths, matched at their end
  std::vector<InputSource> sources;
};

/// The right stick's finger: it goes down at `start` (fractions of the window) when the stick leaves
/// rest, moves at `speed` pixels a second at full tilt and lifts when the stick rests again.
struct StickFingerEntry {
  bool enabled = true;
  Vec2 start{0.7f, 0.45f};
  float speed = 900;
  float rest = 0.05f;  // tilt below which the stick counts as at rest
};

struct InputTable {
  std::vector<ButtonEntry> buttons;
  std::vector<AxisEntry> axes;
  std::vector<FingerEntry> fingers;
  StickFingerEntry stickFinger;

  /// Throws ContentError naming the file and the entry.
  static InputTable Parse(const std::string& text, const std::string& file);
  const ButtonEntry* FindButton(const std::string& name) const;
  const AxisEntry* FindAxis(const std::string& name) const;
};

/// An SDL key name ("W", "Space", "Left Shift"); 0 when SDL knows no such key.
int KeyCodeFromName(const std::string& name);

}  // namespace stagor
