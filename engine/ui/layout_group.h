#pragma once
// Layout groups place their active children in a column or a row, in sibling order, inside the
// padding, with `spacing` between them (canvas units). A child's length along the axis is its
// LayoutElement's preferred length, else its Text's preferred size, else its current size; flexible
// children share what is left. Across the axis a child keeps its size or, with `controlChildSize`,
// fills the group. With `fitContent` the group's own length grows or shrinks to hold its children
// (a scroll view's content).
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace stagor::ui {

/// Tells a layout group how to size this object; -1 leaves a length to the object.
class LayoutElement final : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);

  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = 0, flexibleHeight = 0;  // shares of the space left over
  bool ignoreLayout = false;
};

class LayoutGroup : public Component {
 public:
  static void Describe(Type<LayoutGroup>& type);

  Vec4 padding{0};  // left, right, top, bottom
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool controlChildSize = true;  // across the axis, children fill the group
  bool fitContent = false;

  /// Sets the children's anchors and sizes inside `self`, whose rectangle is placed.
  void Arrange(RectTransform& self);

 protected:
  explicit LayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0 a row, 1 a column
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
  static void Describe(Type<VerticalLayoutGroup>& type) { type.Extends<LayoutGroup>(); }
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
  static void Describe(Type<HorizontalLayoutGroup>& type) { type.Extends<LayoutGroup>(); }
};

}  // namespace stagor::ui
