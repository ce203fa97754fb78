#include "game/controls/button_panel.h"

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace stagor {

void ButtonPanelListener::Describe(Type<ButtonPanelListener>& type) { type.Extends<Behaviour>(); }

void ButtonPanelListener::OnPointerClick(const PointerEvent&) { OnClick.Raise(&Owner()); }
void ButtonPanelListener::OnPointerEnter(const PointerEvent&) { OnMouseEnter.Raise(&Owner()); }
void ButtonPanelListener::OnPointerExit(const PointerEvent&) { OnMouseExit.Raise(&Owner()); }
void ButtonPanelListener::OnPointerUp(const PointerEvent&) { OnMouseUp.Raise(&Owner()); }
void ButtonPanelListener::OnPointerDown(const PointerEvent&) { OnMouseDown.Raise(&Owner()); }

void ButtonPanelManger::Describe(Type<ButtonPanelManger>& type) {
  type.Extends<Behaviour>().Field("IsComing", &ButtonPanelManger::IsComing);
}

void ButtonPanelManger::OnStart() {
  if (auto* panel = ButtonPanelManngers::Instance()) panel->IsPonitOne = false;
  auto* listener = Owner().AddComponent<ButtonPanelListener>();
  listener->OnMouseEnter.Connect(this, [](SceneObject* gb) { EnterHandler(gb); });
  listener->OnMouseDown.Connect(this, [](SceneObject* gb) { PressHandler(gb); });
  listener->OnMouseExit.Connect(this, [](SceneObject* gb) { LeaveHandler(gb); });
  listener->OnMouseUp.Connect(this, [](SceneObject* gb) { ReleaseHandler(gb); });
}

namespace {

ButtonPanelManngers* Panel() { return ButtonPanelManngers::Instance(); }

template <class T>
void ShowObject(const Ref<T>& widget, bool shown) {
  if (Alive(widget)) widget->Owner().SetActive(shown);
}

// A release of Attack or Perspective clears IsComingButton only while no other control is held.
bool OthersHeld(const ButtonPanelManngers& p, bool includeAttack) {
  return p.IsW || p.IsS || p.IsA || p.IsD || p.IsJump || p.IsNeck || p.IsDash || p.IsF || p.IsPerspective ||
         p.IsDashChange || (includeAttack && p.IsAttack);
}

}  // namespace

void ButtonPanelManger::EnterHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  if (gb->name == "F") p->Equip = true;
}

void ButtonPanelManger::LeaveHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  if (gb->name == "F") p->Equip = false;
  if (gb->name == "Perspec") p->Perspect = false;
}

namespace {

using Flag = bool ButtonPanelManngers::*;

// The controls that hold one flag while pressed, with their release latch where they have one.
struct HeldControl {
  const char* name;
  Flag flag;
  Flag latch;
};
constexpr HeldControl kHeldControls[] = {
    {"W", &ButtonPanelManngers::IsW, nullptr},
    {"S", &ButtonPanelManngers::IsS, nullptr},
    {"A", &ButtonPanelManngers::IsA, nullptr},
    {"D", &ButtonPanelManngers::IsD, nullptr},
    {"Jump", &ButtonPanelManngers::IsJump, &ButtonPanelManngers::IsNotPonitJump},
    {"Neck", &ButtonPanelManngers::IsNeck, &ButtonPanelManngers::IsNotPonitNeck},
    {"F", &ButtonPanelManngers::IsF, &ButtonPanelManngers::IsNotPonitF},
};

const HeldControl* FindHeld(const std::string& name) {
  for (const HeldControl& control : kHeldControls)
    if (name == control.name) return &control;
  return nullptr;
}

}  // namespace

