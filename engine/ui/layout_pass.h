#pragma once
// Computes the rectangles of a canvas' subtree: anchors against the parent's rectangle, then what
// layout groups arrange. Kept apart from drawing so that pointer events can lay out without drawing.
#include "engine/ui/rect_transform.h"

namespace stagor::ui {

class LayoutPass {
 public:
  /// Places a root rectangle (canvas units, relative to its pivot) with its screen map, then lays out
  /// every active descendant.
  static void LayOutRoot(RectTransform& root, const Rect& local, const ScreenMap& map);
  /// Lays out the active descendants of an object whose own rectangle is already placed.
  static void LayOutChildren(RectTransform& parent);
  /// Places one child against its parent's rectangle.
  static void Place(RectTransform& child, const RectTransform& parent);
};

}  // namespace stagor::ui
