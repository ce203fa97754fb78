/*
 * Edits one line of text while the field has the focus. OnFrame drives it: it ends the edit on a
 * press elsewhere, feeds the queued edits through Apply and then places the caret. Apply works on
 * decoded characters and passes the result to SetText, which enforces the limit, refreshes the
 * shown text and raises the change events. Focus and Unfocus bracket the text entry, so whatever
 * ends an edit has to go through Unfocus.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

namespace stagor::ui {

namespace {
constexpr float kBlinkSeconds = 0.53f;  // half a caret blink
constexpr float kCaretWidth = 2;        // canvas units
}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Extends<Selectable>()
      .Field("text", &InputField::text)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("caretColor", &InputField::caretColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("SetText", &InputField::SetText)
      .Method("Focus", &InputField::Focus)
      .Method("Unfocus", &InputField::Unfocus);
}

void InputField::SetText(const std::string& value) {
  std::u32string chars = DecodeUtf8(value);
  if (characterLimit > 0 && chars.size() > size_t(characterLimit)) chars.resize(size_t(characterLimit));
  std::string clean = EncodeUtf8(chars);
  caret_ = std::min(caret_, chars.size());
  // Equal text raises no event, which lets Apply come through here for mere caret moves. It also
  // stops a handler that sets the same text again from recursing.
  if (clean == text) {
    Show();
    return;
  }
  text = std::move(clean);
  Show();
  valueChanged.Raise(text);
  onValueChanged.Invoke();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The described field can be filled without SetText, so malformed bytes are dealt with here; no
  // event is raised and the character limit is not applied.
  text = SanitizeUtf8(text);
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) Unfocus();
}

void InputField::Focus() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = DecodeUtf8(text).size();
  blink_ = 0;
  // Earlier presses count as seen; otherwise a focus given by code could end on the next frame
  // because of an older press elsewhere.
  pressesSeen_ = UiSystem::Get().PressCount();
  TextEntry::Begin();
  Show();
}

void InputField::Unfocus() {
  if (!focused_) return;
  // Cleared before the events, so a handler that calls Unfocus again returns at once, and Show can
  // bring back the placeholder.
  focused_ = false;
  TextEntry::End();
  if (SceneObject* caret = caretObject_.Get()) caret->SetActive(false);
  Show();
  endEdit.Raise(text);
  onEndEdit.Invoke();
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::Apply(const TextEdit& edit) {
  std::u32string chars = DecodeUtf8(text);
  caret_ = std::min(caret_, chars.size());
  switch (edit.kind) {
    case TextEdit::Insert: {
      std::u32string typed = DecodeUtf8(edit.text);
      std::erase_if(typed, [](char32_t c) { return c < 0x20 || c == 0x7F; });  // one line
      // Takes only as much typed text as still fits. With limit 5 and the caret before "abcd",
      // typing "xy" gives "xabcd"; leaving the cut to SetText would give "xyabc" and lose the d.
      if (characterLimit > 0)
        typed.resize(std::min(typed.size(), size_t(std::max(0, characterLimit - int(chars.size())))));
      chars.insert(caret_, typed);
      caret_ += typed.size();
      break;
    }
    case TextEdit::Backspace:
      if (caret_ > 0) chars.erase(--caret_, 1);
      break;
    case TextEdit::Delete:
      if (caret_ < chars.size()) chars.erase(caret_, 1);
      break;
    case TextEdit::Left:
      caret_ = caret_ > 0 ? caret_ - 1 : 0;
      break;
    case TextEdit::Right:
      caret_ = std::min(chars.size(), caret_ + 1);
      break;
    case TextEdit::Home:
      caret_ = 0;
      break;
    case TextEdit::End:
      caret_ = chars.size();
      break;
    // Both keep the text as edited; Cancel doesn't bring back the old one.
    case TextEdit::Submit:
    case TextEdit::Cancel:
      Unfocus();
      return;
  }
  blink_ = 0;
  SetText(EncodeUtf8(chars));
}

void InputField::OnFrame() {
  Selectable::OnFrame();
  if (!focused_) return;
  // A finger going down anywhere but on this field ends the edit.
  UiSystem& ui = UiSystem::Get();
  if (ui.PressCount() != pressesSeen_) {
    pressesSeen_ = ui.PressCount();
    SceneObject* hit = ui.LastPressHit();
    if (!hit || !hit->GetTransform().IsChildOf(GetTransform())) {
      Unfocus();
      return;
    }
  }
  for (const TextEdit& edit : TextEntry::Take()) {
    Apply(edit);
    // Submit, or a handler that calls Unfocus, drops the rest of this batch.
    if (!focused_) return;
  }
  blink_ += Time::RealDelta();
  PlaceCaret();
}

void InputField::Show() {
  if (Text* shown = textComponent.Get()) {
    // What a player types is shown as typed, never read as style tags.
    shown->richText = false;
    shown->SetText(text);
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text.empty() && !focused_);
}

void InputField::PlaceCaret() {
  Text* shown = textComponent.Get();
  if (!shown) return;
  SceneObject* caret = caretObject_.Get();
  if (!caret) {
    caret = &World::CreateObject("Caret", &shown->GetTransform());
    auto* rect = caret->AddComponent<RectTransform>();
    rect->SetAnchors(Vec2(0, 1), Vec2(0, 1));
    rect->pivot = Vec2(0, 1);
    auto* image = caret->AddComponent<Image>();
    image->raycastTarget = false;
    caretObject_ = caret;
  }
  // Shown for the first 0.53 of each 1.06 seconds: hidden at 0.6, back at 1.1. Focus and edits
  // restart the clock, so the caret starts out visible after them.
  caret->SetActive(std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds);
  caret->GetComponent<Image>()->color = caretColor;
  const TextLayout& layout = shown->Layout();
  auto* textRect = shown->GetComponent<RectTransform>();
  float scale = textRect && textRect->PixelScale() > 0 ? textRect->PixelScale() : 1.0f;
  // The layout counts characters of the shown text, which has no tags when the field's text has none.
  Vec3 at = layout.Caret(caret_);
  auto* rect = caret->GetComponent<RectTransform>();
  rect->anchoredPosition = Vec2(at.x / scale, -at.y / scale);
  rect->sizeDelta = Vec2(kCaretWidth, std::max(at.z / scale, shown->fontSize));
}

}  // namespace stagor::ui
