/*
 * Changes how both forms run and jump while leg gear is worn, and shows its models and bursts.
 * Equipping and unequipping write straight into the deer's AnimalLocomotion and the human form's
 * animator or JumpAbility, reached through the StagorManager hub. The deer's run speed and both
 * jump values are remembered at the first write and later values are worked out from them, so
 * repeated changes do not add up. Take-offs arrive from DeerJumpBehaviour, which finds the worn
 * set's DEquip_LA and asks it for a burst.
 */
#include "game/combat/leg_gear.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "game/player/ambulor/ground_abilities.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/world/bread/d_bread.h"
#include "kits/animal/animal_locomotion.h"

namespace stagor {

AnimalLocomotion* DeerLocomotion() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->HeadControllerScript) return nullptr;
  return hub->HeadControllerScript->GetComponent<AnimalLocomotion>();
}

JumpAbility* HumanJump() {
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->DHumanScript) return nullptr;
  return hub->DHumanScript->GetComponent<JumpAbility>();
}

// ---- Boots ----------------------------------------------------------------------------------------------

void DEquip_Boots::BootSet::Describe(stagor::Type<BootSet>& type) {
  type.Field("state", &BootSet::state).Field("models", &BootSet::models);
}

void DEquip_Boots::Describe(Type<DEquip_Boots>& type) {
  type.Extends<DEquipment>()
      .Field("Boots", &DEquip_Boots::Boots)
      .Method("AllSetActiveFalse", &DEquip_Boots::AllSetActiveFalse);
}

void DEquip_Boots::OnEquip() {
  DEquipment::OnEquip();
  // Follows the base call because StateChanged returns at once while IsEquipped is false.
  StateChanged(StagorManager::CurrentSTATEValue());
  SetSpeeds(kRunSpeedScale);
}

void DEquip_Boots::OnUnequip() {
  DEquipment::OnUnequip();
  // Hidden directly, since StateChanged would leave the models as they are once the boots are off.
  AllSetActiveFalse();
  SetSpeeds(1);
}

void DEquip_Boots::SetSpeeds(float scale) {
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  if (AnimalLocomotion* deer = DeerLocomotion()) {
    // The negative start value marks a speed not yet read. If the deer runs at 6, wearing the
    // boots gives 12 and taking them off gives 6 again; equipping twice still gives 12, as the
    // scale is applied to the kept speed.
    if (baseRunSpeed_ < 0) baseRunSpeed_ = deer->runSpeed;
    deer->runSpeed = baseRunSpeed_ * scale;
  }
  // Written outright as 2 or 1, so no earlier animator speed is kept.
  if (hub->Animator_Human) hub->Animator_Human->speed = scale;
}

void DEquip_Boots::AllSetActiveFalse() {
  for (BootSet& set : Boots)
    for (auto& model : set.models)
      if (model) model->SetActive(false);
}

void DEquip_Boots::StateChanged(DSTATE state) {
  if (!IsEquipped) return;
  AllSetActiveFalse();
  StagorManager* hub = StagorManager::Instance();
  DBread* bread = hub ? hub->GetComponent<DBread>() : nullptr;
  // The models were hidden above, so returning here leaves the bread form without boots.
  if (bread && bread->DeerIsBread) return;
  // States other than Ride and Human share the Normal pair.
  DSTATE form = state == DSTATE::Ride || state == DSTATE::Human ? state : DSTATE::Normal;
  for (BootSet& set : Boots) {
    if (set.state != form) continue;
    for (auto& model : set.models)
      if (model) model->SetActive(true);
    // The first set listed for the form wins; a later one for the same form is not shown.
    return;
  }
  Log::Warn("{}: no boots for form {}", Owner().Path(), int(form));
}

// ---- Leg jets -------------------------------------------------------------------------------------------

void DEquip_LA::Describe(Type<DEquip_LA>& type) {
  type.Extends<DEquipment>()
      .Field("Jet_R", &DEquip_LA::Jet_R)
      .Field("Jet_L", &DEquip_LA::Jet_L)
      .Field("sfx_exp_boost", &DEquip_LA::sfx_exp_boost)
      .Field("waitTime", &DEquip_LA::waitTime)
      .Field("coolTime", &DEquip_LA::coolTime)
      .Field("lastTime", &DEquip_LA::lastTime)
      .Method("EffectPlay", &DEquip_LA::EffectPlay);
}

void DEquip_LA::OnEquip() {
  DEquipment::OnEquip();
  SetJumps(kDeerJumpWorn, kHumanJumpWorn);
}

void DEquip_LA::OnUnequip() {
  DEquipment::OnUnequip();
  SetJumps(kDeerJumpBare, kHumanJumpBare);
}

void DEquip_LA::SetJumps(float deer, float human) {
  // The scene's values are those of the bare multipliers; the worn ones scale them.
  if (AnimalLocomotion* locomotion = DeerLocomotion()) {
    // The kept height stands for multiplier 7. A deer that jumps 3 m bare gets 3 * 21 / 7 = 9 m
    // worn, and 3 * 7 / 7 = 3 m again when the gear comes off. The human's power goes the same
    // way, from 5 to 5 * 40 / 20 = 10.
    if (baseJumpHeight_ < 0) baseJumpHeight_ = locomotion->jumpHeight;
    locomotion->jumpHeight = baseJumpHeight_ * deer / kDeerJumpBare;
  }
  if (JumpAbility* jump = HumanJump()) {
    if (baseJumpPower_ < 0) baseJumpPower_ = jump->jumpPower;
    jump->jumpPower = baseJumpPower_ * human / kHumanJumpBare;
  }
}

void DEquip_LA::EffectPlay() {
  // Both forms come through here and share lastTime, so switching form does not shorten the wait.
  // Exactly coolTime after the last burst is still too early.
  if (!Owner().ActiveInHierarchy() || !IsEquipped || Time::Now() - lastTime <= coolTime) return;
  lastTime = Time::Now();
  if (Jet_R) Jet_R->Play();
  if (Jet_L) Jet_L->Play();
  if (sfx_exp_boost) sfx_exp_boost->Play();
  StagorManager* hub = StagorManager::Instance();
  // Sent only with an accepted burst, so the spine's fire keeps to the same cooldown.
  if (hub && hub->DEquipCheckerScript) hub->DEquipCheckerScript->Fire_Spine();
}

void DEquip_LA::OnJump_Deer() {
  if (Owner().ActiveInHierarchy()) StartRoutine(BurstLater());
}

Routine DEquip_LA::BurstLater() {
  co_await Seconds(waitTime);
  // EffectPlay tests worn and active again after the wait, so gear taken off in between does not
  // fire. The cooldown runs from the burst: a take-off at 10.0 s fires at 10.2 s, and the next
  // burst must come after 11.2 s.
  EffectPlay();
}

// ---- Jump state -----------------------------------------------------------------------------------------

void DeerJumpBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  // Kept once found; until then each jump looks again, so gear added later is picked up.
  if (!la) {
    StagorManager* hub = StagorManager::Instance();
    DEquipChecker* checker = hub ? hub->DEquipCheckerScript.Get() : nullptr;
    // A player without leg jets jumps too: look quietly.
    if (checker)
      for (const DEquipChecker::DEquipInfo& entry : checker->DEquipments)
        if (entry.Type == DEquipType::LA) la = dynamic_cast<DEquip_LA*>(entry.Equipment.Get());
  }
  if (!la) return;
  // As the game has always done: at once in the deer's own form, after the wait in the others.
  if (StagorManager::StateEquals(DSTATE::Normal))
    la->OnJump_Human();
  else
    la->OnJump_Deer();
}

}  // namespace stagor
