#pragma once
// The enemies' attack volumes: a swing switched by a Fighter, and an always-armed one. Every hit on the
// player goes to the player's hurt box.
#include <vector>

#include "game/combat/hit_colliders.h"
#include "game/framework/data_assets.h"
#include "game/npc/enemy_controller.h"

namespace stagor {

/// The attack `attackIndex` of a kind's record, copied; a missing record or index is logged and gives an
/// attack of no damage.
EnemyAttack EnemyAttackOf(EnemyType enemyType, int attackIndex);
/// One enemy attack on whatever `other` is: the player's hurt box takes it, anything else is untouched.
/// True when the hurt box took it.
bool EnemyAttackOnPlayer(Collider& other, const EnemyAttack& attack, const Vec3& from);

/// An enemy's swing volume: each touched object counts once between two Enables.
class EnemyHitCollider : public HitCollider {
 public:
  static void Describe(Type<EnemyHitCollider>& type);
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  EnemyAttack eAttack;
  std::vector<Ref<SceneObject>> AttackedObjects;
  void OnStart() override;
  void Enable() override;
  void Disable() override;
  void OnTriggerEnter(Collider& other) override;
};

/// An always-armed enemy volume: hits on entry, and while staying when the attack has an interval.
class EnemyHitColliderSpecial : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyHitColliderSpecial>& type);
  EnemyType enemyType = EnemyType::Other;
  int attackIndex = 0;
  bool IsActive = true;
  EnemyAttack eAttack;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
};

}  // namespace stagor
