#pragma once
// The attack volumes of the player's side. Animation events of attack clips switch a character's hit
// colliders on by body part (Fighter); a swing volume hits each target once per swing (DHitCollider); the
// always-armed volume of a vehicle or mount hits while it is active (DHitColliderSpecial). Every contact
// leaves through DamageManager.
#include <cstdint>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "game/framework/game_types.h"
#include "game/framework/player_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class CapsuleCollider;
class Collider;
class SceneObject;

/// The capsule trigger of one attacking body part.
class HitCollider : public UpdateFromEx {
 public:
  static void Describe(Type<HitCollider>& type);
  virtual void Disable();
  virtual void Enable();

  HitType hitType = HitType::Other;

 protected:
  CapsuleCollider* Capsule();
  Ref<CapsuleCollider> capsuleCollider;
};

/// Owns a character's hit colliders and switches them from animation events.
class Fighter : public UpdateFromEx {
 public:
  static void Describe(Type<Fighter>& type);
  void OnStart() override { InitHitColliders(); }
  void InitHitColliders();
  /// Enables the colliders whose body part shares a bit with the mask; ignored while a swing is on.
  void OnHitEventStart(int hitEvtValue);
  /// Disables every collider; ignored while no swing is on.
  void OnHitEventEnd();

  bool isHitColliderON = true;  // start events wait until the colliders are collected
  std::vector<Ref<HitCollider>> hitColliders;

 private:
  void CollectIfEmpty();
};

/// A player swing volume: each destructible is hit at most once between two Enables.
class DHitCollider : public HitCollider {
 public:
  static void Describe(Type<DHitCollider>& type);
  void OnStart() override;
  void Enable() override;
  void OnTriggerEnter(Collider& other) override;
  /// True when `other` was hit already in this swing; records it otherwise.
  bool AttacedAlready(Collider& other);

  DAttackType dAttackType = DAttackType::Other;
  std::vector<Ref<SceneObject>> AttackedObjects;
  bool setRig = false;
};

/// An always-armed player damage volume: routes an entering contact at most every `minInterval`, and, for
/// attack rows with an interval, every staying contact too (the target's interval limits the damage).
class DHitColliderSpecial : public UpdateFromEx {
 public:
  static void Describe(Type<DHitColliderSpecial>& type);
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  DAttackType dAttackType = DAttackType::Other;
  float minInterval = 0.1f;  // seconds of game time between two routed entering contacts
  float lastDamageTime = -1e9f;
  bool IsActive = true;
  bool hasInterval = false;
  bool setRig = false;

 private:
  void Route(Collider& other);
};

/// Gives the object a kinematic body once, when it has none, so that its trigger meets static targets.
void EnsureKinematicBody(SceneObject& object, bool& done);

/// On an attack state: leaving it ends the swing even when the clip's end event never fired.
class AttackStateMachineBehaviour : public StateBehaviour {
 public:
  static void Describe(Type<AttackStateMachineBehaviour>&) {}
  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

}  // namespace stagor