void ButtonPanelManger::PressHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  const std::string& name = gb->name;
  if (const HeldControl* held = FindHeld(name)) {
    p->IsComingButton = true;
    if (held->latch) p->*held->latch = false;
    p->*held->flag = true;
  } else if (name == "Dash") {
    p->IsComingButton = true;
    p->IsNotPonitDash = false;
    p->IsDash = true;
    ShowObject(p->Dash, false);
    ShowObject(p->changeImage, true);
  } else if (name == "DashChange") {
    p->IsComingButton = false;
    p->IsNotPonitDash = true;
    p->IsDash = false;
    ShowObject(p->Dash, true);
    ShowObject(p->changeImage, false);
  } else if (name == "Attack" || name == "AttackS") {
    p->IsComingButton = true;
    p->IsNotPonitAttack = false;
    p->IsAttack = true;
  } else if (name == "Perspective") {
    p->IsPerspective = true;
  } else if (name == "Perspec") {
    p->Perspect = true;
  }
}

void ButtonPanelManger::ReleaseHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  const std::string& name = gb->name;
  if (const HeldControl* held = FindHeld(name)) {
    p->IsComingButton = false;
    if (held->latch) p->*held->latch = true;
    p->*held->flag = false;
    if (name == "F") p->Equip = false;
  } else if (name == "Dash" || name == "DashChange") {
    p->IsComingButton = false;
    p->IsNotPonitDash = true;
  } else if (name == "Attack" || name == "AttackS") {
    if (!OthersHeld(*p, false)) p->IsComingButton = false;
    p->IsNotPonitAttack = true;
    // With auto-attack on, the first tap leaves the attack running and the second stops it.
    if (!p->ZiDongOpen) {
      p->IsAttack = false;
    } else if (p->IsPonitOne) {
      p->IsAttack = false;
      p->IsPonitOne = false;
    } else {
      p->IsPonitOne = true;
    }
  } else if (name == "Perspective") {
    if (!OthersHeld(*p, true)) p->IsComingButton = false;
    p->IsPerspective = false;
  }
}

namespace {

struct NamedFlag {
  const char* name;
  Flag flag;
};

// Every flag in declared order; Restart clears the first kRestartBlock of them.
constexpr NamedFlag kFlags[] = {
    {"IsW", &ButtonPanelManngers::IsW},
    {"IsS", &ButtonPanelManngers::IsS},
    {"IsA", &ButtonPanelManngers::IsA},
    {"IsD", &ButtonPanelManngers::IsD},
    {"IsJump", &ButtonPanelManngers::IsJump},
    {"IsNeck", &ButtonPanelManngers::IsNeck},
    {"IsDash", &ButtonPanelManngers::IsDash},
    {"IsAttack", &ButtonPanelManngers::IsAttack},
    {"IsAttackS", &ButtonPanelManngers::IsAttackS},
    {"IsF", &ButtonPanelManngers::IsF},
    {"IsPerspective", &ButtonPanelManngers::IsPerspective},
    {"IsDashChange", &ButtonPanelManngers::IsDashChange},
    {"Equip", &ButtonPanelManngers::Equip},
    {"IsHuman", &ButtonPanelManngers::IsHuman},
    {"IsAAttack", &ButtonPanelManngers::IsAAttack},
    {"IsPonitOne", &ButtonPanelManngers::IsPonitOne},
    {"IsNotPonitJump", &ButtonPanelManngers::IsNotPonitJump},
    {"IsNotPonitNeck", &ButtonPanelManngers::IsNotPonitNeck},
    {"IsNotPonitDash", &ButtonPanelManngers::IsNotPonitDash},
    {"IsNotPonitAttack", &ButtonPanelManngers::IsNotPonitAttack},
    {"IsNotPonitF", &ButtonPanelManngers::IsNotPonitF},
    {"IsCover", &ButtonPanelManngers::IsCover},
    {"IsComingButton", &ButtonPanelManngers::IsComingButton},
    {"IsKeyboardbtn", &ButtonPanelManngers::IsKeyboardbtn},
    {"IsNoCover", &ButtonPanelManngers::IsNoCover},
    {"CoverWuDi", &ButtonPanelManngers::CoverWuDi},
    {"ZiDongOpen", &ButtonPanelManngers::ZiDongOpen},
    {"Perspect", &ButtonPanelManngers::Perspect},
    {"IsUpArrow", &ButtonPanelManngers::IsUpArrow},
    {"IsLeftArrow", &ButtonPanelManngers::IsLeftArrow},
    {"IsRightArrow", &ButtonPanelManngers::IsRightArrow},
    {"NewIsUpArrow", &ButtonPanelManngers::NewIsUpArrow},
    {"NewIsLeftArrow", &ButtonPanelManngers::NewIsLeftArrow},
    {"NewIsRightArrow", &ButtonPanelManngers::NewIsRightArrow},
    {"IsLoadSence", &ButtonPanelManngers::IsLoadSence},
    {"Isfrist", &ButtonPanelManngers::Isfrist},
};
constexpr size_t kRestartBlock = 25;

}  // namespace

