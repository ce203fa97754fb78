/*
 * Turns contacts around enemies into damage, changed looks, pushes and sparks. The attack volumes
 * copy their attack out of the enemy data once at start, then hand that copy and their own
 * position to DamageManager on a touch, so data edited later does not reach a volume already
 * started. The hurt boxes change the look first and then pass the hit to their base class. Sparks
 * come from a pool filled at creation; a spark is taken by activating its object and given back
 * when a timed routine deactivates it.
 */
#include "game/npc/enemy_hit_volumes.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "game/combat/damage_manager.h"

namespace stagor {

EnemyAttack EnemyAttackOf(EnemyType enemyType, int attackIndex) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  Enemy* record = data ? data->Record(enemyType) : nullptr;
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge number. With three attacks in the list, indexes 0 to 2 pass, while 3 is logged and gives
  // a default attack.
  if (!record || attackIndex < 0 || size_t(attackIndex) >= record->EnemyAttackList.size()) {
    Log::Error("no attack {} for enemy kind {}", attackIndex, int(enemyType));
    return {};
  }
  return record->EnemyAttackList[size_t(attackIndex)];
}

// ---- Hurt boxes that change the look ------------------------------------------------------------------

void HitMaterialChanger::Describe(Type<HitMaterialChanger>& type) {
  type.Extends<EnemyHitBox>()
      .Field("skinnedMeshRenderer", &HitMaterialChanger::skinnedMeshRenderer)
      .Field("materials", &HitMaterialChanger::materials);
}

void HitMaterialChanger::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  // A virtual call, so the variant with faces runs its own override from here without overriding
  // GetDamage.
  MaterialChange();
  EnemyHitBox::GetDamage(damage, damageInterval, activateRagdoll);
}

void HitMaterialChanger::MaterialChange() {
  if (materials.empty()) return;
  // The index moves before it is used: with three materials and a start at 0, the hits show 1, 2,
  // 0, 1. The empty check above also keeps this modulo from dividing by zero.
  currentIndex = (currentIndex + 1) % int(materials.size());
  const AssetRef<MaterialAsset>& next = materials[size_t(currentIndex)];
  // A character's skin is made by its model at load, so a template can leave the renderer to be found.
  if (!skinnedMeshRenderer)
    if (SceneObject* character = EnemyObject())
      skinnedMeshRenderer = character->GetComponentInChildren<SkinnedMeshRenderer>(true);
  // An empty slot keeps the present material, but the index has moved on, so the next hit tries
  // the entry after it. Only material slot 0 of the renderer is replaced.
  if (skinnedMeshRenderer && next && next->material) skinnedMeshRenderer->SetMaterial(0, next->material);
}

void HitMaterialChangerWithFace::Describe(Type<HitMaterialChangerWithFace>& type) {
  type.Extends<HitMaterialChanger>().Field("Faces", &HitMaterialChangerWithFace::Faces);
}

void HitMaterialChangerWithFace::MaterialChange() {
  HitMaterialChanger::MaterialChange();
  // The index swaps between 0 and 1, so the first hit shows Faces[1] and hides Faces[0]. The base
  // returning early on an empty material list does not stop this swap.
  index = (index + 1) % 2;
  for (size_t i = 0; i < Faces.size(); ++i)
    if (Faces[i]) Faces[i]->SetActive(int(i) == index);
}

// ---- Attack volumes -------------------------------------------------------------------------------------

void EnemyHitCollider::Describe(Type<EnemyHitCollider>& type) {
  type.Extends<HitCollider>()
      .Field("enemyType", &EnemyHitCollider::enemyType)
      .Field("attackIndex", &EnemyHitCollider::attackIndex);
}

void EnemyHitCollider::OnStart() { eAttack = EnemyAttackOf(enemyType, attackIndex); }

void EnemyHitCollider::Enable() {
  // Forgetting the last swing's objects lets the new swing hit them again. It is done before the
  // base enables the volume, so a touch recorded from then on stays in the list.
  AttackedObjects.clear();
  HitCollider::Enable();
}

void EnemyHitCollider::Disable() {
  AttackedObjects.clear();
  HitCollider::Disable();
}

void EnemyHitCollider::OnTriggerEnter(Collider& other) {
  // Touches are compared by owning object, not by collider: two colliders on one object give one
  // hit, while colliders on two separate child objects count apart.
  SceneObject* object = &other.Owner();
  auto same = [object](const Ref<SceneObject>& seen) { return seen.Get() == object; };
  if (std::any_of(AttackedObjects.begin(), AttackedObjects.end(), same)) return;
  AttackedObjects.push_back(object);
  DamageManager::DamageFromEnemy(other, eAttack, GetTransform().Position());
}

