#pragma once
// The anchored rectangle of a UI object, kept beside its Transform. Canvas units, y up: the anchors are
// fractions of the parent's rectangle ((0, 0) its lower left, (1, 1) its upper right), the pivot a
// fraction of this one, and the anchored position the pivot's offset from the anchor point. Where the
// anchors are apart the rectangle stretches with the parent and `sizeDelta` is added to that span.
// The Transform's local scale (x, y) scales the rectangle and its children about the pivot.
//
// The UI lays everything out once a frame before drawing and before each pointer event; the computed
// rectangles read below are from that pass (Ui::UpdateLayout() forces one).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace stagor::ui {

/// Local canvas coordinates (y up) to screen pixels (y down): screen = offset + scale * local.
struct ScreenMap {
  Vec2 offset{0};
  Vec2 scale{1, -1};

  Vec2 ToScreen(const Vec2& local) const { return offset + scale * local; }
  Vec2 ToLocal(const Vec2& screen) const { return (screen - offset) / scale; }
  /// The screen rectangle (top left origin) of a local one.
  Rect ToScreen(const Rect& local) const;
};

class RectTransform final : public Component {
 public:
  static void Describe(Type<RectTransform>& type);

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{100};

  /// The rectangle in its own canvas units, relative to the pivot.
  Rect LocalRect() const { return rect_; }
  Vec2 Size() const { return rect_.Size(); }
  /// On the screen, in pixels (top left origin).
  Rect ScreenRect() const { return map_.ToScreen(rect_); }
  const ScreenMap& Map() const { return map_; }
  /// Screen pixels per canvas unit of this rectangle (horizontal).
  float PixelScale() const { return std::abs(map_.scale.x); }
  bool ContainsScreenPoint(const Vec2& point) const { return ScreenRect().Contains(point); }

  void SetAnchors(const Vec2& min, const Vec2& max) {
    anchorMin = min;
    anchorMax = max;
  }
  /// Stretches to fill the parent, inset by nothing.
  void Stretch();
  /// Sets the size along an axis (0 x, 1 y) whatever the anchors.
  void SetSize(int axis, float size);

 private:
  friend class LayoutPass;
  Rect rect_{-50, -50, 100, 100};
  ScreenMap map_;
};

/// Moves a rectangle (through its anchored position) so that its pivot lands on a screen point, as its
/// parent was last laid out. Does nothing without a parent rectangle.
void PlaceAtScreenPoint(RectTransform& rect, const Vec2& screen);

}  // namespace stagor::ui