void ButtonPanelManngers::Describe(Type<ButtonPanelManngers>& type) {
  type.Extends<Behaviour>();
  for (const NamedFlag& named : kFlags) type.Field(named.name, named.flag);
  type.Method("Restart", &ButtonPanelManngers::Restart);
}

void ButtonPanelManngers::OnCreate() {
  SingletonBehaver<ButtonPanelManngers>::OnCreate();
  if (Instance() != this) return;
  IsLoadSence = false;
  Restart();
}

void ButtonPanelManngers::Restart() {
  CoverWuDi = ZiDongOpen = Perspect = false;
  for (size_t i = 0; i < kRestartBlock; ++i) this->*kFlags[i].flag = false;
}

bool ButtonPanelManngers::Flag(bool ButtonPanelManngers::*flag) {
  ButtonPanelManngers* panel = Instance();
  return panel && panel->*flag;
}

void ButtonPanelManngers::OnStart() { FindControls(); }

void ButtonPanelManngers::FindControls() {
  Transform& root = GetTransform();
  auto find = [&](const std::string& path) -> SceneObject* {
    Transform* found = root.Find(path);
    if (!found) Log::Warn("the control panel has no \"{}\"", path);
    return found ? &found->Owner() : nullptr;
  };
  Keyboard = find("Keyboard");
  Move = find("Keyboard/Move");
  if (Alive(Move)) Move->SetActive(false);
  // Each control's object takes the name that the flag handlers test.
  struct Control {
    Ref<ui::Button> ButtonPanelManngers::*button;
    const char* path;
    const char* name;
  };
  static const Control kControls[] = {
      {&ButtonPanelManngers::Jump, "Keyboard/Jump/Keyboard", "Jump"},
      {&ButtonPanelManngers::Neck, "Keyboard/Neck/Keyboard", "Neck"},
      {&ButtonPanelManngers::Dash, "Keyboard/DASH/Keyboard", "Dash"},
      {&ButtonPanelManngers::Attack, "Keyboard/Attack/Keyboard", "Attack"},
      {&ButtonPanelManngers::AttackS, "Keyboard/AttackS/Keyboard", "AttackS"},
      {&ButtonPanelManngers::F, "Keyboard/Action/Keyboard", "F"},
      {&ButtonPanelManngers::Perspective, "Keyboard/Perspective/Keyboard", "Perspective"},
      {&ButtonPanelManngers::Perspec, "Keyboard/Perspec/Keyboard", "Perspec"},
      {&ButtonPanelManngers::W, "Keyboard/Move/Keyboard/W", "W"},
      {&ButtonPanelManngers::S, "Keyboard/Move/Keyboard/S", "S"},
      {&ButtonPanelManngers::A, "Keyboard/Move/Keyboard/A", "A"},
      {&ButtonPanelManngers::D, "Keyboard/Move/Keyboard/D", "D"},
  };
  for (const Control& control : kControls) {
    SceneObject* object = find(control.path);
    this->*control.button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (object) object->name = control.name;
  }
  if (SceneObject* change = find("Keyboard/DASH/Change")) {
    changeImage = change->GetComponent<ui::Image>();
    change->name = "DashChange";
    change->SetActive(false);
  }
  if (Alive(Dash)) Dash->Owner().SetActive(true);
  IsLoadSence = true;
}

}  // namespace stagor