void EnemyHitColliderSpecial::Describe(Type<EnemyHitColliderSpecial>& type) {
  type.Field("enemyType", &EnemyHitColliderSpecial::enemyType)
      .Field("attackIndex", &EnemyHitColliderSpecial::attackIndex)
      .Field("IsActive", &EnemyHitColliderSpecial::IsActive);
}

void EnemyHitColliderSpecial::OnStart() { eAttack = EnemyAttackOf(enemyType, attackIndex); }

void EnemyHitColliderSpecial::OnTriggerEnter(Collider& other) {
  // No list of touched objects is kept here, so something that leaves and comes back is hit again.
  if (IsActive) DamageManager::DamageFromEnemy(other, eAttack, GetTransform().Position());
}

void EnemyHitColliderSpecial::OnTriggerStay(Collider& other) {
  // An interval of 0 limits the attack to the hit on entry. Above 0, the attack is passed on at
  // every stay event with its interval inside; this volume does not space the calls itself.
  if (IsActive && eAttack.DamageInterval > 0)
    DamageManager::DamageFromEnemy(other, eAttack, GetTransform().Position());
}

void AttackFinishedState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // Looked up on the animator's own object and kept; while none is found, the next entry into the
  // state looks again.
  if (!fighter) fighter = animator.GetComponent<Fighter>();
  if (fighter) fighter->OnHitEventEnd();
}

// ---- AttackForce ----------------------------------------------------------------------------------------

void AttackForce::Describe(Type<AttackForce>& type) {
  type.Field("_forceHeight", &AttackForce::_forceHeight)
      .Field("_forcePower", &AttackForce::_forcePower)
      .Field("_torquePower", &AttackForce::_torquePower);
}

void AttackForce::OnTriggerEnter(Collider& other) {
  // The search goes up through the parents, so a collider on a child part pushes the body that
  // carries it.
  Rigidbody* body = other.GetComponentInParent<Rigidbody>();
  if (!body) return;
  Vec3 from = GetTransform().Position(), to = other.GetTransform().Position();
  // Dropping the heights leaves a level direction, so the lift comes from _forceHeight alone. With
  // the defaults, a body straight along +x gets (1, 0.5, 0) times 10, an impulse of (10, 5, 0).
  from.y = to.y = 0;
  Vec3 push = math::Normalize(to - from) + Vec3(0, _forceHeight, 0);
  body->AddForce(push * _forcePower, ForceMode::Impulse);
  body->AddTorque(Vec3(1, 0, 0) * _torquePower, ForceMode::Force);
}

// ---- HitEffectManager -----------------------------------------------------------------------------------

void HitEffectManager::Describe(Type<HitEffectManager>& type) {
  type.Field("particleStencil", &HitEffectManager::particleStencil)
      .Field("particleLength", &HitEffectManager::particleLength)
      .Field("noEffect", &HitEffectManager::noEffect)
      .Field("objectPoolLength", &HitEffectManager::objectPoolLength);
}

void HitEffectManager::OnCreate() {
  // Set before the stencil check, so a manager without a stencil still receives PlayEffect calls
  // and ends them at an empty pool.
  instance = this;
  if (!particleStencil) return;
  for (int i = 0; i < objectPoolLength; ++i) {
    SceneObject& made = World::Instantiate(*particleStencil, &GetTransform());
    made.name = "Hit Effect";
    made.SetActive(false);
    if (ParticleSystem* particle = made.GetComponentInChildren<ParticleSystem>(true))
      pool.push_back(particle);
  }
}

void HitEffectManager::PlayEffect(const Vec3& pos) {
  HitEffectManager* manager = instance.Get();
  if (!manager || manager->noEffect) return;
  for (Ref<ParticleSystem>& particle : manager->pool) {
    // The owner's active flag is the busy mark: PlayEffect raises it and Hide lowers it, so no
    // separate list of free sparks is needed.
    if (!particle || particle->Owner().ActiveSelf()) continue;
    particle->GetTransform().SetPosition(pos);
    particle->Owner().SetActive(true);
    particle->Play();
    manager->StartRoutine(manager->Hide(particle));
    return;
  }
  // With five sparks held for 0.2 seconds, a sixth hit within that time shows nothing and only
  // leaves this message.
  Log::Info("Hit Effectのプールサイズが足りていません");
}

// The reference is taken by value, so the routine holds its own across the wait; it is tested
// again afterwards because the particle can be destroyed meanwhile.
Routine HitEffectManager::Hide(Ref<ParticleSystem> particle) {
  co_await Seconds(particleLength);
  if (particle) particle->Owner().SetActive(false);
}

}  // namespace stagor
