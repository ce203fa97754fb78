/*
 * Keeps a chosen index in step with a caption and builds the open list out of ordinary scene
 * objects under the outermost canvas. Show creates a blocker over the whole canvas first, then the
 * list panel with an item and label per option. The blocker and the items carry DropdownItem parts
 * that point back to the control; a click on one sets its option, if it has one, and closes the
 * list. The reference to the list decides whether the control counts as open.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace stagor::ui {

namespace {
constexpr float kListPadding = 6;  // canvas units around the items
constexpr float kTextInset = 20;   // from an item's left edge

RectTransform& AddRect(SceneObject& object) {
  auto* rect = object.GetComponent<RectTransform>();
  return rect ? *rect : *object.AddComponent<RectTransform>();
}

// The root canvas' rectangle object, above which the list is drawn.
RectTransform* RootCanvasRect(const SceneObject& object) {
  RectTransform* found = nullptr;
  // The walk does not stop at the first canvas: a later find replaces the earlier one, so the
  // outermost wins.
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent())
    if (at->Owner().GetComponent<Canvas>()) found = at->Owner().GetComponent<RectTransform>();
  return found;
}
}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Extends<Selectable>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("captionText", &Dropdown::captionText)
      .Field("itemHeight", &Dropdown::itemHeight)
      .Field("fontSize", &Dropdown::fontSize)
      .Field("listColor", &Dropdown::listColor)
      .Field("itemTextColor", &Dropdown::itemTextColor)
      .Field("selectedColor", &Dropdown::selectedColor)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValue", &Dropdown::SetValue)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs under the root canvas, not under this object, so it has to be removed here.
  Hide();
}

void Dropdown::ShowCaption() {
  if (Text* caption = captionText.Get())
    caption->SetText(value >= 0 && value < int(options.size()) ? options[size_t(value)] : std::string());
}

void Dropdown::Set(int index, bool notify) {
  index = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
  // The caption is refreshed even when the index stands, since the options may have changed under
  // it; no event is raised.
  if (index == value) {
    ShowCaption();
    return;
  }
  value = index;
  ShowCaption();
  if (!notify) return;
  valueChanged.Raise(value);
  onValueChanged.Invoke();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (IsShown())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (IsShown() || options.empty()) return;
  RectTransform* root = RootCanvasRect(Owner());
  auto* self = GetComponent<RectTransform>();
  if (!root || !self) return;

  // The blocker covers the canvas so that a touch outside closes the list.
  SceneObject& blocker = World::CreateObject("Dropdown Blocker", &root->GetTransform());
  AddRect(blocker).Stretch();
  auto* shade = blocker.AddComponent<Image>();
  shade->color = Color(0, 0, 0, 0.01f);
  // Its index stays at -1, so a click on it closes the list without choosing.
  auto* blockerPart = blocker.AddComponent<DropdownItem>();
  blockerPart->owner = this;
  blocker_ = &blocker;

  // The list hangs below the control, or rises above it when the canvas has no room below.
  Rect mine = self->ScreenRect();
  const ScreenMap& map = root->Map();
  // Screen y runs down, so the control's bottom edge is y plus height. Subtracting the canvas
  // minimum turns both points into offsets from its lower left corner, where the list is anchored.
  Vec2 bottomLeft = map.ToLocal({mine.x, mine.y + mine.height}) - root->LocalRect().Min();
  Vec2 topLeft = map.ToLocal({mine.x, mine.y}) - root->LocalRect().Min();
  float width = mine.width / std::max(1e-4f, root->PixelScale());
  float height = float(options.size()) * itemHeight + 2 * kListPadding;
  // Below is also the fallback when neither side fits. Five options of 56 units make a height of
  // 292: on a canvas 720 high, a control spanning 200 to 256 opens upwards, as 200 - 292 is
  // negative and 256 + 292 fits.
  bool below = bottomLeft.y - height >= 0 || topLeft.y + height > root->Size().y;

  SceneObject& list = World::CreateObject("Dropdown List", &root->GetTransform());
  RectTransform& listRect = AddRect(list);
  listRect.SetAnchors(Vec2(0), Vec2(0));
  listRect.pivot = below ? Vec2(0, 1) : Vec2(0, 0);
  listRect.anchoredPosition = below ? bottomLeft : topLeft;
  listRect.sizeDelta = Vec2(width, height);
  auto* panel = list.AddComponent<Image>();
  panel->color = listColor;
  panel->cornerRadius = std::min(16.0f, itemHeight * 0.3f);
  list_ = &list;

  for (size_t i = 0; i < options.size(); ++i) {
    SceneObject& item = World::CreateObject(options[i], &list.GetTransform());
    RectTransform& itemRect = AddRect(item);
    itemRect.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    itemRect.pivot = Vec2(0.5f, 1);
    // Items hang from the list's top edge: at height 56, item 2 sits at -6 - 112 = -118.
    itemRect.anchoredPosition = Vec2(0, -kListPadding - float(i) * itemHeight);
    // The anchors span the list's width, so the negative width leaves the padding free on both
    // sides.
    itemRect.sizeDelta = Vec2(-2 * kListPadding, itemHeight);
    auto* back = item.AddComponent<Image>();
    back->color = int(i) == value ? selectedColor : Color(1, 1, 1, 0);
    back->cornerRadius = std::min(12.0f, itemHeight * 0.25f);
    auto* part = item.AddComponent<DropdownItem>();
    part->owner = this;
    part->index = int(i);

    SceneObject& label = World::CreateObject("Label", &item.GetTransform());
    RectTransform& labelRect = AddRect(label);
    labelRect.Stretch();
    labelRect.sizeDelta = Vec2(-2 * kTextInset, 0);
    auto* text = label.AddComponent<Text>();
    text->text = options[i];
    text->fontSize = fontSize;
    text->color = itemTextColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
  }
}

void Dropdown::Hide() {
  if (SceneObject* list = list_.Get()) World::Destroy(list);
  if (SceneObject* blocker = blocker_.Get()) World::Destroy(blocker);
  // Cleared right away so that IsShown turns false and Show can build a new list.
  list_ = nullptr;
  blocker_ = nullptr;
}

std::vector<SceneObject*> Dropdown::Items() const {
  std::vector<SceneObject*> items;
  if (SceneObject* list = list_.Get())
    for (Transform* child : list->GetTransform().Children()) items.push_back(&child->Owner());
  return items;
}

void DropdownItem::OnPointerClick(const PointerEvent&) {
  Dropdown* dropdown = owner.Get();
  if (!dropdown) return;
  if (index >= 0) dropdown->Set(index);
  // Comes last because it destroys the list and the blocker, one of which holds this part.
  dropdown->Hide();
}

}  // namespace stagor::ui
