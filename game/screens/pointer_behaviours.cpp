/*
 * Keeps one static switch for the gestures, shared by all UICompatibility instances, and ties it
 * to a toggle when the object has one.
 */
#include "game/screens/pointer_behaviours.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"

namespace stagor {

void UICompatibility::Describe(Type<UICompatibility>& type) {
  type.Extends<Behaviour>();
  type.Method("SetCompatibility", &UICompatibility::SetCompatibility);
}

void UICompatibility::SetCompatibility(bool value) { enabled_ = value; }

bool UICompatibility::Ignores(int fingerId) { return !enabled_ && Input::IsPointerOverUi(fingerId); }

void UICompatibility::OnEnable() {
  // A toggle's value arrives with its change, which a bound event cannot carry.
  if (auto* toggle = GetComponent<ui::Toggle>()) {
    // OnEnable can run many times, so the old connection is dropped first; otherwise connections
    // would pile up.
    toggle->valueChanged.DisconnectAll(this);
    toggle->valueChanged.Connect(this, [this](bool on) { SetCompatibility(on); });
    // The static value may have been set through another object, so the toggle is brought in line
    // with it.
    toggle->Set(enabled_, false);
  }
}

void UIPointerAnimation::Describe(Type<UIPointerAnimation>& type) { type.Extends<Behaviour>(); }

}  // namespace stagor
