#include "game/player/d_attack.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/framework/effect_manager.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/car_path.h"
#include "game/vehicles/riding.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

// ---- DAddForce -----------------------------------------------------------------------------------

void DAddForce::Describe(Type<DAddForce>& type) {
  type.Field("force", &DAddForce::force)
      .Field("forceMode", &DAddForce::forceMode)
      .Field("isDeersRagdoll", &DAddForce::isDeersRagdoll)
      .Field("enabledForce", &DAddForce::enabledForce)
      .Field("enabledTorque", &DAddForce::enabledTorque);
}

void DAddForce::OnCreate() { rig = GetComponent<Rigidbody>(); }

void DAddForce::UpdateMe() {
  if (isDeersRagdoll && StagorManager::CurrentSTATEValue() != DSTATE::Ragdoll) return;
  Camera* camera = Camera::Main();
  if (!rig || !camera) return;
  Vec2 stick = StagorManager::MoveInput();
  Transform& view = camera->GetTransform();
  Vec3 d = view.Forward() * stick.y + view.Right() * stick.x;
  if (enabledForce) rig->AddForce(d * force * Time::Delta(), forceMode);
  if (enabledTorque) rig->AddTorque(-d * force * Time::Delta(), forceMode);
}

// ---- DAttack -------------------------------------------------------------------------------------

void DAttack::Describe(Type<DAttack>& type) {
  type.Field("InAttackCollider", &DAttack::InAttackCollider)
      .Field("EffectEventList", &DAttack::EffectEventList)
      .Method("GetButtonDown_Attack", &DAttack::GetButtonDown_Attack)
      .Method("GetButtonUp_Attack", &DAttack::GetButtonUp_Attack);
}

void DAttack::GetButtonDown_Attack() {
  StagorManager* hub = StagorManager::Instance();
  DSTATE state = hub ? hub->CurrentSTATE.Value() : DSTATE::Normal;
  // The human form swings its own volumes: the deer's would land a second hit in the frame of the press.
  if (InAttackCollider && state != DSTATE::Human) {
    if (InAttackCollider->Enabled() && Time::Now() - armedAt >= kAttackCycle) {
      // A latched attack (the auto-attack) presses every frame: each butt of the clip hits anew, so the
      // volume is off for one frame and armed again by the next press.
      InAttackCollider->SetEnabled(false);
      return;
    }
    if (!InAttackCollider->Enabled()) {
      armedAtStep = Time::FixedNow();
      armedAt = Time::Now();
    }
    InAttackCollider->SetEnabled(true);
    ++presses;
  }
  if (!hub) return;
  if (state == DSTATE::Normal && hub->Animator_Normal) hub->Animator_Normal->SetBool("IsAttacking", true);
  if (state == DSTATE::Human && hub->DHumanScript) hub->DHumanScript->Attack();
}

void DAttack::GetButtonUp_Attack() {
  if (StagorManager* hub = StagorManager::Instance()) {
    if (hub->Animator_Normal) hub->Animator_Normal->SetBool("IsAttacking", false);
    if (hub->Animator_Human) hub->Animator_Human->SetBool("IsAttacking", false);
  }
  if (!InAttackCollider) return;
  // A short press can end between two physics steps; it still gets the next one.
  if (InAttackCollider->Enabled() && Time::FixedNow() == armedAtStep && IsActiveAndEnabled()) {
    StartRoutine(DisarmAfterStep(presses));
    return;
  }
  InAttackCollider->SetEnabled(false);
}

Routine DAttack::DisarmAfterStep(uint64_t press) {
  co_await FixedStep();
  // A press that came meanwhile owns the volume now; its own release disarms it.
  if (press == presses && InAttackCollider) InAttackCollider->SetEnabled(false);
}

void DAttack::StateChanged(DSTATE state) {
  StagorManager* hub = StagorManager::Instance();
  if (state != DSTATE::Human && hub && hub->Animator_Human) hub->Animator_Human->SetTrigger("DStateChanged");
}

// ---- DBlowOff ------------------------------------------------------------------------------------

void DBlowOff::Describe(Type<DBlowOff>& type) { type.Field("invincibleTime", &DBlowOff::invincibleTime); }

void DBlowOff::BlowOff(const Vec3& hitPos) {
  if (Time::Now() - lastBlowOffTime < invincibleTime) return;
  lastBlowOffTime = Time::Now();
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  switch (hub->CurrentSTATE.Value()) {
    case DSTATE::Normal:
      if (hub->HeadControllerScript) hub->HeadControllerScript->ActivateRagDoll(false);
      [[fallthrough]];
    case DSTATE::Ragdoll:
    case DSTATE::Dead:
      // In a scene's first seconds the puppet is still held kinematic (it is let go a few seconds after
      // the start); a blow lets it go at once, so that the push at the end of the frame meets free bodies.
      if (Puppet* puppet = hub->StagorPuppet.Get(); puppet && puppet->mode == PuppetMode::Kinematic)
        puppet->mode = PuppetMode::Active;
      StartRoutine(BlowAtEndOfFrame(hitPos));
      break;
    default:
      break;
  }
}

void DBlowOff::OnTriggerEnter(Collider& other) {
  // A car's ride trigger reaches past its body: only the car itself knocks the deer down.
  if (other.Owner().CompareTag(DVehicleChecker::kRideTriggerTag)) return;
  CarPath* path = other.GetComponentInParent<CarPath>();
  if (!path || !path->IsRunning) return;
  Vec3 point = other.ClosestPoint(GetTransform().Position());
  BlowOff(point);
  EffectManager::EffectPlay(EffectType::BlowOff_Car, point);
}

Routine DBlowOff::BlowAtEndOfFrame(Vec3 hitPos) {
  co_await EndOfFrame();
  Vec3 dir = math::Normalize(GetTransform().Position() - hitPos);
  dir.y = 1;
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->HeadControllerScript)
    hub->HeadControllerScript->BlowPelvis(dir, true);
}

}  // namespace stagor
