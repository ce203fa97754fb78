/*
 * Groups of buttons register in one list held by the SelectableButtonManager singleton, whose
 * currentButtonIndex says which button reads the confirm press. Each frame the manager lets the
 * current button test for that press, then steps the index on up or down; a moving pointer that
 * enters a button sets the index as well. Opening a SelectableButtonParent registers its buttons,
 * and closing or disabling it takes them out again. MenuManagerWithoutUIManager opens one such
 * group and changes the time scale with it.
 */
#include "game/screens/menus.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/controls/input_utility.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"

namespace stagor {

namespace {
constexpr int kClickSound = 0;
}  // namespace

// ---- SelectableButton --------------------------------------------------------------------------------

void SelectableButton::Describe(Type<SelectableButton>& type) {
  type.Extends<Behaviour>();
  type.Field("selectedMark", &SelectableButton::selectedMark);
  type.Field("ChoosedEvent", &SelectableButton::ChoosedEvent);
  type.Method("Select", &SelectableButton::Select);
  type.Method("Deselect", &SelectableButton::Deselect);
}

// Looks the component up once. The separate flag also remembers a failed lookup, which a null
// _button alone could not tell from one not yet tried.
ui::Button* SelectableButton::button() {
  if (!fetched_) {
    fetched_ = true;
    _button = GetComponent<ui::Button>();
  }
  return _button.Get();
}

void SelectableButton::Select() {
  if (Alive(selectedMark)) selectedMark->SetActive(true);
  button();
}

void SelectableButton::Deselect() {
  if (Alive(selectedMark)) selectedMark->SetActive(false);
}

void SelectableButton::OnPointerEnter(const PointerEvent& event) {
  // Only a pointer that came here takes the mark: a resting mouse that a panel or a list moved a button
  // under (or that was there when the menu opened) leaves it where the keys put it.
  bool came = event.delta != Vec2(0) || event.down;
  if (SelectableButtonManager* manager = SelectableButtonManager::Instance(); manager && came)
    manager->Change(this);
  // Recorded even for a resting pointer that did not take the mark, because UpdateInput passes it
  // on when it asks for the confirm press.
  IsPointerIn = true;
}

void SelectableButton::OnPointerExit(const PointerEvent&) { IsPointerIn = false; }

void SelectableButton::UpdateInput() {
  if (!InputUtility::GetButtonDown_OK(IsPointerIn)) return;
  SoundManager::PlaySound(kClickSound);
  ChoosedEvent.Invoke();
}

// ---- SelectableButtonManager -------------------------------------------------------------------------

void SelectableButtonManager::Describe(Type<SelectableButtonManager>& type) {
  type.Extends<Behaviour>();
  type.Field("currentButtonIndex", &SelectableButtonManager::currentButtonIndex);
}

int SelectableButtonManager::CurrentButtonIndex() {
  SelectableButtonManager* manager = Instance();
  return manager ? manager->currentButtonIndex : 0;
}

void SelectableButtonManager::CurrentButtonIndex(int index) {
  if (SelectableButtonManager* manager = Instance()) manager->currentButtonIndex = index;
}

// The result can also be null for an index inside the list, when the button there is gone, so
// callers test it in both cases.
SelectableButton* SelectableButtonManager::CurrentSelectedButton() {
  if (currentButtonIndex < 0 || currentButtonIndex >= int(SelectableButtonList.size())) {
    Log::Info("SelectableButtonListの数がおかしい");
    return nullptr;
  }
  return SelectableButtonList[size_t(currentButtonIndex)].Get();
}

bool SelectableButtonManager::ExistButtons() {
  SelectableButtonManager* manager = Instance();
  return manager && !manager->SelectableButtonList.empty();
}

void SelectableButtonManager::SetupButton(const std::vector<Ref<SelectableButton>>& buttons) {
  SelectableButtonManager* manager = Instance();
  if (!manager || buttons.empty()) return;
  auto& list = manager->SelectableButtonList;
  for (const Ref<SelectableButton>& button : buttons) {
    // A button already in the list keeps its place, so registering a group twice adds no
    // duplicates.
    if (std::find(list.begin(), list.end(), button) == list.end()) list.push_back(button);
    // Clearing the whole group before the first button is selected leaves a single mark in it.
    if (Alive(button)) button->Deselect();
  }
  // The current index is the button that shows the mark, wherever the group sits in the list.
  auto first = std::find(list.begin(), list.end(), buttons.front());
  // The search cannot fail, as the loop has just made sure the button is listed. If two buttons
  // are registered and a group of two joins them, its first button gets index 2.
  manager->currentButtonIndex = int(first - list.begin());
  if (Alive(buttons.front())) buttons.front()->Select();
}

void SelectableButtonManager::RemoveButtons(const std::vector<Ref<SelectableButton>>& buttons) {
  SelectableButtonManager* manager = Instance();
  if (!manager) return;
  // Zero is valid for whatever non-empty list remains, while the old index could point past its
  // end once buttons are erased.
  manager->currentButtonIndex = 0;
  auto& list = manager->SelectableButtonList;
  for (const Ref<SelectableButton>& button : buttons) {
    auto found = std::find(list.begin(), list.end(), button);
    // Buttons that are not listed are passed over, so closing a group and then disabling it erases
    // nothing twice.
    if (found != list.end()) list.erase(found);
  }
}

void SelectableButtonManager::Change(int index) {
  if (!ExistButtons()) return;
  SelectableButtonManager* manager = Instance();
  auto& list = manager->SelectableButtonList;
  if (index < 0 || index >= int(list.size())) return;
  // The old mark must go before the index changes, because CurrentSelectedButton reads that index.
  // Choosing the button that is already current hides its mark and shows it again.
  if (SelectableButton* current = manager->CurrentSelectedButton()) current->Deselect();
  manager->currentButtonIndex = index;
  if (Alive(list[size_t(index)])) list[size_t(index)]->Select();
}

// The argument's type picks the overload: a bool steps, an int jumps to a position. The sound
// belongs to the step, so jumps and pointer moves are silent.
void SelectableButtonManager::Change(bool next) {
  if (!ExistButtons()) return;
  SoundManager::PlaySound(kClickSound);
  SelectableButtonManager* manager = Instance();
  int count = int(manager->SelectableButtonList.size());
  // With 4 buttons, next from 3 gives 4 and becomes 0; previous from 0 gives -1 and becomes 3.
  int i = manager->currentButtonIndex + (next ? 1 : -1);
  if (i >= count) i = 0;
  if (i < 0) i = count - 1;
  Change(i);
}

// A button outside the list, such as one in a closed group, changes nothing.
void SelectableButtonManager::Change(SelectableButton* button) {
  auto found =
      std::find(SelectableButtonList.begin(), SelectableButtonList.end(), Ref<SelectableButton>(button));
  if (found != SelectableButtonList.end()) Change(int(found - SelectableButtonList.begin()));
}

void SelectableButtonManager::UpdateInput() {
  // Leaving here while no group is open keeps CurrentSelectedButton from logging its message each
  // frame.
  if (SelectableButtonList.empty()) return;
  SelectableButton* current = CurrentSelectedButton();
  if (!current) return;
  // Confirm comes before the steps, so a press in the same frame as a move fires the button that
  // was current when the frame began. Its event may close the group; Change checks for an empty
  // list again.
  current->UpdateInput();
  if (StickInputManager::IsPressed_LeftStick_Down()) Change(true);
  if (StickInputManager::IsPressed_LeftStick_Up()) Change(false);
}

// ---- SelectableButtonParent --------------------------------------------------------------------------

void SelectableButtonParent::Describe(Type<SelectableButtonParent>& type) {
  type.Extends<Behaviour>();
  type.Field("acitvateWhenStart", &SelectableButtonParent::acitvateWhenStart);
  type.Method("SetActive", &SelectableButtonParent::SetActive);
}

// Unlike the cached button lookup, this one is repeated for as long as no live canvas group is
// held.
ui::CanvasGroup* SelectableButtonParent::CanvasGroup() {
  if (!Alive(_CanvasGroup)) _CanvasGroup = GetComponent<ui::CanvasGroup>();
  return _CanvasGroup.Get();
}

bool SelectableButtonParent::IsOpen() {
  ui::CanvasGroup* group = CanvasGroup();
  // Exactly 1 is the value Open writes, so a partly faded group counts as closed, and so does an
  // object without a canvas group.
  return group && group->alpha == 1.0f;
}

void SelectableButtonParent::SetActive(bool active) { active ? Open() : Close(); }

void SelectableButtonParent::Open() {
  if (ui::CanvasGroup* group = CanvasGroup()) {
    group->alpha = 1;
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  // Buttons are collected on the first opening that finds any and kept after closing. Those
  // disabled at that moment are left out, and later additions are not picked up.
  if (SelectableButtonList.empty()) {
    for (SelectableButton* button : Owner().GetComponentsInChildren<SelectableButton>())
      if (button->Enabled()) SelectableButtonList.emplace_back(button);
  }
  // An open group keeps its one registration.
  if (registered_) return;
  // Without this flag a repeated Open would call SetupButton again and throw the mark back to the
  // first button.
  registered_ = true;
  SelectableButtonManager::SetupButton(SelectableButtonList);
}

void SelectableButtonParent::Close() {
  if (ui::CanvasGroup* group = CanvasGroup()) {
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  ClearButtons();
}

void SelectableButtonParent::OnEnable() { SetActive(acitvateWhenStart); }

// Only the registration is dropped here; the canvas group keeps its alpha, so IsOpen may still
// report true.
void SelectableButtonParent::OnDisable() { ClearButtons(); }

void SelectableButtonParent::ClearButtons() {
  // Lets the next Open register the group again.
  registered_ = false;
  SelectableButtonManager::RemoveButtons(SelectableButtonList);
}

// ---- MenuManagerWithoutUIManager ---------------------------------------------------------------------

void MenuManagerWithoutUIManager::Describe(Type<MenuManagerWithoutUIManager>& type) {
  type.Extends<Behaviour>();
  type.Field("MenuParent", &MenuManagerWithoutUIManager::MenuParent);
  type.Method("DoMenu", &MenuManagerWithoutUIManager::DoMenu);
}

bool MenuManagerWithoutUIManager::IsOpen() {
  MenuManagerWithoutUIManager* manager = Instance();
  return manager && Alive(manager->MenuParent) && manager->MenuParent->IsOpen();
}

void MenuManagerWithoutUIManager::DoMenu(bool open) {
  if (Alive(MenuParent)) MenuParent->SetActive(open);
  // The time scale follows the request even when there is no live MenuParent to show.
  open ? TimeScaleManager::ToZero() : TimeScaleManager::ToOne();
}

}  // namespace stagor
