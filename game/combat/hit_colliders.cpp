/*
 * Turns animation events and physics contacts into damage calls. A start event reaches Fighter,
 * which enables the matching colliders through the virtual Enable, so a DHitCollider also forgets
 * the targets of its last swing; the end event, or leaving the attack state, disables them. While
 * a volume is on, its trigger contacts go to DamageManager::DamageFromDeer with the volume's
 * attack type. DHitColliderSpecial works without Fighter and is held back by its own clock and
 * IsActive. Fighter's isHitColliderON pairs the events, so a repeated start or end has no effect.
 */
#include "game/combat/hit_colliders.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/damage_manager.h"
#include "game/combat/destructible.h"
#include "game/framework/data_assets.h"

namespace stagor {

void EnsureKinematicBody(SceneObject& object, bool& done) {
  if (done) return;
  // Set before the body is looked for, so an object that brought its own body is not searched
  // again either, and that body keeps its settings.
  done = true;
  if (object.GetComponent<Rigidbody>()) return;
  Rigidbody* body = object.AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetKinematic(true);
}

// ---- HitCollider ----------------------------------------------------------------------------------------

void HitCollider::Describe(Type<HitCollider>& type) {
  type.Field("hitType", &HitCollider::hitType)
      .Method("Enable", &HitCollider::Enable)
      .Method("Disable", &HitCollider::Disable);
}

// Looked up on first use and kept; while none is found the next call looks again, and callers must
// accept null.
CapsuleCollider* HitCollider::Capsule() {
  if (!capsuleCollider) capsuleCollider = GetComponent<CapsuleCollider>();
  return capsuleCollider.Get();
}

void HitCollider::Enable() {
  if (CapsuleCollider* capsule = Capsule()) {
    // Made a trigger before it is switched on, so the capsule does not come on as a solid shape
    // that pushes things.
    capsule->isTrigger = true;
    capsule->SetEnabled(true);
  }
}

void HitCollider::Disable() {
  if (CapsuleCollider* capsule = Capsule()) capsule->SetEnabled(false);
}

// ---- Fighter --------------------------------------------------------------------------------------------

void Fighter::Describe(Type<Fighter>& type) {
  type.Method("OnHitEventStart", &Fighter::OnHitEventStart).Method("OnHitEventEnd", &Fighter::OnHitEventEnd);
}

void Fighter::InitHitColliders() {
  hitColliders.clear();
  for (HitCollider* collider : Owner().GetComponentsInChildren<HitCollider>())
    hitColliders.emplace_back(collider);
  // Collected only now: set after, so that a start event that collects them stays armed.
  isHitColliderON = false;
}

void Fighter::CollectIfEmpty() {
  if (hitColliders.empty()) InitHitColliders();
}

void Fighter::OnHitEventStart(int hitEvtValue) {
  if (isHitColliderON) return;
  // Collecting clears isHitColliderON, so it must come before the flag is set; the other way round
  // the end event would be ignored and the colliders would stay on.
  CollectIfEmpty();
  isHitColliderON = true;
  // Body parts are bits: a mask of 6 enables colliders whose hitType is 2 or 4 and passes over 1.
  // A hitType of 0 matches no mask.
  for (auto& collider : hitColliders)
    if (collider && (int(collider->hitType) & hitEvtValue) != 0) collider->Enable();
}

void Fighter::OnHitEventEnd() {
  if (!isHitColliderON) return;
  isHitColliderON = false;
  // The flag starts true, so an end event that comes before OnStart gets here with an empty list,
  // collects the colliders and switches them off.
  CollectIfEmpty();
  isHitColliderON = false;
  for (auto& collider : hitColliders)
    if (collider) collider->Disable();
}

// ---- DHitCollider ---------------------------------------------------------------------------------------

void DHitCollider::Describe(Type<DHitCollider>& type) {
  type.Extends<HitCollider>().Field("dAttackType", &DHitCollider::dAttackType);
}

void DHitCollider::OnStart() {
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
}

void DHitCollider::Enable() {
  HitCollider::Enable();
  AttackedObjects.clear();
  EnsureKinematicBody(Owner(), setRig);
}

bool DHitCollider::AttacedAlready(Collider& other) {
  // A destructible counts once per swing; its first contact is the one that hits.
  if (!other.GetComponent<ObjectHasHealthBar>()) return false;
  for (auto& seen : AttackedObjects)
    if (seen.Get() == &other.Owner()) return true;
  // Recorded by the collider's scene object, so several colliders on one object count as one
  // target.
  AttackedObjects.emplace_back(&other.Owner());
  return false;
}

void DHitCollider::OnTriggerEnter(Collider& other) {
  if (!AttacedAlready(other)) DamageManager::DamageFromDeer(other, dAttackType, Vec3(0));
}

// ---- DHitColliderSpecial --------------------------------------------------------------------------------

void DHitColliderSpecial::Describe(Type<DHitColliderSpecial>& type) {
  type.Field("dAttackType", &DHitColliderSpecial::dAttackType)
      .Field("minInterval", &DHitColliderSpecial::minInterval)
      .Field("IsActive", &DHitColliderSpecial::IsActive);
}

void DHitColliderSpecial::OnStart() {
  EnsureKinematicBody(Owner(), setRig);
  DeerAttackDataScriptable* table = DatassetManager::DeerAttackData();
  const DeerAttack* row = table ? table->Row(dAttackType) : nullptr;
  // Read once at start. A missing table or row leaves it false, and staying contacts are then
  // ignored.
  hasInterval = row && row->DamageInterval > 0;
}

void DHitColliderSpecial::Route(Collider& other) {
  Vec3 point = other.ClosestPoint(GetTransform().Position());
  DamageManager::DamageFromDeer(other, dAttackType, point);
}

void DHitColliderSpecial::OnTriggerEnter(Collider& other) {
  // A trigger never takes damage; it must not use up the interval of the solid thing behind it.
  if (other.isTrigger || !IsActive || Time::Now() - lastDamageTime <= minInterval) return;
  // One clock serves all targets. With minInterval 0.1, a contact routed at 5.00 s makes one at
  // 5.08 s drop out, whatever it touched, while one at 5.12 s passes. Staying contacts neither
  // read nor set this clock.
  lastDamageTime = Time::Now();
  Route(other);
}

void DHitColliderSpecial::OnTriggerStay(Collider& other) {
  if (IsActive && hasInterval) Route(other);
}

// ---- AttackStateMachineBehaviour ------------------------------------------------------------------------

void AttackStateMachineBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  // The Fighter must sit on the animator's own object. After a normal end event this call finds
  // the flag down and does nothing.
  if (Fighter* fighter = animator.GetComponent<Fighter>()) fighter->OnHitEventEnd();
}

}  // namespace stagor
