#pragma once
// Controls set by dragging along an axis: the slider (a value between two ends, with a fill and a
// handle) and the scroll bar (a position 0..1 with a handle whose length is the visible share).
#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace stagor::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<SliderDirection> kSliderDirectionNames[] = {
    {SliderDirection::LeftToRight, "LeftToRight"},
    {SliderDirection::RightToLeft, "RightToLeft"},
    {SliderDirection::BottomToTop, "BottomToTop"},
    {SliderDirection::TopToBottom, "TopToBottom"}};
static_assert(EnumRowsDense(kSliderDirectionNames));

/// Where a screen point falls along a rectangle in a direction, 0..1.
float FractionAlong(const RectTransform& track, SliderDirection direction, const Vec2& screen);
/// Anchors a part to span `from`..`to` (fractions) of its parent along the direction, centred on the
/// span; with `keepLength` its own length along the direction is added (a handle), else it is the span.
void AnchorSpan(RectTransform& part, SliderDirection direction, float from, float to, bool keepLength);

class Slider final : public Selectable {
 public:
  static void Describe(Type<Slider>& type);

  float minValue = 0, maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect, handleRect;
  EventList onValueChanged;
  Signal<float> valueChanged;

  /// Clamps (and rounds, for whole numbers); raises the change events when it changes and `notify`.
  void Set(float newValue, bool notify = true);
  void SetValue(float newValue) { Set(newValue); }
  float NormalizedValue() const;

  void OnEnable() override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();
};

class Scrollbar final : public Selectable {
 public:
  static void Describe(Type<Scrollbar>& type);

  float value = 0;    // 0 at the start of the direction
  float size = 0.2f;  // the handle's share of the track
  SliderDirection direction = SliderDirection::TopToBottom;
  Ref<RectTransform> handleRect;
  Signal<float> valueChanged;

  void Set(float newValue, bool notify = true);
  void SetSize(float share);

  void OnEnable() override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();
  float grab_ = 0;  // where along the handle the finger took it, as a fraction of the track
};

}  // namespace stagor::ui
