#pragma once
// Typing into the UI: while a field has the focus, the window's text and editing keys are queued here
// for it. The system's text input (and an on-screen keyboard where there is one) is on only then.
#include <string>
#include <vector>

namespace stagor::ui {

struct TextEdit {
  enum Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };
  Kind kind = Insert;
  std::string text;  // UTF-8, for Insert
};

class TextEntry {
 public:
  /// Listens to the window's events (at start-up, when there is a window).
  static void Install();
  static void Begin();
  static void End();
  static bool Active() { return active_; }
  /// Adds an edit as if it had been typed (the window's events and tests).
  static void Push(TextEdit edit);
  /// The edits since the last call.
  static std::vector<TextEdit> Take();

 private:
  static inline bool active_ = false;
  static inline std::vector<TextEdit> queue_;
};

}  // namespace stagor::ui
