/*
 * Turns a drag on a track into a value, and a value into anchors. FractionAlong maps a screen
 * point to 0..1, a control's Set clamps and stores the result, and ShowValue hands it to
 * AnchorSpan, which places the fill or the handle. Code that writes a public field such as value
 * or direction directly moves nothing until the next ShowValue, which comes on enabling or after a
 * change through Set.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace stagor::ui {

namespace {
bool Vertical(SliderDirection direction) {
  return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}
}  // namespace

// Screen y grows downwards, so vertical tracks are measured from the bottom edge. With y 100,
// height 200 and a point at y 150, t is (300 - 150) / 200 = 0.75; TopToBottom turns that into
// 0.25.
float FractionAlong(const RectTransform& track, SliderDirection direction, const Vec2& screen) {
  Rect area = track.ScreenRect();
  float t = Vertical(direction) ? (area.y + area.height - screen.y) / std::max(1.0f, area.height)
                                : (screen.x - area.x) / std::max(1.0f, area.width);
  t = math::Clamp01(t);
  return Reversed(direction) ? 1 - t : t;
}

void AnchorSpan(RectTransform& part, SliderDirection direction, float from, float to, bool keepLength) {
  // Mirroring also swaps the ends, so that `from` stays the lower anchor: 0..0.3 becomes 0.7..1.
  if (Reversed(direction)) {
    float start = 1 - to;
    to = 1 - from;
    from = start;
  }
  int axis = Vertical(direction) ? 1 : 0;
  Vec2 low(0), high(1);
  low[axis] = from;
  high[axis] = to;
  part.SetAnchors(low, high);
  Vec2 size = part.sizeDelta, position = part.anchoredPosition;
  if (!keepLength) size[axis] = 0;
  position[axis] = 0;
  part.sizeDelta = size;
  part.anchoredPosition = position;
}

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

float Slider::NormalizedValue() const {
  // Equal ends would divide by zero. Ends in descending order work, as both differences change
  // sign.
  if (maxValue == minValue) return 0;
  return math::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Set(float newValue, bool notify) {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  // NaN would pass through the clamp and never compare equal below, so each call would count as a
  // change.
  if (!std::isfinite(newValue)) newValue = low;
  newValue = std::clamp(newValue, low, high);
  if (wholeNumbers) newValue = std::round(newValue);
  // Compared after rounding, so a drag that stays within one whole number raises nothing.
  if (newValue == value) return;
  value = newValue;
  ShowValue();
  if (!notify) return;
  valueChanged.Raise(value);
  onValueChanged.Invoke();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) AnchorSpan(*fill, direction, 0, t, false);
  if (RectTransform* handle = handleRect.Get()) AnchorSpan(*handle, direction, t, t, true);
}

// The first press and later moves are treated alike: the value goes straight to the pointer. With
// ends 0 and 10, a fraction of 0.25 sets 2.5.
void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable() || event.dragPhase == DragPhase::End) return;
  auto* track = GetComponent<RectTransform>();
  if (!track) return;
  Set(minValue + (maxValue - minValue) * FractionAlong(*track, direction, event.position));
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Extends<Selectable>()
      .Field("value", &Scrollbar::value)
      .Field("size", &Scrollbar::size)
      .Field("direction", &Scrollbar::direction)
      .Field("handleRect", &Scrollbar::handleRect);
}

void Scrollbar::Set(float newValue, bool notify) {
  newValue = std::isfinite(newValue) ? math::Clamp01(newValue) : 0.0f;
  if (newValue == value) return;
  value = newValue;
  ShowValue();
  if (notify) valueChanged.Raise(value);
}

// Keeps value but moves the handle, since its start depends on size; raises no event.
void Scrollbar::SetSize(float share) {
  size = math::Clamp01(share);
  ShowValue();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Scrollbar::ShowValue() {
  if (RectTransform* handle = handleRect.Get()) {
    // value covers only the travel the handle leaves free: size 0.2 and value 0.5 span 0.4..0.6,
    // and value 1 ends exactly at 1.
    float start = value * (1 - size);
    AnchorSpan(*handle, direction, start, start + size, false);
  }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!IsInteractable() || event.dragPhase == DragPhase::End) return;
  auto* track = GetComponent<RectTransform>();
  if (!track) return;
  float at = FractionAlong(*track, direction, event.position);
  float start = value * (1 - size);
  if (event.dragPhase == DragPhase::Begin) {
    // Taken on the handle it keeps its grip; on the track the handle jumps to centre on the finger.
    grab_ = at >= start && at <= start + size ? at - start : size * 0.5f;
  }
  // Inverts the formula in ShowValue. With size 0.2, a handle at 0.4 taken at 0.45 has grab_ 0.05;
  // dragged to 0.65 it gives 0.6 / 0.8 = 0.75. A full-length handle has no travel to divide by.
  if (size < 1) Set((at - grab_) / (1 - size));
}

}  // namespace stagor::ui
