/*
 * Keeps button prompts and drop-downs in step with one current controller kind. A change in the
 * number of pads or a choice in a drop-down leads to ControllerManager::ChangeCTRL, which stores
 * the kind and tells the registered widgets. Widgets register in OnEnable and take over the
 * current kind there, so they catch up on changes made while they were off; OnDisable takes them
 * out again. Switchers follow at once, drop-downs one frame later.
 */
#include "game/screens/controller_type.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"

namespace stagor {

namespace {
const char* TypeName(CTRLType ctrl) {
  switch (ctrl) {
    case CTRLType::XBOX:
      return "XBOX";
    case CTRLType::PS4:
      return "PS4";
    default:
      return "KEYBOARD";
  }
}

// Removes the first entry that refers to the item and keeps the order of the rest; an item that is
// not listed changes nothing.
template <class T>
void Unregister(std::vector<Ref<T>>& list, T* item) {
  auto found = std::find(list.begin(), list.end(), Ref<T>(item));
  if (found != list.end()) list.erase(found);
}
}  // namespace

void ControllerManager::Describe(Type<ControllerManager>& type) {
  type.Extends<Behaviour>();
  type.Field("CurrentCTRL", &ControllerManager::CurrentCTRL);
}

CTRLType ControllerManager::TypeOfPads(const std::vector<int>& styles) {
  // The first pad of a known style decides and others are skipped: an unknown pad, then a
  // PlayStation pad, then an Xbox pad gives PS4. No known pad means KEYBOARD.
  for (int style : styles) {
    if (style == int(PadStyle::Xbox)) return CTRLType::XBOX;
    if (style == int(PadStyle::PlayStation)) return CTRLType::PS4;
  }
  return CTRLType::KEYBOARD;
}

void ControllerManager::OnFrame() {
  Vec2 mouse = Input::MousePosition();
  if (mouse != lastMousePosition) {
    lastMouseMovedTime = Time::Now();
    lastMousePosition = mouse;
  }
  std::vector<Gamepad*> pads = Gamepad::All();
  // The kind is decided anew only when the count changes, so a kind picked by hand holds until
  // then. The count starts at 0, so starting without pads leaves CurrentCTRL as it was set.
  if (int(pads.size()) == lastDeviceCount) return;
  lastDeviceCount = int(pads.size());
  Log::Info("デバイス数が変わった");
  std::vector<int> styles;
  for (Gamepad* pad : pads) styles.push_back(int(pad->Style()));
  ChangeCTRL(TypeOfPads(styles));
}

bool ControllerManager::IsMovedMouse() const { return Time::Now() - lastMouseMovedTime < 0.1f; }

void ControllerManager::ChangeCTRL(CTRLType ctrl) {
  Log::Info("ChangeCTRL {}", TypeName(ctrl));
  // Also ends the round trip should a drop-down report the choice that Refresh has just set on it.
  if (ctrl == CurrentCTRL) return;
  CurrentCTRL = ctrl;
  // A widget may unregister while it is told, so the lists are walked as they stood.
  std::vector<Ref<ControllerTypeUI>> uis = ControllerTypeUIs;
  for (const Ref<ControllerTypeUI>& ui : uis)
    if (Alive(ui)) ui->ChangeCTRL(ctrl);
  std::vector<Ref<ControllerDropDown>> dropdowns = ControllerDropDowns;
  for (const Ref<ControllerDropDown>& dropdown : dropdowns)
    if (Alive(dropdown)) dropdown->ChangeCTRL(ctrl);
}

// ---- ControllerTypeUI --------------------------------------------------------------------------------

void ControllerTypeUI::Describe(Type<ControllerTypeUI>& type) {
  type.Extends<Behaviour>();
  type.Field("UIs", &ControllerTypeUI::UIs);
}

void ControllerTypeUI::OnStart() {
  // One variant is expected for each CTRLType, in enum order, because ChangeCTRL uses the value as
  // the index.
  if (UIs.size() != 3) Log::Error("エラー　ControllerTypeUI");
}

void ControllerTypeUI::OnEnable() {
  ControllerManager* manager = ControllerManager::Instance();
  if (!manager) return;
  manager->ControllerTypeUIs.emplace_back(this);
  ChangeCTRL(manager->CurrentCTRL);
}

void ControllerTypeUI::OnDisable() {
  if (ControllerManager* manager = ControllerManager::Instance())
    Unregister(manager->ControllerTypeUIs, this);
}

void ControllerTypeUI::ChangeCTRL(CTRLType ctrl) {
  // Everything is hidden first, so at most one variant stays visible. PS4 then shows UIs[2]; if
  // that entry is absent, nothing is shown.
  for (const Ref<SceneObject>& variant : UIs)
    if (Alive(variant)) variant->SetActive(false);
  size_t index = size_t(ctrl);
  if (index < UIs.size() && Alive(UIs[index])) UIs[index]->SetActive(true);
}

// ---- ControllerDropDown ------------------------------------------------------------------------------

void ControllerDropDown::Describe(Type<ControllerDropDown>& type) {
  type.Extends<Behaviour>();
  type.Field("CTRLTexts", &ControllerDropDown::CTRLTexts);
  type.Method("Change", &ControllerDropDown::Change);
}

void ControllerDropDown::Change(int index) {
  // Only 0 to 2 name a kind; any other index is dropped before the cast.
  if (index < 0 || index > int(CTRLType::PS4)) return;
  if (ControllerManager* manager = ControllerManager::Instance()) manager->ChangeCTRL(CTRLType(index));
}

void ControllerDropDown::ChangeCTRL(CTRLType ctrl) { StartRoutine(WaitChangeCTRL(ctrl)); }

Routine ControllerDropDown::WaitChangeCTRL(CTRLType ctrl) {
  // The captions are read after this wait, so texts changed during the current frame appear in
  // their new wording.
  co_await NextFrame();
  Refresh(ctrl);
}

void ControllerDropDown::Refresh(CTRLType ctrl) {
  auto* dropdown = GetComponent<ui::Dropdown>();
  if (!dropdown) return;
  auto caption = [&](size_t k) {
    // An option without a living text gets an empty caption, as a fourth option would with three
    // texts.
    return k < CTRLTexts.size() && Alive(CTRLTexts[k]) ? CTRLTexts[k]->text : std::string();
  };
  for (size_t k = 0; k < dropdown->options.size(); ++k) dropdown->options[k] = caption(k);
  Log::Info("ControllerDropDown {}", TypeName(ctrl));
  dropdown->Set(int(ctrl));
}

void ControllerDropDown::OnEnable() {
  // The drop-down's choice arrives with its index, which a bound event cannot carry.
  if (auto* dropdown = GetComponent<ui::Dropdown>()) {
    // OnDisable leaves the handler connected, so without this each further enabling would add
    // another and one choice would be handled several times.
    dropdown->valueChanged.DisconnectAll(this);
    dropdown->valueChanged.Connect(this, [this](int index) { Change(index); });
  }
  ControllerManager* manager = ControllerManager::Instance();
  if (!manager) return;
  manager->ControllerDropDowns.emplace_back(this);
  // This is the widget's own method: it refreshes this drop-down and leaves the manager's kind
  // alone.
  ChangeCTRL(manager->CurrentCTRL);
}

void ControllerDropDown::OnDisable() {
  if (ControllerManager* manager = ControllerManager::Instance())
    Unregister(manager->ControllerDropDowns, this);
}

}  // namespace stagor
