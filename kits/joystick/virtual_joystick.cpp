/*
 * Turns one finger's drag into a stick value and moves the knob and ring to match. OnDrag claims a
 * finger at Begin, ignores the others, and ends in Release, which OnDisable also calls. Value
 * changes go through SetValue, which raises the signal. While no finger is held, OnFrame may move
 * the knob alone.
 */
#include "kits/joystick/virtual_joystick.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace stagor {

void VirtualJoystick::Describe(Type<VirtualJoystick>& type) {
  type.Field("background", &VirtualJoystick::background)
      .Field("handle", &VirtualJoystick::handle)
      .Field("radius", &VirtualJoystick::radius)
      .Field("deadZone", &VirtualJoystick::deadZone)
      .Field("floating", &VirtualJoystick::floating)
      .Field("echoX", &VirtualJoystick::echoX)
      .Field("echoY", &VirtualJoystick::echoY);
}

void VirtualJoystick::OnEnable() {
  if (ui::RectTransform* ring = background.Get()) restPosition_ = ring->anchoredPosition;
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::OnFrame() {
  if (finger_ >= 0 || echoX.empty() || echoY.empty()) return;
  ui::RectTransform* knob = handle.Get();
  if (!knob) return;
  Vec2 shown(Input::GetAxis(echoX), Input::GetAxis(echoY));
  // Limits diagonals to the circle: (1, 1) becomes about (0.71, 0.71).
  if (float length = glm::length(shown); length > 1) shown /= length;
  knob->anchoredPosition = shown * radius;
}

void VirtualJoystick::SetValue(const Vec2& value) {
  if (value == value_) return;
  // Stored before the signal, so a handler that reads Value() sees the new one.
  value_ = value;
  moved.Raise(value_);
}

void VirtualJoystick::Release() {
  // Cleared before SetValue, so handlers of the final zero already find Held() false.
  finger_ = -1;
  if (ui::RectTransform* knob = handle.Get()) knob->anchoredPosition = Vec2(0);
  if (ui::RectTransform* ring = background.Get()) ring->anchoredPosition = restPosition_;
  SetValue(Vec2(0));
}

void VirtualJoystick::OnDrag(const PointerEvent& event) {
  if (event.dragPhase == DragPhase::Begin) {
    if (finger_ >= 0) return;
    finger_ = event.finger;
    ui::RectTransform* ring = background.Get();
    if (floating && ring) ui::PlaceAtScreenPoint(*ring, event.position);
    // A floating stick is centred on the touch and starts at zero; a fixed one measures from its
    // ring, so the first touch can already give a value.
    centre_ = floating || !ring ? event.position : ring->ScreenRect().Center();
  }
  if (event.finger != finger_) return;
  if (event.dragPhase == DragPhase::End) {
    Release();
    return;
  }
  auto* area = GetComponent<ui::RectTransform>();
  float scale = area && area->PixelScale() > 0 ? area->PixelScale() : 1.0f;
  // Canvas units, y up.
  Vec2 offset = Vec2(event.position.x - centre_.x, centre_.y - event.position.y) / scale;
  float length = glm::length(offset);
  float reach = std::max(radius, 1e-3f);
  if (length > reach) offset *= reach / length;
  if (ui::RectTransform* knob = handle.Get()) knob->anchoredPosition = offset;
  float share = std::min(length / reach, 1.0f);
  float dead = math::Clamp01(deadZone);
  if (share <= dead || length <= 0) {
    SetValue(Vec2(0));
    return;
  }
  // Rescales what lies beyond the dead zone to 0..1, so the value does not jump at its edge:
  // radius 80, dead zone 0.1 and a drag of 44 give (0.55 - 0.1) / 0.9 = 0.5.
  float strength = dead < 1 ? (share - dead) / (1 - dead) : 0.0f;
  SetValue(offset / std::max(glm::length(offset), 1e-6f) * strength);
}

}  // namespace stagor
