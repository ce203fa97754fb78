/*
 * Turns pointer events on the on-screen controls into shared flags that other game code polls, and
 * runs the shop, map, help and tip windows. A listener on each control raises an event carrying
 * its own object, and static handlers choose the flag from that object's name. The panel assigns
 * those names when it starts, then finds the other widgets, drops old click listeners and adds its
 * own. The map and the timed shop stop game time when they open, and the paths that close them
 * start it again. A separate holder of twelve points supplies the map's travel targets.
 */
#include "game/controls/button_panel.h"

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/framework/time_scale_manager.h"
#include "game/player/free_look_camera.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/riding.h"
#include "kits/riding/riding.h"

namespace stagor {

void ButtonPanelListener::Describe(Type<ButtonPanelListener>& type) { type.Extends<Behaviour>(); }

// These callbacks pass on only the owner and drop the pointer details, so a handler can tell
// controls apart by object alone.
void ButtonPanelListener::OnPointerClick(const PointerEvent&) { OnClick.Raise(&Owner()); }
void ButtonPanelListener::OnPointerEnter(const PointerEvent&) { OnMouseEnter.Raise(&Owner()); }
void ButtonPanelListener::OnPointerExit(const PointerEvent&) { OnMouseExit.Raise(&Owner()); }
void ButtonPanelListener::OnPointerUp(const PointerEvent&) { OnMouseUp.Raise(&Owner()); }
void ButtonPanelListener::OnPointerDown(const PointerEvent&) { OnMouseDown.Raise(&Owner()); }

void ButtonPanelManger::Describe(Type<ButtonPanelManger>& type) {
  type.Extends<Behaviour>().Field("IsComing", &ButtonPanelManger::IsComing);
}

void ButtonPanelManger::OnStart() {
  // Forgets a half-finished auto-attack toggle, so the next tap on Attack counts as the first.
  if (auto* panel = ButtonPanelManngers::Instance()) panel->IsPonitOne = false;
  // The listener is added to this same object, so the gb that reaches the handlers is the control
  // itself and its name decides what happens.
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
  // IsDash stays set after the finger leaves Dash, so a running dash counts as held here. Passing
  // false for includeAttack lets the release of Attack ignore its own flag, which is still set
  // when this is called.
  return p.IsW || p.IsS || p.IsA || p.IsD || p.IsJump || p.IsNeck || p.IsDash || p.IsF || p.IsPerspective ||
         p.IsDashChange || (includeAttack && p.IsAttack);
}

}  // namespace

void ButtonPanelManger::EnterHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  // Equip follows the pointer being over F, while IsF follows the press, so the two can differ.
  if (gb->name == "F") p->Equip = true;
}

void ButtonPanelManger::LeaveHandler(SceneObject* gb) {
  ButtonPanelManngers* p = Panel();
  if (!p || !gb) return;
  if (gb->name == "F") p->Equip = false;
  // ReleaseHandler has no branch for this name, so Perspect lasts until the pointer leaves the
  // control.
  if (gb->name == "Perspec") p->Perspect = false;
}

