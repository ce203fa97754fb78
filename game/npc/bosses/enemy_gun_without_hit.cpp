/*
 * Fires enemy bullets at the player's current position, as single shots or timed bursts. Fire
 * chooses between them, and both end in NormalFire, which picks the muzzle, plays the impact
 * effect and gun sound and launches the projectile. The attack record comes from Setup, so that
 * has to run before the first shot and again after `enemyType` or `attackIndex` changes.
 */
#include "game/npc/bosses/enemy_gun_without_hit.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/projectiles.h"
#include "game/framework/effect_manager.h"
#include "game/framework/player_link.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_hit_volumes.h"

namespace stagor {

void EnemyGunWithoutHit::Describe(Type<EnemyGunWithoutHit>& type) {
  type.Field("gunType", &EnemyGunWithoutHit::gunType)
      .Field("enemyType", &EnemyGunWithoutHit::enemyType)
      .Field("attackIndex", &EnemyGunWithoutHit::attackIndex)
      .Field("FireFXParent", &EnemyGunWithoutHit::FireFXParent)
      .Field("bullet_s", &EnemyGunWithoutHit::bullet_s)
      .Field("isRapid", &EnemyGunWithoutHit::isRapid)
      .Field("rapidCount", &EnemyGunWithoutHit::rapidCount)
      .Field("rapidFireInterval", &EnemyGunWithoutHit::rapidFireInterval)
      .Field("shotSpeed", &EnemyGunWithoutHit::shotSpeed)
      .Method("Fire", &EnemyGunWithoutHit::Fire)
      .Method("NormalFire", &EnemyGunWithoutHit::NormalFire)
      .Method("Setup", &EnemyGunWithoutHit::Setup);
}

void EnemyGunWithoutHit::Setup() { enemyAttack = EnemyAttackOf(enemyType, attackIndex); }

void EnemyGunWithoutHit::Fire() {
  if (isRapid)
    StartRoutine(RapidFire(rapidCount));
  else
    NormalFire();
}

// Also waits after the last shot: three shots at 0.15 s leave at about 0, 0.15 and 0.30 s, and the
// routine ends near 0.45 s. A count of 0 or less fires nothing.
Routine EnemyGunWithoutHit::RapidFire(int count) {
  for (int i = 0; i < count; ++i) {
    NormalFire();
    co_await Seconds(rapidFireInterval);
  }
}

void EnemyGunWithoutHit::NormalFire() {
  Transform* muzzle = &GetTransform();
  if (!FireFXParent.empty()) {
    // Wrapping before use keeps the index valid even if the list has shrunk since the last shot.
    // With three muzzles the turns run 0, 1, 2, then 3 % 3 = 0. An empty muzzle entry still takes
    // its turn, fired from this object's own position.
    currentGunIndex %= int(FireFXParent.size());
    if (Transform* at = FireFXParent[size_t(currentGunIndex)].Get()) muzzle = at;
    ++currentGunIndex;
  }
  const Vec3 from = bullet_s ? bullet_s->Position() : muzzle->Position();
  EffectManager::EffectPlay(EffectType::Ricochet_Normal, from);
  // Without the effect data, or with a gun type past the end of its list, the shot goes out
  // silently.
  if (EffectDataScriptable* effects = DatassetManager::EffectData();
      effects && size_t(gunType) < effects->EffectGunList.size())
    SoundManager::PlaySound(effects->EffectGunList[size_t(gunType)].FireSFX, 1, from);
  ProjectileManager::AddProjectile(enemyAttack, gunType, from, PlayerLink::Position(), shotSpeed);
}

}  // namespace stagor
