#include "game/player/d_input_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/combat/equipment.h"
#include "game/controls/button_panel.h"
#include "game/controls/easy_joystick.h"
#include "game/controls/input_utility.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/player/d_attack.h"
#include "game/player/d_status.h"
#include "game/player/grab_checker.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_manager.h"
#include "game/settings/settings.h"
#include "game/vehicles/riding.h"
#include "game/world/bread/d_bread.h"
#include "game/world/era/era_manager.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "game/world/zones/zones.h"
#include "kits/joystick/virtual_joystick.h"

namespace stagor {

namespace {
constexpr float kMenuDelaySeconds = 2;
}

void DInputManager::Describe(Type<DInputManager>& type) {
  type.Field("IsGameFinished", &DInputManager::IsGameFinished)
      .Field("IsEnableInput", &DInputManager::IsEnableInput);
}

void DInputManager::Vibrate(float leftIntensity, float rightIntensity) {
  Gamepad::Current().SetMotorSpeeds(leftIntensity, rightIntensity);
}

void DInputManager::Vibrate(float leftIntensity, float rightIntensity, float time) {
  Vibrate(leftIntensity, rightIntensity);
  DInputManager* self = Instance();
  if (!self) return;
  self->tween.Kill();
  self->tween = Tween::DelayedCall(self, time, [] { Vibrate(0, 0); }).SetUpdate(true);
}

void DInputManager::InputStopMoment() {
  if (DInputManager* self = Instance()) self->StartRoutine(self->StopMoment());
}

Routine DInputManager::StopMoment() {
  if (!StagorManager::Instance() || !IsEnableInput) co_return;
  IsEnableInput = false;
  co_await RealSeconds(kInputPauseSeconds);
  IsEnableInput = true;
}

void DInputManager::OnStart() {
  Vibrate(0, 0, 0);
  StartRoutine(EnableMenuLater());
  d = StagorManager::Instance();
  // The guide to the menu is for players who have never opened it.
  if (UIManager* ui = UIManager::Instance();
      ui && ui->MenuGuid && SaveFile::Main().Get<bool>(SaveKeyUtility::MenuOpened, false))
    ui->MenuGuid->Owner().SetActive(false);
}

Routine DInputManager::EnableMenuLater() {
  co_await RealSeconds(kMenuDelaySeconds);
  isEnableMenu = true;
}

namespace {
ButtonPanelManngers* Panel() { return ButtonPanelManngers::Instance(); }

void Show(const RefBase& control, bool shown) {
  if (auto* object = dynamic_cast<Component*>(control.GetObject()))
    object->Owner().SetActive(shown);
  else if (auto* scene = dynamic_cast<SceneObject*>(control.GetObject()))
    scene->SetActive(shown);
}

// Which of the panel's controls each form shows: joystick, Move, AttackS, Attack, Jump, Neck, Dash,
// changeImage. A control a form leaves as it was is `kKeep`.
enum Shown : int8_t { kHide = 0, kShow = 1, kKeep = -1 };
struct PanelLayout {
  Shown joystick, move, attackS, attack, jump, neck, dash, changeImage;
};
constexpr PanelLayout kDeerPanel{kShow, kHide, kShow, kShow, kShow, kShow, kShow, kHide};
constexpr PanelLayout kHumanPanel{kShow, kHide, kShow, kShow, kShow, kShow, kHide, kShow};
// Riding: the direction keys stand in for the joystick. The robot keeps its attack and jump controls for
// its weapon and booster; other rides show the keys alone.
constexpr PanelLayout kRoboPanel{kHide, kShow, kKeep, kKeep, kKeep, kHide, kHide, kHide};
constexpr PanelLayout kRidePanel{kHide, kShow, kHide, kHide, kHide, kHide, kHide, kHide};

void Show(const RefBase& control, Shown shown) {
  if (shown != kKeep) Show(control, shown == kShow);
}

void ShowPanel(const PanelLayout& layout) {
  ButtonPanelManngers* panel = Panel();
  if (!panel) return;
  if (EasyJoytisyMove* stick = EasyJoytisyMove::instance.Get(); stick && stick->joystick)
    stick->joystick->Owner().SetActive(layout.joystick == kShow);
  Show(panel->Move, layout.move);
  Show(panel->AttackS, layout.attackS);
  Show(panel->Attack, layout.attack);
  Show(panel->Jump, layout.jump);
  Show(panel->Neck, layout.neck);
  Show(panel->Dash, layout.dash);
  Show(panel->changeImage, layout.changeImage);
}
}  // namespace

void DInputManager::UpdateInput() {
  if (!IsEnableInput || !d || EraManager::IsTravering()) return;
  ButtonPanelManngers* panel = Panel();
  // The debug toggle reads the key itself: the facade logs every non-arrow key that is not down.
  if (Input::GetKeyDown("F1"))
    if (UIManager* ui = UIManager::Instance(); ui && ui->DebugPanel)
      ui->DebugPanel->SetActive(!ui->DebugPanel->IsActive());
  Application::SetCursorVisible(true);
  // A dead creature, or one out of HP, takes no input; once the revive was refused, the scene restarts.
  if (d->CurrentSTATE.Value() == DSTATE::Dead || (d->DStatusScript && d->DStatusScript->DeerHP <= 0)) {
    if (panel && panel->IsNoCover) {
      panel->IsNoCover = false;
      if (Alive(panel->CoverPanel)) panel->CoverPanel->SetActive(false);
      SceneChanger::Reload();
    }
    return;
  }
  if (IsGameFinished && panel && panel->IsNoCover) SceneChanger::Reload();
  // A story sequence takes the input; with a revive bought in this scene, it is skipped at once.
  if (CityTimelineManager* sequences = CityTimelineManager::Instance();
      sequences && sequences->IsTimelinePlaying()) {
    if (panel && panel->IsCover) sequences->SkipTimeline();
    return;
  }

  // Settings and menu: "Menu" closes an open settings screen, which takes all input while open; then,
  // once the first seconds are over, it opens or closes the menu.
  bool menuPressed = InputUtility::GetButtonDown("Menu");
  if (SettingsGUIManager* settings = SettingsGUIManager::Instance();
      settings && SettingsGUIManager::IsOpen()) {
    if (menuPressed) settings->DoSettings(false);
    return;
  }
  if (MenuManager* menu = MenuManager::Instance(); isEnableMenu && menu && menuPressed) {
    if (!MenuManager::IsOpen()) {
      SaveFile::Main().Set<bool>(SaveKeyUtility::MenuOpened, true);
      menu->DoMenu(true);
    } else {
      menu->DoMenu(false);
    }
    return;
  }

  // The attack latch. It ends when neither the button nor the on-screen flag holds the attack any more,
  // however the attack began.
  bool attackHeld = InputUtility::GetButton("Attack") || (panel && panel->IsAttack);
  if (!isAttacking) {
    if (attackHeld) isAttacking = true;
  } else if (!attackHeld) {
    isAttacking = false;
    if (panel) panel->IsNotPonitAttack = false;
    d->AttackFinish();
  }
  if (panel && d->CurrentSTATE.Value() == DSTATE::Human && !panel->IsDash && panel->IsNotPonitDash) {
    Log::Info("back to the deer");
    panel->IsNotPonitDash = false;
    d->BecomeDeerFrom(DSTATE::Human);
    if (d->DGrabCheckerScript) d->DGrabCheckerScript->DontGrab();
  }
  if (Time::Scale() == 0) return;
  // A zone takes the mount press first.
  if (ZoneManager::Instance() && (InputUtility::GetButtonDown("Mount") || (panel && panel->IsF)) &&
      ZoneManager::LoadZoneScnene())
    return;
  Check_STAGOR();
  if (panel && panel->IsNeck)
    if (DBread* bread = d->GetComponent<DBread>()) bread->BreadChangeFinish();
}

void DInputManager::Check_STAGOR() {
  ButtonPanelManngers* panel = Panel();
  bool attackPressed = InputUtility::GetButtonDown("Attack") || (panel && panel->IsAttack);
  if (InputUtility::GetButtonDown("Jump") || (panel && panel->IsJump)) {
    if (d->HeadControllerScript) d->HeadControllerScript->GetButtonDown_Jump();
    if (DRider* rider = d->DRiderScript.Get()) rider->GetButtonDown_Jump();
    if (d->DAttackScript) d->DAttackScript->GetButtonUp_Attack();
  }
  // The mount button puts on a touched pickup first, else boards or gets off; the on-screen flag is a
  // level and acts while held.
  bool mountTaken = false;
  if (InputUtility::GetButtonDown("Mount") || (panel && panel->IsF)) {
    if (DEquipChecker* checker = d->DEquipCheckerScript.Get()) mountTaken = checker->GetButtonDown_Mount();
    if (DRider* rider = d->DRiderScript.Get(); rider && !mountTaken)
      mountTaken = rider->GetButtonDown_Mount();
  }
  DSTATE state = d->CurrentSTATE.Value();
  // A ridden animal takes the stick; the creature's own form stays as it was.
  if (state != DSTATE::Ride)
    if (DRider* rider = d->DRiderScript.Get()) rider->Steer_Animal(StagorManager::MoveInput());
  switch (state) {
    case DSTATE::Ride:
      ShowPanel(IsRobo ? kRoboPanel : kRidePanel);
      // The robot's booster reads the Dash flag as its boost held, for the whole ride.
      if (IsRobo && panel) panel->IsDash = true;
      if (DRider* rider = d->DRiderScript.Get()) {
        rider->Update_Rider(StagorManager::MoveInput());
        if (attackPressed) rider->GetButtonDown_Attack();
      }
      break;
    case DSTATE::Human:
      LeaveRobo();
      ShowPanel(kHumanPanel);
      Check_Mount(mountTaken);
      // The human form swings its own way; worn equipment does not take the press here.
      if (attackPressed && d->DAttackScript) d->DAttackScript->GetButtonDown_Attack();
      break;
    case DSTATE::Normal:
    case DSTATE::Ragdoll:
      LeaveRobo();
      ShowPanel(kDeerPanel);
      if (panel && panel->IsNeck) {
        Log::Info("Neck Down");
        panel->IsNeck = false;
        if (d->HeadControllerScript) d->HeadControllerScript->GetButtonDown_Neck();
      }
      if (panel && !panel->IsNeck && panel->IsNotPonitNeck) {
        Log::Info("Neck Up");
        panel->IsNotPonitNeck = false;
        if (d->HeadControllerScript) d->HeadControllerScript->GetButtonUp_Neck();
      }
      if (state == DSTATE::Normal && (InputUtility::GetButtonDown("Human") || (panel && panel->IsDash)) &&
          d->HasHumanForm()) {
        Log::Info("to the human form");
        d->BecomeHuman();
        if (d->DGrabCheckerScript) d->DGrabCheckerScript->GetButtonDown_Human();
        // The press that entered the form must not count as the release that leaves it.
        if (panel) panel->IsNotPonitDash = false;
      }
      Check_Mount(mountTaken);
      // Worn equipment, when there is some, takes the press first in the deer forms; a gun consumes it.
      if (attackPressed && !(d->DEquipCheckerScript && d->DEquipCheckerScript->GetButtonDown_Attack()) &&
          d->DAttackScript)
        d->DAttackScript->GetButtonDown_Attack();
      break;
    default:
      break;
  }
}

void DInputManager::LeaveRobo() {
  // The boost held for the robot must not read as a press of Dash once the ride is over.
  if (IsRobo)
    if (ButtonPanelManngers* panel = Panel()) panel->IsDash = false;
  IsRobo = false;
}

void DInputManager::Check_Mount(bool pressTaken) {
  DEquipChecker* checker = d->DEquipCheckerScript.Get();
  if (!checker) return;
  ButtonPanelManngers* panel = Panel();
  bool held = InputUtility::GetButton("Mount") || (panel && (panel->IsF || panel->IsPerspective));
  if (pressTaken) {
    mountEquipped = true;
    return;
  }
  // Holding Mount takes items off, one a frame; a hold whose press put something on or boarded keeps it
  // until released.
  if (held && !mountEquipped) checker->GetButton_Mount();
  if (!held) {
    mountEquipped = false;
    if (panel && panel->IsNotPonitF) {
      panel->IsNotPonitF = false;
      checker->GetButtonUp_Mount();
    }
  }
}

void GameBtn::Describe(Type<GameBtn>& type) {
  type.Method("RiderDown", &GameBtn::RiderDown)
      .Method("RiderUp", &GameBtn::RiderUp)
      .Method("EquipDown", &GameBtn::EquipDown)
      .Method("EquipUp", &GameBtn::EquipUp)
      .Method("PPDown", &GameBtn::PPDown)
      .Method("PPUp", &GameBtn::PPUp)
      .Method("JumpDown", &GameBtn::JumpDown)
      .Method("JumpUp", &GameBtn::JumpUp)
      .Method("DashDown", &GameBtn::DashDown)
      .Method("DashUp", &GameBtn::DashUp);
}

namespace {
void SetFlag(bool ButtonPanelManngers::*flag, bool value, const char* log = nullptr) {
  if (log) Log::Info("{}", log);
  if (ButtonPanelManngers* panel = Panel()) panel->*flag = value;
}
}  // namespace

void GameBtn::RiderDown() {
  Log::Info("RiderDown");
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DRiderScript)
    hub->DRiderScript->GetButtonDown_Mount();
}

void GameQuit::Describe(Type<GameQuit>& type) { type.Method("Quit", &GameQuit::Quit); }

void GameQuit::Quit() { Application::Quit(); }

void GameBtn::RiderUp() { SetFlag(&ButtonPanelManngers::IsF, false, "RiderUp"); }
void GameBtn::EquipDown() { SetFlag(&ButtonPanelManngers::IsF, true, "EquipDown"); }
void GameBtn::EquipUp() { SetFlag(&ButtonPanelManngers::IsF, false); }
void GameBtn::PPDown() { SetFlag(&ButtonPanelManngers::IsPerspective, true, "PPDown"); }
void GameBtn::PPUp() { SetFlag(&ButtonPanelManngers::IsPerspective, false); }
void GameBtn::JumpDown() {
  AdMgrHelper::ShowAD(6);
  SetFlag(&ButtonPanelManngers::IsJump, true, "JumpDown");
}
void GameBtn::JumpUp() { SetFlag(&ButtonPanelManngers::IsJump, false); }
void GameBtn::DashDown() { SetFlag(&ButtonPanelManngers::IsDash, true); }
void GameBtn::DashUp() { SetFlag(&ButtonPanelManngers::IsDash, false); }

}  // namespace stagor