namespace {

using Flag = bool ButtonPanelManngers::*;

// The controls that hold one flag while pressed, with their release latch where they have one.
struct HeldControl {
  const char* name;
  Flag flag;
  // Null for the four move controls. Where there is one, a press sets it to false and a release to
  // true, the reverse of the flag; after Restart both are false until the control is used.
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

// A null result means that the name needs a branch of its own in the press and release handlers,
// or is no control at all.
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
    // Dash is a toggle made of two controls: pressing it hides it and shows DashChange in its
    // place. IsDash then stays on after the release, until DashChange is pressed.
    p->IsComingButton = true;
    p->IsNotPonitDash = false;
    p->IsDash = true;
    ShowObject(p->Dash, false);
    ShowObject(p->changeImage, true);
  } else if (name == "DashChange") {
    // Ends the dash on the press, not on the release, and swaps the two controls back.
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
    // IsDash is left alone on purpose of the toggle: letting go of Dash must not end the dash that
    // its press began.
    p->IsNotPonitDash = true;
  } else if (name == "Attack" || name == "AttackS") {
    if (!OthersHeld(*p, false)) p->IsComingButton = false;
    // Set on every release, even when auto-attack keeps IsAttack true, so it tells that the finger
    // is up and not that the attack has stopped.
    p->IsNotPonitAttack = true;
    // With auto-attack on, the first tap leaves the attack running and the second stops it.
    if (!p->ZiDongOpen) {
      p->IsAttack = false;
    } else if (p->IsPonitOne) {
      p->IsAttack = false;
      p->IsPonitOne = false;
    } else {
      // With ZiDongOpen set, tap one ends here with IsAttack still true and IsPonitOne true. Tap
      // two sets IsAttack again on the press, finds IsPonitOne on the release and clears both.
      p->IsPonitOne = true;
    }
  } else if (name == "Perspective") {
    if (!OthersHeld(*p, true)) p->IsComingButton = false;
    p->IsPerspective = false;
  }
}

namespace {

// The text is the name under which the flag is published as a field, and the order of the table
// decides what Restart clears.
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
// Covers IsW up to and including IsNoCover. An entry added, removed or moved within that stretch
// shifts the boundary, so this number has to change with it.
constexpr size_t kRestartBlock = 25;

}  // namespace

void ButtonPanelManngers::Describe(Type<ButtonPanelManngers>& type) {
  type.Extends<Behaviour>();
  // Registering from the table keeps the published names and the flags in one place; a flag
  // missing from it is neither published here nor cleared by the loop in Restart.
  for (const NamedFlag& named : kFlags) type.Field(named.name, named.flag);
  type.Method("Restart", &ButtonPanelManngers::Restart);
  type.Method("CloseShopPanel", &ButtonPanelManngers::CloseShopPanel);
  type.Method("CloseTipPanel", &ButtonPanelManngers::CloseTipPanel);
  type.Method("ShowFullOnclcik", &ButtonPanelManngers::ShowFullOnclcik);
  type.Method("ToPonit", &ButtonPanelManngers::ToPonit);
  type.Field("shopEvery", &ButtonPanelManngers::shopEvery)
      .Method("PostponeShop", &ButtonPanelManngers::PostponeShop);
}

void ButtonPanelManngers::OnCreate() {
  SingletonBehaver<ButtonPanelManngers>::OnCreate();
  // A second panel stops here and leaves its flags as they are, because only the instance in use
  // is reset.
  if (Instance() != this) return;
  // Stays false until OnStart has finished, so it tells readers whether the controls and their
  // handlers are in place.
  IsLoadSence = false;
  Restart();
}

void ButtonPanelManngers::Restart() {
  // These three lie just past the block that the loop clears, so they are reset by name. The arrow
  // flags, IsLoadSence and Isfrist are left alone; clearing Isfrist here would let OnFrame start a
  // second shop countdown beside the running one.
  CoverWuDi = ZiDongOpen = Perspect = false;
  for (size_t i = 0; i < kRestartBlock; ++i) this->*kFlags[i].flag = false;
}

// Lets callers read a flag without checking for the panel: with no panel every flag reads as
// false.
bool ButtonPanelManngers::Flag(bool ButtonPanelManngers::*flag) {
  ButtonPanelManngers* panel = Instance();
  return panel && panel->*flag;
}

void ButtonPanelManngers::OnStart() {
  Log::Info("55555555");
  // The order matters. FindWidgets searches below the Keyboard object that this call stores,
  // ReMove needs the buttons that both have found, and StartAD must come after ReMove or its new
  // listeners would be removed again.
  FindControls();
  FindWidgets();
  ReMove();
  StartAD();
  IsLoadSence = true;
}

