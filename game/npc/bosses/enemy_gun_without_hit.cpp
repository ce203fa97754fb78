#include "game/npc/bosses/enemy_gun_without_hit.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/combat/projectiles.h"
#include "game/framework/effect_manager.h"
#include "game/framework/sound_manager.h"
#include "game/player/d_hitbox.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void EnemyGunWithoutHit::Describe(Type<EnemyGunWithoutHit>& type) {
  type.Field("gunType", &EnemyGunWithoutHit::gunType)
      .Field("enemyType", &EnemyGunWithoutHit::enemyType)
      .Field("attackIndex", &EnemyGunWithoutHit::attackIndex)
      .Field("FireFXParent", &EnemyGunWithoutHit::FireFXParent)
      .Field("isRapid", &EnemyGunWithoutHit::isRapid)
      .Field("rapidCount", &EnemyGunWithoutHit::rapidCount)
      .Field("rapidFireInterval", &EnemyGunWithoutHit::rapidFireInterval)
      .Field("shotSpeed", &EnemyGunWithoutHit::shotSpeed)
      .Method("Fire", &EnemyGunWithoutHit::Fire);
}

void EnemyGunWithoutHit::OnStart() {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  Enemy* record = data ? data->Record(enemyType) : nullptr;
  if (record && size_t(attackIndex) < record->EnemyAttackList.size())
    attack_ = record->EnemyAttackList[size_t(attackIndex)];
  else
    Log::Warn("{}: no attack {} for its enemy kind", Owner().name, attackIndex);
}

void EnemyGunWithoutHit::Fire() {
  if (isRapid)
    StartRoutine(Burst());
  else
    Shot();
}

Routine EnemyGunWithoutHit::Burst() {
  for (int i = 0; i < rapidCount; ++i) {
    Shot();
    co_await Seconds(rapidFireInterval);
  }
}

void EnemyGunWithoutHit::Shot() {
  Transform* muzzle = &GetTransform();
  if (!FireFXParent.empty()) {
    currentGunIndex %= int(FireFXParent.size());
    if (Transform* at = FireFXParent[size_t(currentGunIndex)].Get()) muzzle = at;
    ++currentGunIndex;
  }
  const Vec3 from = muzzle->Position();
  StagorManager* hub = StagorManager::Instance();
  DHitbox* hurtBox = hub ? hub->DHitboxScript.Get() : nullptr;
  const Vec3 aim = hurtBox ? hurtBox->GetTransform().Position() : StagorManager::DPosition();
  EffectManager::EffectPlay(EffectType::Ricochet_Normal, from);
  if (EffectDataScriptable* effects = DatassetManager::EffectData();
      effects && size_t(gunType) < effects->EffectGunList.size())
    SoundManager::PlaySound(effects->EffectGunList[size_t(gunType)].FireSFX, 1, from);
  // The tracer: a pooled bullet of the gun's kind that hurts nothing itself.
  auto tracer = std::make_shared<ProjectileData>();
  tracer->IsDeersAttack = false;
  tracer->HitLayerMask = 1u << 0 | 1u << 29;
  tracer->speed = shotSpeed;
  ProjectileManager::AddProjectile(gunType, tracer, from, aim);
  const float flight = shotSpeed > 0 ? glm::distance(from, aim) / shotSpeed : 0;
  Ref<DHitbox> target = hurtBox;
  const EnemyAttack attack = attack_;
  Tween::DelayedCall(this, flight, [target, aim, from, attack] {
    StagorManager* hub = StagorManager::Instance();
    if (!target || (hub && hub->IsNoDamage)) return;
    if (!StillThere(aim, target->GetTransform().Position())) return;
    if (target->GetDamage(float(attack.Damage), attack.DamageInterval, attack.activateRagdoll))
      EffectManager::EffectPlay(attack.effectType, target->GetTransform().Position());
  });
}

}  // namespace stagor
