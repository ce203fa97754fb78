#pragma once
// The enemies' half of combat around their hurt boxes: hurt boxes that change the character's look on
// each hit, the enemies' attack volumes (a swing switched by a Fighter, and an always-armed one on bullets,
// bodies and beams), the animator state that ends a swing, a trigger that throws bodies away and the small
// pool of hit sparks of the animals' collisions. Every hit on the player leaves through the damage router.
#include <memory>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/data_assets.h"
#include "game/npc/enemy_controller.h"

namespace stagor {

class MaterialAsset;
class MeshRenderer;
class ParticleSystem;

/// The attack `attackIndex` of a kind's record, copied; a missing record or index is logged and gives an
/// attack of no damage.
EnemyAttack EnemyAttackOf(EnemyType enemyType, int attackIndex);

/// A hurt box that steps the character's material on every routed hit; without a renderer set, the first
/// skinned mesh below the character is used.
class HitMaterialChanger : public EnemyHitBox {
 public:
  static void Describe(Type<HitMaterialChanger>& type);
  Ref<MeshRenderer> skinnedMeshRenderer;
  std::vector<AssetRef<MaterialAsset>> materials;
  int currentIndex = 0;
  void GetDamage(float damage, float damageInterval, bool activateRagdoll) override;
  virtual void MaterialChange();
};

/// The same, and two faces shown in turn.
class HitMaterialChangerWithFace : public HitMaterialChanger {
 public:
  static void Describe(Type<HitMaterialChangerWithFace>& type);
  std::vector<Ref<SceneObject>> Faces{2};
  int index = 0;
  void MaterialChange() override;
};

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

/// Entering its animator state ends the swing of the character's Fighter.
class AttackFinishedState : public StateBehaviour {
 public:
  static void Describe(Type<AttackFinishedState>&) {}
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;

 private:
  Ref<Fighter> fighter;
};

/// A trigger that throws entering bodies away from it, up and spinning.
class AttackForce : public UpdateFromEx {
 public:
  static void Describe(Type<AttackForce>& type);
  float _forceHeight = 0.5f, _forcePower = 10, _torquePower = 0;
  void OnTriggerEnter(Collider& other) override;
};

/// A small pool of hit sparks, made at creation and never grown.
class HitEffectManager : public UpdateFromEx {
 public:
  static void Describe(Type<HitEffectManager>& type);
  static inline Ref<HitEffectManager> instance;
  static inline float minCollisionImpulse = 100;
  Ref<SceneObject> particleStencil;
  float particleLength = 0.2f;
  bool noEffect = false;
  int objectPoolLength = 5;
  std::vector<Ref<ParticleSystem>> pool;

  void OnCreate() override;
  static void PlayEffect(const Vec3& pos);

 private:
  Routine Hide(Ref<ParticleSystem> particle);
};

}  // namespace stagor