void ButtonPanelManngers::FindControls() {
  Transform& root = GetTransform();
  // A missing path is logged and gives null, so a panel that lacks some controls still starts with
  // the rest.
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
  // The loop looks up each path and then renames the object at its end, so Keyboard/Jump/Keyboard
  // becomes Keyboard/Jump/Jump. The same path would not be found a second time, so this is meant
  // to run once for a panel.
  for (const Control& control : kControls) {
    SceneObject* object = find(control.path);
    // The object is renamed below even if it has no button component, because the flag handlers
    // need only the name.
    this->*control.button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (object) object->name = control.name;
  }
  // Starts hidden with Dash shown, which matches IsDash being false; the press handler swaps the
  // pair from then on.
  if (SceneObject* change = find("Keyboard/DASH/Change")) {
    changeImage = change->GetComponent<ui::Image>();
    change->name = "DashChange";
    change->SetActive(false);
  }
  if (Alive(Dash)) Dash->Owner().SetActive(true);
}

namespace {

// Finds a path below base and returns the object itself or one of its components. A missing path
// is logged and a missing component is not; the field is then null, and later uses test it with
// Alive.
template <class T>
T* Widget(Transform& base, const std::string& path) {
  Transform* found = base.Find(path);
  if (!found) {
    Log::Warn("the control panel has no \"{}\"", path);
    return nullptr;
  }
  // A SceneObject is the holder of components and not one of them, so it cannot be fetched through
  // GetComponent.
  if constexpr (std::is_same_v<T, SceneObject>)
    return &found->Owner();
  else
    return found->Owner().GetComponent<T>();
}

void Hide(const Ref<SceneObject>& object) {
  if (Alive(object)) object->SetActive(false);
}

template <class T>
void HideOwner(const Ref<T>& component) {
  if (Alive(component)) component->Owner().SetActive(false);
}

}  // namespace

