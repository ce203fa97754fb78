#pragma once
// The legacy key numbering that older scene data and cheat sequences store keys by (Backspace 8, Space 32,
// "a" 97, Right Shift 303, the mouse buttons from 323 ...), mapped to the engine's key and mouse names.
#include <string>
#include <vector>

namespace stagor {

class LegacyKeys {
 public:
  /// Every code the numbering knows, rising.
  static const std::vector<int>& All();
  /// The engine's name of a code ("Right Shift", "mouse left"), or empty for a code it does not know.
  static std::string Name(int code);
  /// The code of an engine key name, or -1.
  static int Code(const std::string& name);
  /// Whether the key or mouse button of a code went down, is held or came up this frame.
  static bool Down(int code);
  static bool Held(int code);
  static bool Up(int code);
};

}  // namespace stagor
