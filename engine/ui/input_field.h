#pragma once
// A one-line text field. A click gives it the focus: typed text goes in at the caret, which blinks,
// and Return (or a touch elsewhere) ends the edit. `textComponent` shows the text, `placeholder` shows
// while it is empty. Malformed UTF-8 never gets in, and the length limit counts characters.
#include <string>

#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_entry.h"

namespace stagor::ui {

class InputField final : public Selectable {
 public:
  static void Describe(Type<InputField>& type);

  std::string text;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // characters; 0 for no limit
  Color caretColor{1};
  EventList onValueChanged, onEndEdit;
  Signal<const std::string&> valueChanged, endEdit;

  void SetText(const std::string& value);
  bool IsFocused() const { return focused_; }
  void Focus();
  /// Ends the edit; raises the end events.
  void Unfocus();
  size_t CaretIndex() const { return caret_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Apply(const TextEdit& edit);
  void Show();
  void PlaceCaret();
  bool focused_ = false;
  size_t caret_ = 0;  // in characters
  float blink_ = 0;
  uint64_t pressesSeen_ = 0;
  Ref<SceneObject> caretObject_;
};

}  // namespace stagor::ui