// Works from the outside in: each window is looked up first, and its inner widgets only if the
// window exists. A missing window therefore costs one warning instead of one for every widget in
// it.
void ButtonPanelManngers::FindWidgets() {
  Transform& root = GetTransform();
  TaskTip = Widget<ui::Text>(root, "Keyboard/Task/Taskword");
  TaskNum1 = Widget<ui::Text>(root, "Keyboard/Task/TaskNum1");
  TaskNum2 = Widget<ui::Text>(root, "Keyboard/Task/TaskNum2");
  Shop = Widget<SceneObject>(root, "Keyboard/Shop");
  Tip = Widget<SceneObject>(root, "Keyboard/Tip");
  CoverPanel = Widget<SceneObject>(root, "Keyboard/Cover");
  HelpBtn = Widget<ui::Button>(root, "Keyboard/HelpBtn/Keyboard");
  HelpPanel = Widget<SceneObject>(root, "Keyboard/HelpPanel");
  Recover = Widget<ui::Button>(root, "Keyboard/Recover/Keyboard");
  WeaponShop = Widget<SceneObject>(root, "Keyboard/WeaponShop");
  // Set by FindControls, which has to run first; otherwise the form buttons and the map would be
  // skipped without a message.
  if (Alive(Keyboard)) {
    Transform& keyboard = Keyboard->GetTransform();
    dance = Widget<ui::Button>(keyboard, "Change/dance");
    become = Widget<ui::Button>(keyboard, "Change/become");
    welcome = Widget<ui::Button>(keyboard, "Change/welcome");
    Change = Widget<SceneObject>(keyboard, "Change");
    MapshowClose = Widget<ui::Button>(keyboard, "MapShow/CloseBtn");
    MapShow = Widget<SceneObject>(keyboard, "MapShow");
    Map = Widget<ui::Button>(keyboard, "Map/Button");
    ShowGold = Widget<SceneObject>(keyboard, "ShowGold");
    TaskOver = Widget<SceneObject>(keyboard, "TaskOver");
  }
  if (Alive(Shop)) {
    Transform& shop = Shop->GetTransform();
    SureOK = Widget<SceneObject>(shop, "bg/Sure/OK");
    slider = Widget<ui::Slider>(shop, "bg/Slider");
    GoldNum = Widget<ui::Text>(shop, "bg/GoldNum");
  }
  if (Alive(Tip)) {
    TipWord = Widget<ui::Text>(Tip->GetTransform(), "bg/TipWord");
    CloseTip = Widget<ui::Button>(Tip->GetTransform(), "bg/CloseBtn");
  }
  if (Alive(CoverPanel)) CoverMask = Widget<SceneObject>(CoverPanel->GetTransform(), "CoverMask");
  if (Alive(HelpPanel)) HelpPanelClose = Widget<ui::Button>(HelpPanel->GetTransform(), "bg/CloseBtn");
  if (Alive(Recover)) changeEyes = Widget<ui::Image>(Recover->GetTransform(), "change");
  if (Alive(WeaponShop)) {
    WeaponGoldNum = Widget<ui::Text>(WeaponShop->GetTransform(), "bg/GoldNum");
    BuySucess = Widget<SceneObject>(WeaponShop->GetTransform(), "bg/BuySucess");
  }
  if (Alive(MapShow)) {
    Transform& map = MapShow->GetTransform();
    City = Widget<ui::Image>(map, "City");
    CityFu = Widget<ui::Image>(map, "CityFu");
    Ref<ui::Button> ButtonPanelManngers::*const points[] = {
        &ButtonPanelManngers::MapPoint1,  &ButtonPanelManngers::MapPoint2,  &ButtonPanelManngers::MapPoint3,
        &ButtonPanelManngers::MapPoint4,  &ButtonPanelManngers::MapPoint5,  &ButtonPanelManngers::MapPoint6,
        &ButtonPanelManngers::MapPoint7,  &ButtonPanelManngers::MapPoint8,  &ButtonPanelManngers::MapPoint9,
        &ButtonPanelManngers::MapPoint10, &ButtonPanelManngers::MapPoint11, &ButtonPanelManngers::MapPoint12};
    // The array counts from 0 and the object names from 1, so index 0 takes City/MapPoint1 and
    // index 11 takes City/MapPoint12.
    for (size_t i = 0; i < std::size(points); ++i)
      this->*points[i] = Widget<ui::Button>(map, "City/MapPoint" + std::to_string(i + 1));
  }
  FindShopWidgets();
  // The windows start closed. The list holds pointers to the fields, so entries whose lookup
  // failed are null and Hide passes over them.
  for (const Ref<SceneObject>* hidden : {&ShowGold, &CoverMask, &WeaponShop, &BuySucess, &CoverPanel, &SureOK,
                                         &HelpPanel, &Shop, &Tip, &MapShow})
    Hide(*hidden);
  if (Alive(slider)) {
    // Shows the camera speed already in use. The listener that writes the slider back to xSpeed is
    // connected later, in StartAD.
    slider->Set(DFreeLookCamera::xSpeed, false);
    Log::Info("DFreeLookCamera.xSpeed  =={}", DFreeLookCamera::xSpeed);
  }
  HideOwner(changeEyes);
  // Both map pictures start hidden; StartAD shows City again when the scene is Main.
  HideOwner(City);
  HideOwner(CityFu);
}

// The order is part of the contract: StartAD turns position i into travel point i + 1.
std::vector<Ref<ui::Button>> ButtonPanelManngers::MapPoints() const {
  return {MapPoint1, MapPoint2, MapPoint3, MapPoint4,  MapPoint5,  MapPoint6,
          MapPoint7, MapPoint8, MapPoint9, MapPoint10, MapPoint11, MapPoint12};
}

// Clears the buttons that StartAD and the shops wire, so that wiring again does not make one click
// run its handler twice. A button given a handler in StartAD belongs in this list too.
void ButtonPanelManngers::ReMove() {
  std::vector<Ref<ui::Button>> buttons = MapPoints();
  buttons.insert(buttons.end(),
                 {CloseTip, HelpBtn, HelpPanelClose, Recover, dance, become, Map, welcome, MapshowClose});
  ShopButtons(buttons);
  for (const Ref<ui::Button>& button : buttons)
    if (Alive(button)) button->onClick.RemoveAllListeners();
  // Passes this, so it names only the panel's own connections, unlike the buttons above, which
  // lose all their listeners.
  if (Alive(slider)) slider->valueChanged.DisconnectAll(this);
}

