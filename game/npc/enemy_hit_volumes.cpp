#include "game/npc/enemy_hit_volumes.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "game/framework/effect_manager.h"
#include "game/player/d_hitbox.h"
#include "game/player/stagor_manager.h"

namespace stagor {

EnemyAttack EnemyAttackOf(EnemyType enemyType, int attackIndex) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  Enemy* record = data ? data->Record(enemyType) : nullptr;
  if (record && attackIndex >= 0 && size_t(attackIndex) < record->EnemyAttackList.size())
    return record->EnemyAttackList[size_t(attackIndex)];
  Log::Warn("no attack {} for enemy kind {}", attackIndex, int(enemyType));
  return {};
}

bool EnemyAttackOnPlayer(Collider& other, const EnemyAttack& attack, const Vec3& from) {
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->IsNoDamage) return false;
  DHitbox* hurtBox = other.GetComponent<DHitbox>();
  if (!hurtBox || !hurtBox->GetDamage(float(attack.Damage), attack.DamageInterval, attack.activateRagdoll))
    return false;
  hurtBox->GetDamageReaction(other, from);
  EffectManager::EffectPlay(attack.effectType, other.ClosestPoint(from));
  return true;
}

void EnemyHitCollider::Describe(Type<EnemyHitCollider>& type) {
  type.Extends<HitCollider>()
      .Field("enemyType", &EnemyHitCollider::enemyType)
      .Field("attackIndex", &EnemyHitCollider::attackIndex);
}

void EnemyHitCollider::OnStart() {
  eAttack = EnemyAttackOf(enemyType, attackIndex);
  Disable();
}

void EnemyHitCollider::Enable() {
  AttackedObjects.clear();
  HitCollider::Enable();
}

void EnemyHitCollider::Disable() { HitCollider::Disable(); }

void EnemyHitCollider::OnTriggerEnter(Collider& other) {
  for (const Ref<SceneObject>& seen : AttackedObjects)
    if (seen.Get() == &other.Owner()) return;
  if (EnemyAttackOnPlayer(other, eAttack, GetTransform().Position()))
    AttackedObjects.emplace_back(&other.Owner());
}

void EnemyHitColliderSpecial::Describe(Type<EnemyHitColliderSpecial>& type) {
  type.Field("enemyType", &EnemyHitColliderSpecial::enemyType)
      .Field("attackIndex", &EnemyHitColliderSpecial::attackIndex)
      .Field("IsActive", &EnemyHitColliderSpecial::IsActive);
}

void EnemyHitColliderSpecial::OnStart() { eAttack = EnemyAttackOf(enemyType, attackIndex); }

void EnemyHitColliderSpecial::OnTriggerEnter(Collider& other) {
  if (IsActive) EnemyAttackOnPlayer(other, eAttack, GetTransform().Position());
}

void EnemyHitColliderSpecial::OnTriggerStay(Collider& other) {
  if (IsActive && eAttack.DamageInterval > 0) EnemyAttackOnPlayer(other, eAttack, GetTransform().Position());
}

}  // namespace stagor
