/*
 * Finds who can take a hit and plays the shared feedback only once the target has accepted it. For
 * player hits, the collider overload looks up the attack's row and the hit point, then the
 * transform overload tries an ObjectHasHealthBar and after it an EnemyHitBox. Its answer decides
 * whether the blow-off, effect and camera shake follow. Enemy hits go straight to the player's
 * DHitbox.
 */
#include "game/combat/damage_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/destructible.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/npc/bosses/boss_deer.h"
#include "game/npc/enemy_controller.h"
#include "game/player/camera_helpers.h"
#include "game/player/d_hitbox.h"
#include "game/player/stagor_manager.h"
#include "game/vehicles/vehicle_changer.h"

namespace stagor {

bool DamageManager::DamageFromDeer(Collider& other, DAttackType dAttackType, Vec3 hitPosition) {
  // A deer boss's dodge sensor takes no damage: reaching it makes the deer dodge.
  if (other.CompareTag(BossDeerHitChecker::kTag)) {
    if (BossDeerHitChecker* sensor = other.GetComponent<BossDeerHitChecker>()) sensor->OnHit();
    // False tells the caller that nothing was hit, so a chainsaw, for example, does not start a
    // cut on the sensor.
    return false;
  }
  if (other.isTrigger) return false;
  DeerAttackDataScriptable* table = DatassetManager::DeerAttackData();
  const DeerAttack* row = table ? table->Row(dAttackType) : nullptr;
  // Without a row there is no damage value, so the hit ends before it touches the target.
  if (!row) return false;
  Vec3 player = StagorManager::DPosition();
  if (hitPosition == Vec3(0)) hitPosition = other.ClosestPoint(player);
  Vec3 push = hitPosition - player;  // not normalised: a far hit pushes harder
  Transform& target = other.GetTransform();
  if (!DamageFromDeer(target, float(row->Damage), row->DamageInterval, row->activateRagdoll)) return false;
  if (row->activateRagdoll) {
    // Must come before BlowOff, which needs a body that can move.
    VehicleActivateRigidbody(target);
    BlowOff(target, push);
  }
  EffectManager::EffectPlay(row->effectType, hitPosition, Quat(1, 0, 0, 0));
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->CameraShakeScript)
    hub->CameraShakeScript->Shake();
  return true;
}

bool DamageManager::DamageFromDeer(Transform& target, float damage, float damageInterval,
                                   bool activateRagdoll) {
  // Replaces the row's damage; a target with Durability 2 still loses 500000 HP.
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->IsMaxPower) damage = kMaxPowerDamage;
  ObjectHasHealthBar* destructible = target.GetComponent<ObjectHasHealthBar>();
  // A destructible with no HP left does not end the search: the same object may also carry an
  // enemy hit box.
  if (destructible && destructible->HP > 0) {
    destructible->GetDamage(damage, damageInterval);
    return true;
  }
  EnemyHitBox* hitBox = target.GetComponent<EnemyHitBox>();
  if (!hitBox) return false;
  EnemyController* enemy = hitBox->EnemyControllerScript();
  if (!enemy) {
    Log::Info("ECSない！！ + {}", target.Owner().name);
    return false;
  }
  // Dead or grabbed enemies refuse the hit, so the caller plays no effect or shake for them.
  if (enemy->HP <= 0 || enemy->Grabbed) return false;
  hitBox->GetDamage(damage, damageInterval, activateRagdoll);
  return true;
}

bool DamageManager::DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, const Vec3& from) {
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->IsNoDamage) return false;
  DHitbox* hurtBox = collider.GetComponent<DHitbox>();
  if (!hurtBox) return false;
  // A refused hit returns here, so the reaction and the effect belong to accepted damage only.
  if (!hurtBox->GetDamage(float(eAttack.Damage), eAttack.DamageInterval, eAttack.activateRagdoll))
    return false;
  hurtBox->GetDamageReaction(collider, from);
  EffectManager::EffectPlay(eAttack.effectType, collider.ClosestPoint(from), Quat(1, 0, 0, 0));
  return true;
}

void DamageManager::VehicleActivateRigidbody(Transform& target) {
  if (VehicleChanger* vehicle = target.GetComponent<VehicleChanger>()) vehicle->ActivateRigidbody(false);
}

void DamageManager::BlowOff(Rigidbody& rig, const Vec3& dir, float force) {
  // With dir (0, 0, 3) and force 2, the velocity changes by (0, 0, 6) and the spin by (2, 2, 2).
  rig.AddForce(dir * force, ForceMode::VelocityChange);
  rig.AddTorque(Vec3(force), ForceMode::VelocityChange);
}

void DamageManager::BlowOff(Transform& target, const Vec3& direction) {
  Rigidbody* rig = target.GetComponent<Rigidbody>();
  ConstantScriptable* constant = DatassetManager::Constant();
  // A target without a body, or a game without the constants asset, is left unmoved; the damage
  // already dealt stands.
  if (rig && constant) BlowOff(*rig, direction, constant->FORCE_SMALL);
}

void DamageManager::BlowOff(const Vec3& dir, float force) {
  StagorManager* hub = StagorManager::Instance();
  if (hub && hub->StagorPuppetPelvisRigidbody) BlowOff(*hub->StagorPuppetPelvisRigidbody, dir, force);
}

}  // namespace stagor