void ButtonPanelManngers::StartAD() {
  // In any other scene both pictures keep the hidden state that FindWidgets gave them.
  if (World::ActiveScene().name == "Main" && Alive(City)) {
    City->Owner().SetActive(true);
    HideOwner(CityFu);
  }
  WireShops();
  // Skips buttons that were not found, so each call below can name its button without a check.
  auto onClick = [this](const Ref<ui::Button>& button, std::function<void()> handler) {
    if (Alive(button)) button->onClick.AddListener(this, std::move(handler));
  };
  std::vector<Ref<ui::Button>> points = MapPoints();
  for (size_t i = 0; i < points.size(); ++i)
    onClick(points[i], [this, i] {
      // The index is captured by value, so each button keeps its own number after the loop has
      // moved on: the third button has i = 2 and travels to point 3.
      ToPonit(int(i) + 1);
      AdMgrHelper::ShowAD(11);
    });
  onClick(CloseTip, [this] { CloseTipPanel(); });
  // Writes straight to the shared camera speed, so a drag takes effect without a confirming
  // button.
  if (Alive(slider)) slider->valueChanged.Connect(this, [](float value) { DFreeLookCamera::xSpeed = value; });
  onClick(HelpBtn, [this] {
    AdMgrHelper::ShowAD(4);
    // Help opens without stopping game time, which is why its close handler only hides the panel.
    if (Alive(HelpPanel)) HelpPanel->SetActive(true);
  });
  onClick(HelpPanelClose, [this] { Hide(HelpPanel); });
  onClick(Recover, [this] {
    Log::Info("comingTime");
    // The picture flips between shown and hidden at every click, starting from hidden, whether or
    // not there is a camera to reset.
    if (Alive(changeEyes)) changeEyes->Owner().SetActive(!changeEyes->Owner().ActiveSelf());
    if (DFreeLookCamera::intance) DFreeLookCamera::intance->RecoverShiJiao();
  });
  // The three form buttons only raise their pair of flags. Neither these handlers nor Restart
  // lowers them, so that is left to whoever reads them.
  onClick(dance, [this] { IsRightArrow = NewIsRightArrow = true; });
  onClick(become, [this] { IsUpArrow = NewIsUpArrow = true; });
  onClick(welcome, [this] { IsLeftArrow = NewIsLeftArrow = true; });
  onClick(Map, [this] {
    AdMgrHelper::ShowAD(3);
    // Paired with the ToOne in the close handler and in ToPonit, the two ways out of the map wired
    // here. A further way to close it must restore time as well.
    TimeScaleManager::ToZero();
    if (Alive(MapShow)) MapShow->SetActive(true);
  });
  onClick(MapshowClose, [this] {
    TimeScaleManager::ToOne();
    Hide(MapShow);
  });
}

// Undoes what showfull did when it opened the shop. Hiding the panel without restoring the time
// scale would leave the game stopped, and with it the next countdown.
void ButtonPanelManngers::CloseShopPanel() {
  TimeScaleManager::ToOne();
  Hide(Shop);
}

void ButtonPanelManngers::CloseTipPanel() {
  TimeScaleManager::ToOne();
  Hide(Tip);
}

