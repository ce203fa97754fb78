#pragma once
// The dog boss's smaller pieces: its weak points, the small dog of the last phase, the hologram, the gate
// of its zone, its voices and a decorative arm show.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/combat/auto_rotate.h"
#include "game/combat/destructible.h"
#include "game/framework/update_manager.h"
#include "game/npc/bosses/boss_dog.h"

namespace stagor {

class AudioSource;
class EnemyHitColliderSpecial;

/// A weak point of the dog: the cars pinning its arms, its knock-down point and the small dog's core.
/// Every box passes a fifth of its hit to the boss; a car box passes at most `canDamagePer` in all.
class BossDogHitBox : public ObjectHasHealthBar {
 public:
  static void Describe(Type<BossDogHitBox>& type);
  static constexpr int kCarTurnSound = 20;
  static constexpr float kBossShare = 5;  // the boss takes damage / Durability / kBossShare

  Ref<BossDog> bossDog;
  BossDogHitType hitType = BossDogHitType::Other;
  bool canDestroy = true;
  float waitNextTime = 3;  // seconds before a knock-down point works again
  float canDamagePer = 20;
  float damagedPer = 0;

  void GetDamage(float damage) override;
  void Destroy() override;

 private:
  Routine Rearm();
};

/// The small spinning dog that carries the end of the fight.
class BossDogOnly : public Behaviour {
 public:
  static void Describe(Type<BossDogOnly>& type);
  static constexpr float kSpinDelay = 3;  // seconds after it appears

  Ref<Animator> animator;
  Ref<AutoRotate> autoRotate;
  Ref<StateGraph> statraFSM;
  Ref<EnemyHitColliderSpecial> hitCollider;
  Ref<AudioSource> rotateSound;
  Ref<SceneObject> ragdollStencil;

  void OnStart() override;
  void Die();
  void ChangeRagdoll();

 private:
  Routine Spin();
};

/// Forwards the clip event of a child of the small dog.
class BossDogOnlyChild : public Behaviour {
 public:
  static void Describe(Type<BossDogOnlyChild>& type);
  Ref<BossDogOnly> bossDogOnly;
  void _ChangeRagdoll();
};

/// A hologram of the dog: it spins faster with every hit and never breaks.
class BossDogHolo : public ObjectHasHealthBar {
 public:
  static void Describe(Type<BossDogHolo>& type);
  Ref<AutoRotate> autoRotate;
  Vec3 addRotateSpeed{0, 30, 0};
  void GetDamage(float damage) override;
};

/// The gate of the dog's zone: it lets the player in once the disaster level has reached A; before that a
/// caution shows.
class BossDogGate : public Behaviour {
 public:
  static void Describe(Type<BossDogGate>& type);
  static constexpr float kCautionSeconds = 2;
  bool active = true;
  Ref<SceneObject> Dog_Sit;
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void DogSetActive(bool isActive);

 private:
  Routine HideCaution();
};

class DogSounds : public Behaviour {
 public:
  static void Describe(Type<DogSounds>& type);
  std::vector<std::string> DogVoices;
  Ref<AudioSource> audioSource;
  /// Plays one voice; an index outside the list is an error of the scene.
  void _DogVoicePlay(int index);
};

/// Shows two of its arms at a time, drawn afresh every `interval` seconds, with a bark.
class DogArm : public Behaviour {
 public:
  static void Describe(Type<DogArm>& type);
  std::vector<Ref<SceneObject>> Arms;
  Ref<AudioSource> Wan;
  float interval = 1;
  int count = 0;
  void OnCreate() override;

 private:
  Routine Cycle();
};

}  // namespace stagor
