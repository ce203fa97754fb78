/*
 * Moves a row of tabs from two inputs that meet in one place: a pointer click and a stick press
 * both go through the tab's click handling, and the listener added in OnStart then calls Selected,
 * which recolours the tabs and switches the panels. The three vectors are parallel and share
 * currentIndex, but labels and panels may be fewer than the tabs.
 */
#include "game/screens/menu_bar.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/controls/input_utility.h"

namespace stagor {

void MenuBar::Describe(Type<MenuBar>& type) {
  type.Extends<UpdateFromEx>();
  type.Field("color_Normal", &MenuBar::color_Normal)
      .Field("color_Selected", &MenuBar::color_Selected)
      .Field("Buttons", &MenuBar::Buttons)
      .Field("ButtonsChildren", &MenuBar::ButtonsChildren)
      .Field("Panels", &MenuBar::Panels)
      .Field("currentIndex", &MenuBar::currentIndex)
      .Method("Change", &MenuBar::Change);
}

void MenuBar::OnStart() {
  // Each tab's click chooses its own image; a bound event cannot carry the image, so the bar listens.
  for (const Ref<ui::Image>& tab : Buttons) {
    if (!Alive(tab)) continue;
    if (auto* button = tab->Owner().GetComponent<ui::Button>()) {
      Ref<ui::Image> image = tab;
      button->onClick.AddListener(this, [this, image] { Selected(image.Get()); });
    }
  }
  // Brings colours, panels and currentIndex into agreement before the first input, whatever state
  // the scene left them in.
  if (!Buttons.empty()) Selected(Buttons.front().Get());
}

void MenuBar::Selected(ui::Image* image) {
  int index = -1;
  // The search runs to the end, so an image listed twice counts as its last position.
  for (size_t i = 0; i < Buttons.size(); ++i)
    if (image && Buttons[i].Get() == image) index = int(i);
  if (index < 0) return;
  currentIndex = index;
  for (const Ref<ui::Image>& tab : Buttons)
    if (Alive(tab)) tab->color = color_Normal;
  // Labels are coloured the opposite way to their tabs, so that a label stands out from the image
  // behind it.
  for (const Ref<ui::Image>& label : ButtonsChildren)
    if (Alive(label)) label->color = color_Selected;
  for (const Ref<SceneObject>& panel : Panels)
    if (Alive(panel)) panel->SetActive(false);
  size_t i = size_t(index);
  // Needs no check of its own: the search matched this entry against a non-null image.
  Buttons[i]->color = color_Selected;
  if (i < ButtonsChildren.size() && Alive(ButtonsChildren[i])) ButtonsChildren[i]->color = color_Normal;
  if (i < Panels.size() && Alive(Panels[i])) Panels[i]->SetActive(true);
}

void MenuBar::Change(bool next) {
  int count = int(Buttons.size());
  if (count == 0) return;
  currentIndex += next ? 1 : -1;
  // With 3 tabs, next from 2 gives 3 and wraps to 0; previous from 0 gives -1 and wraps to 2.
  if (currentIndex >= count) currentIndex = 0;
  if (currentIndex < 0) currentIndex = count - 1;
  const Ref<ui::Image>& tab = Buttons[size_t(currentIndex)];
  if (!Alive(tab)) return;
  // A click as the pointer would give it: whatever the tab does on a click happens.
  PointerEvent click;
  click.pressed = click.hovered = click.hit = &tab->Owner();
  // References are collected first because a click handler may add, remove or destroy components;
  // each one is looked up again just before its call.
  std::vector<Ref<Component>> receivers;
  for (auto& component : tab->Owner().Components()) receivers.emplace_back(component.get());
  for (Ref<Component>& receiver : receivers)
    if (Component* component = receiver.Get(); component && component->Enabled())
      World::Guard(*component, "OnPointerClick", [&] { component->OnPointerClick(click); });
}

void MenuBar::UpdateMe() {
  if (StickInputManager::IsPressed_LeftStick_Right()) Change(true);
  if (StickInputManager::IsPressed_LeftStick_Left()) Change(false);
}

}  // namespace stagor
