/*
 * Implements worn items that act through their equip, unequip and per-frame calls. The flight unit
 * looks up its two bodies through the hub, pushes the one that fits the current state while Jump
 * is held, and keeps its screen button in step with whether it can fly. The jukebox starts and
 * stops its music with wearing and moves its box when the form changes. The two power-ups do no
 * work per frame: each sets one hub flag when put on and clears it when taken off, after the base
 * class has run.
 */
#include "game/combat/simple_equipment.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {
// Takes a pointer to the hub's member, so both power-ups share one null check. With no hub the
// change is dropped and not retried.
void SetHubFlag(bool StagorManager::*flag, bool value) {
  if (StagorManager* hub = StagorManager::Instance()) hub->*flag = value;
}
}  // namespace

// ---- Jet pack -------------------------------------------------------------------------------------------

void DEquip_FlightUnit::Describe(Type<DEquip_FlightUnit>& type) {
  type.Extends<DEquipment>()
      .Field("force_Deer", &DEquip_FlightUnit::force_Deer)
      .Field("force_Human", &DEquip_FlightUnit::force_Human)
      .Field("jet", &DEquip_FlightUnit::jet)
      .Field("sfx_in_boost", &DEquip_FlightUnit::sfx_in_boost)
      .Field("sfx_exp_boost", &DEquip_FlightUnit::sfx_exp_boost)
      .Field("sfx_end_boost", &DEquip_FlightUnit::sfx_end_boost);
}

// UpdateMe calls this again each frame while rig_Deer is empty, so a hub or head controller that
// appears late is still picked up.
void DEquip_FlightUnit::Init() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  if (hub->HeadControllerScript) rig_Deer = hub->HeadControllerScript->GetComponent<Rigidbody>();
  if (hub->DHumanScript) rig_Human = hub->DHumanScript->GetRigidbody();
}

void DEquip_FlightUnit::ShowButton(bool show) {
  UIManager* ui = UIManager::Instance();
  // Comparing with the current state first means SetActive runs only on a change, although
  // UpdateMe asks every frame.
  if (ui && ui->FlightUnitButton && ui->FlightUnitButton->IsActive() != show)
    ui->FlightUnitButton->SetActive(show);
}

void DEquip_FlightUnit::UpdateMe() {
  if (!rig_Deer) Init();
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  bool held = InputUtility::GetButton("Jump") || (panel && panel->IsJump);
  if (IsEquipped) {
    DSTATE state = StagorManager::CurrentSTATEValue();
    bool canFly = state == DSTATE::Normal || state == DSTATE::Human;
    ShowButton(canFly);
    if (canFly) {
      if (InputUtility::GetButtonDown("Jump") || (panel && panel->IsJump)) {
        if (sfx_in_boost) sfx_in_boost->Play();
        if (jet && !jet->IsPlaying()) jet->Play();
      }
      Rigidbody* body = state == DSTATE::Normal ? rig_Deer.Get() : rig_Human.Get();
      float force = state == DSTATE::Normal ? force_Deer : force_Human;
      // VelocityChange ignores mass, and the frame time makes the gain independent of frame rate.
      // With force_Deer 2 and a frame of 0.02 s, one frame adds 2 * 0.02 * 30 = 1.2 m/s upward.
      if (body && held)
        body->AddForce(Vec3(0, force * Time::Delta() * kThrustScale, 0), ForceMode::VelocityChange);
    }
  }
  // The jet ends when nothing holds Jump any more, however it was started.
  if (!held && jet && jet->IsPlaying()) {
    jet->Stop();
    if (sfx_end_boost) sfx_end_boost->Play();
    if (sfx_in_boost) sfx_in_boost->Stop();
  }
}

void DEquip_FlightUnit::OnDisable() {
  ShowButton(false);
  DEquipment::OnDisable();
}

void DEquip_FlightUnit::OnUnequip() {
  // UpdateMe touches the button only while the unit is equipped, so it has to be hidden here or it
  // would stay on screen.
  ShowButton(false);
  DEquipment::OnUnequip();
}

// ---- Jukebox --------------------------------------------------------------------------------------------

void DEquip_Juke::Describe(Type<DEquip_Juke>& type) {
  type.Extends<DEquipment>()
      .Field("juke", &DEquip_Juke::juke)
      .Field("jPosi_Normal", &DEquip_Juke::jPosi_Normal)
      .Field("jPosi_Human", &DEquip_Juke::jPosi_Human);
}

void DEquip_Juke::OnEquip() {
  DEquipment::OnEquip();
  BGMManager::PlayJuke();
}

void DEquip_Juke::OnUnequip() {
  DEquipment::OnUnequip();
  BGMManager::StopJuke();
}

void DEquip_Juke::UpdateMe() {
  if (!juke) return;
  bool human = StagorManager::StateEquals(DSTATE::Human);
  Transform* anchor = human ? jPosi_Human.Get() : jPosi_Normal.Get();
  // The box moves only when the form changes. If the new form has no anchor, isPosiHuman keeps its
  // old value, so the move is tried again next frame.
  if (human == isPosiHuman || !anchor) return;
  juke->SetPosition(anchor->Position());
  juke->SetRotation(anchor->Rotation());
  isPosiHuman = human;
}

// ---- Power-ups ------------------------------------------------------------------------------------------

void DEquip_MaxPower::OnEquip() {
  DEquipment::OnEquip();
  SetHubFlag(&StagorManager::IsMaxPower, true);
}

void DEquip_MaxPower::OnUnequip() {
  DEquipment::OnUnequip();
  SetHubFlag(&StagorManager::IsMaxPower, false);
}

void DEquip_NoDamage::OnEquip() {
  DEquipment::OnEquip();
  SetHubFlag(&StagorManager::IsNoDamage, true);
}

void DEquip_NoDamage::OnUnequip() {
  DEquipment::OnUnequip();
  SetHubFlag(&StagorManager::IsNoDamage, false);
}

}  // namespace stagor
