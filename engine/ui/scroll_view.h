#pragma once
// A scroll view: `content` (a direct child of `viewport`, which should carry a Mask) follows a dragging
// finger and, once let go, glides on and slows down. The content never leaves the viewport's edges; when
// it is smaller than the viewport it stays at the top left. Optional scroll bars show the position and
// move the content when dragged.
#include "engine/ui/slider.h"

namespace stagor::ui {

class ScrollView final : public Behaviour {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object when unset
  bool horizontal = false, vertical = true;
  bool inertia = true;
  /// The share of its speed the content keeps after a second of gliding.
  float decelerationRate = 0.135f;
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

  /// How far the content is scrolled, 0..1 per axis: x from the left, y from the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vec2& position);
  Vec2 Velocity() const { return velocity_; }
  /// Moves the content by canvas units (+y shows what is further down), within the edges.
  void ScrollBy(const Vec2& units);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDrag(const PointerEvent& event) override;

 private:
  RectTransform* View() const;
  /// The largest scroll per axis (canvas units) and the current one.
  Vec2 Range() const;
  Vec2 Scrolled() const;
  void ShowBars();
  Vec2 velocity_{0};  // canvas units a second
  bool dragging_ = false;
  bool updatingBars_ = false;
};

}  // namespace stagor::ui
