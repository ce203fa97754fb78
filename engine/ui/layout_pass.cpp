/*
 * Walks a canvas subtree from the root down, deriving the rectangle and screen map of each active
 * RectTransform from its parent's, which therefore has to be placed first.
 */
#include "engine/ui/layout_pass.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"

namespace stagor::ui {

void LayoutPass::LayOutRoot(RectTransform& root, const Rect& local, const ScreenMap& map) {
  root.rect_ = local;
  root.map_ = map;
  LayOutChildren(root);
}

void LayoutPass::Place(RectTransform& child, const RectTransform& parent) {
  const Rect& area = parent.rect_;
  Vec2 low = area.Min() + area.Size() * child.anchorMin;
  Vec2 high = area.Min() + area.Size() * child.anchorMax;
  // In a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give 180; when both anchors coincide,
  // sizeDelta is the whole size. Negative results become 0.
  Vec2 size = glm::max(high - low + child.sizeDelta, Vec2(0));
  Vec2 pivotAt = low + (high - low) * child.pivot + child.anchoredPosition;
  child.rect_ = {-child.pivot.x * size.x, -child.pivot.y * size.y, size.x, size.y};
  Vec3 scale = child.GetTransform().LocalScale();
  child.map_.offset = parent.map_.ToScreen(pivotAt);
  child.map_.scale = parent.map_.scale * Vec2(scale.x, scale.y);
}

void LayoutPass::LayOutChildren(RectTransform& parent) {
  SceneObject& owner = parent.Owner();
  // Arrange writes the children's anchors and sizes, so it has to run before Place reads them
  // below.
  if (auto* group = owner.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(parent);
  for (Transform* child : owner.GetTransform().Children()) {
    SceneObject& object = child->Owner();
    if (!object.ActiveSelf()) continue;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    Place(*rect, parent);
    LayOutChildren(*rect);
  }
}

}  // namespace stagor::ui
