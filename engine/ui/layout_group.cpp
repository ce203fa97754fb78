#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"

namespace stagor::ui {

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("controlChildSize", &LayoutGroup::controlChildSize)
      .Field("fitContent", &LayoutGroup::fitContent);
}

namespace {
struct Item {
  RectTransform* rect;
  float length, flexible, across;
};

// Preferred length along `axis` (0 width, 1 height) of a child.
float PreferredLength(RectTransform& rect, int axis, float acrossSpace) {
  if (auto* element = rect.GetComponent<LayoutElement>(); element && element->Enabled()) {
    float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
    if (preferred >= 0) return preferred;
  }
  if (auto* text = rect.GetComponent<Text>(); text && text->Enabled())
    return text->PreferredSize(axis == 1 ? acrossSpace : INFINITY)[axis];
  // Authored as a fixed size (or already placed by the group), the size is sizeDelta; stretched, it is
  // what the anchors made of it.
  return rect.anchorMin[axis] == rect.anchorMax[axis] ? rect.sizeDelta[axis] : rect.Size()[axis];
}
}  // namespace

void LayoutGroup::Arrange(RectTransform& self) {
  int across = 1 - axis_;
  // Padding along each axis: x has left and right, y has top and bottom.
  Vec2 lead(padding.x, padding.z), trail(padding.y, padding.w);
  std::vector<Item> items;
  for (Transform* child : Owner().GetTransform().Children()) {
    if (!child->Owner().ActiveSelf()) continue;
    auto* rect = child->Owner().GetComponent<RectTransform>();
    if (!rect) continue;
    auto* element = rect->GetComponent<LayoutElement>();
    if (element && element->Enabled() && element->ignoreLayout) continue;
    float acrossSpace = self.Size()[across] - lead[across] - trail[across];
    float flexible =
        element && element->Enabled() ? (axis_ == 0 ? element->flexibleWidth : element->flexibleHeight) : 0;
    items.push_back({rect, PreferredLength(*rect, axis_, acrossSpace), flexible,
                     controlChildSize ? acrossSpace : PreferredLength(*rect, across, acrossSpace)});
  }
  float total = lead[axis_] + trail[axis_];
  float flexibleSum = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    total += items[i].length + (i ? spacing : 0);
    flexibleSum += items[i].flexible;
  }
  if (fitContent) self.SetSize(axis_, total);
  float spare = std::max(0.0f, self.Size()[axis_] - total);

  // Alignment as fractions: 0 left or top, 1 right or bottom.
  int anchor = int(childAlignment);
  Vec2 align(float(anchor % 3) * 0.5f, float(anchor / 3) * 0.5f);
  float start = lead[axis_] + (flexibleSum > 0 ? 0 : spare * align[axis_]);
  for (Item& item : items) {
    if (flexibleSum > 0) item.length += spare * item.flexible / flexibleSum;
    RectTransform& rect = *item.rect;
    // Offsets from the group's top left, y down, turned into anchors at the top left corner.
    Vec2 at, size;
    at[axis_] = start;
    size[axis_] = item.length;
    float acrossSpace = self.Size()[across] - lead[across] - trail[across];
    at[across] = lead[across] + (acrossSpace - item.across) * align[across];
    size[across] = item.across;
    rect.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    rect.sizeDelta = size;
    rect.anchoredPosition = Vec2(at.x + rect.pivot.x * size.x, -(at.y + (1 - rect.pivot.y) * size.y));
    start += item.length + spacing;
  }
}

}  // namespace stagor::ui
