/*
 * Turns local rectangles into screen ones and changes a rectangle's size or position by working
 * back from the last layout to the anchored fields.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/scene_object.h"

namespace stagor::ui {

Rect ScreenMap::ToScreen(const Rect& local) const {
  // With a negative y scale the corners swap vertically, hence the min and max below. With the
  // default map, (0, 0) and (10, 20) become (0, 0) and (10, -20), so the top left is (0, -20).
  Vec2 a = ToScreen(local.Min()), b = ToScreen(local.Max());
  return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

void RectTransform::Stretch() {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  anchoredPosition = Vec2(0);
  sizeDelta = Vec2(0);
}

void RectTransform::SetSize(int axis, float size) {
  // The anchors span this share of the parent now; sizeDelta makes up the rest.
  float span = rect_.Size()[axis] - sizeDelta[axis];
  // A 300 wide rectangle with a sizeDelta of 100 has a span of 200, so a size of 250 stores 50.
  sizeDelta[axis] = size - span;
  // rect_ is updated too, so the new size can be read before the next layout.
  rect_.x = -pivot.x * (axis == 0 ? size : rect_.width);
  rect_.y = -pivot.y * (axis == 1 ? size : rect_.height);
  if (axis == 0)
    rect_.width = size;
  else
    rect_.height = size;
}

void PlaceAtScreenPoint(RectTransform& rect, const Vec2& screen) {
  Transform* parentTransform = rect.GetTransform().Parent();
  auto* parent = parentTransform ? parentTransform->Owner().GetComponent<RectTransform>() : nullptr;
  if (!parent) return;
  Rect area = parent->LocalRect();
  Vec2 low = area.Min() + area.Size() * rect.anchorMin, high = area.Min() + area.Size() * rect.anchorMax;
  // The anchored position is the pivot's offset from its place between the anchors, so that place
  // is subtracted from the target.
  rect.anchoredPosition = parent->Map().ToLocal(screen) - (low + (high - low) * rect.pivot);
}

}  // namespace stagor::ui