// Moves the player to one of the twelve map points and closes the map. A missing hub, holder or
// point skips only the move; the map still closes and time still runs again, so the player is not
// left in a stopped game.
void ButtonPanelManngers::ToPonit(int point) {
  StagorManager* hub = StagorManager::Instance();
  if (hub) {
    // Leaves any other form before the move, since it is the head controller's object that is
    // placed at the target.
    hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
    // The rider gets off first, at once, so that the move below is where it stands; the entry would mount
    // whatever stands near a player who rides nothing.
    if (DRider* rider = hub->DRiderScript.Get(); rider && rider->CanDismount()) {
      MRider* animal = rider->AnimalRiderScript.Get();
      // The mount entry is the fallback for a rider without an animal or one whose immediate
      // dismount was refused. CanDismount has been checked by then, so the entry is not called for
      // a player who rides nothing.
      if (!animal || !animal->DismountNow()) rider->GetButtonDown_Mount();
    }
    SceneObject* target = Alive(ChuanSong::instance) ? ChuanSong::instance->Point(point) : nullptr;
    // Only the position is taken from the point; the player keeps its rotation.
    if (target && Alive(hub->HeadControllerScript))
      hub->HeadControllerScript->GetTransform().SetPosition(target->GetTransform().Position());
  }
  Hide(MapShow);
  TimeScaleManager::ToOne();
}

void ButtonPanelManngers::OnFrame() {
  // Isfrist is true while a shop countdown is under way. Without this guard every frame would
  // start another routine, and the shop would open once for each.
  if (!Isfrist) {
    Isfrist = true;
    StartRoutine(showfull());
  }
  // The stored count is read every frame, so both shop displays follow a purchase or a reward with
  // no event between them.
  std::string coins = std::to_string(Preferences::GetInt("CoinNum"));
  if (Alive(GoldNum)) GoldNum->text = coins;
  if (Alive(WeaponGoldNum)) WeaponGoldNum->text = coins;
}

Routine ButtonPanelManngers::showfull() {
  // Waits in game time; a postponement made meanwhile is waited out too.
  const float startedAt = Time::Now();
  // The remaining time is worked out again after every wait. If shopEvery grows from 60 to 90
  // during the first wait, left becomes 30 and the loop waits once more. A value of 0 or less
  // skips the wait altogether.
  for (float left = shopEvery; left > 0; left = startedAt + shopEvery - Time::Now()) co_await Seconds(left);
  AdMgrHelper::ShowInterstitial(0);
  TimeScaleManager::ToZero();
  if (Alive(Shop)) Shop->SetActive(true);
  // Lets OnFrame start the next countdown. It begins while time is stopped, so it makes no
  // progress until the shop is closed.
  Isfrist = false;
}

// ---- ChuanSong ---------------------------------------------------------------------------------------

void ChuanSong::Describe(Type<ChuanSong>& type) {
  type.Extends<Behaviour>();
  type.Field("Point1", &ChuanSong::Point1);
  type.Field("Point2", &ChuanSong::Point2);
  type.Field("Point3", &ChuanSong::Point3);
  type.Field("Point4", &ChuanSong::Point4);
  type.Field("Point5", &ChuanSong::Point5);
  type.Field("Point6", &ChuanSong::Point6);
  type.Field("Point7", &ChuanSong::Point7);
  type.Field("Point8", &ChuanSong::Point8);
  type.Field("Point9", &ChuanSong::Point9);
  type.Field("Point10", &ChuanSong::Point10);
  type.Field("Point11", &ChuanSong::Point11);
  type.Field("Point12", &ChuanSong::Point12);
}

void ChuanSong::OnStart() {
  // The first live holder keeps the place, and a later one takes over only once that one is gone,
  // as after a change of scene.
  if (!Alive(instance)) instance = this;
}

SceneObject* ChuanSong::Point(int point) const {
  const Ref<SceneObject>* points[] = {&Point1, &Point2, &Point3, &Point4,  &Point5,  &Point6,
                                      &Point7, &Point8, &Point9, &Point10, &Point11, &Point12};
  // Points count from 1: 3 gives points[2], while 0 and 13 give null. This test must come before
  // the array access, and the 12 must match the length of the array.
  if (point < 1 || point > 12) return nullptr;
  // The result can be null for a valid number too, when that point was not set, so callers have to
  // test it.
  return points[point - 1]->Get();
}

}  // namespace stagor
