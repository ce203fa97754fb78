#pragma once
// The one component that makes an object an enemy, a civilian or a boss of the city: its life and
// durability, the hits it takes, the hurt voice, the switch between animated and ragdoll through its
// puppet, getting up again on the navigation mesh, its mode changes, and its death, once per life. Its
// state graph hears about hits and mode changes by state name ("Attacked", "AgentTransition", "Die") and
// reads the life from its "HP" parameter and the limp puppet from its "Ragdoll" flag.
//
// Timers and routines of a character (revive, corpse removal) belong to it and end with its object; a
// revive that comes due tests HP and Grabbed again, so a character killed or grabbed meanwhile stays down.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_types.h"

namespace stagor {

class Animator;
struct Enemy;
class Puppet;
class StateGraph;
class AgentController;
class EnemyAgentController;
class SceneObject;
class Transform;

/// What the enemy side asks of the boss bars of the HUD. The bars fill these from their own registration
/// list; an empty entry does nothing (a scene without those bars).
struct BossBarLinks {
  /// The named boss bar: shows `leftHP` (0 hides it) for a boss kind.
  /// (Hiding it is GameLinks::hideBossHealthBar.)
  static inline std::function<void(int leftHP, EnemyType bossType)> displayHealthBar;
  /// One of the six sliders of the boss strip (`Blood0` to `Blood5`): shows it at `fill` (0..1).
  static inline std::function<void(int slider, float fill)> showSlider;
  static inline std::function<void(int slider)> hideSlider;
  /// Whether that slider is shown.
  static inline std::function<bool(int slider)> sliderShown;
  /// The future deer boss: its HP changed; its stand and end sequences.
  static inline std::function<void(int hp, bool isBoss)> bossDeerChangedHP;
  static inline std::function<void()> bossDeerStand, bossDeerEnd;
};

class EnemyController : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyController>& type);
  static constexpr float kReviveSearchRadius = 10;  // metres around the ragdoll's root
  static constexpr float kCorpseFadeSeconds = 5;    // DissCover's wait

  bool _IsPushing = false;
  bool isInvincible = false;
  float HP = 100;
  float Durability = 1;
  EnemyType enemyType = EnemyType::Other;
  bool isTumbleEnabled = true;
  bool isBoss = false;
  Enemy* enemy = nullptr;  // the kind's record, taken at start
  Ref<Puppet> puppet;
  Ref<SceneObject> destroyObject;
  Ref<Animator> animator;
  Ref<Transform> HPBarAndRagdollPosition;
  Ref<StateGraph> statraFSM;
  Signal<> Attacked;
  bool Grabbed = false;
  float lastDamagedTime = 0;
  float waitToRevive = 0;       // seconds from a tumble to getting up; 0 or less: never by itself
  float waitToBlowOff = 0.01f;  // seconds after getting up before the puppet goes kinematic again

  void OnStart() override;
  void UpdateMe() override;

  /// One hit (see the class comment); a dead character only raises Attacked and enters "Attacked".
  virtual void GetDamage(float damage);
  /// The entry of hit volumes: a hit counts only when `damageInterval` has passed since the last one;
  /// a ragdoll attack tumbles the character either way.
  void GetDamageWithInterval(float damage, float damageInterval, bool activateRagdoll);
  /// The damage after the future deer's mapping; other kinds unchanged.
  float CheckDamage(float damage) const;
  void Voice_Damaged();

  bool IsPushing() const { return _IsPushing; }
  void SetIsPushing(bool pushing);
  /// Lets go of the wheel the character pushes.
  void FinishPushing();

  void ModeChange(AgentMode agentMode);
  void GrabbedStart();
  void GrabbedFinish();
  /// Limp: the puppet simulates (nothing without a puppet).
  void BeRagdoll();
  /// Ragdoll, and up again after `waitToRevive` when that is above 0.
  void Tumble();
  /// Starts getting up, unless grabbed, inactive or dead.
  void GetUp();
  /// Throws the ragdoll along `direction` (lifted) with the constants' medium force.
  void BlowOff(Vec3 direction);
  /// Removes `target` after a few seconds.
  void DissCover(SceneObject* target);

  /// The death: once per life; setting HP above 0 again begins a new life.
  void Die(bool thrillUp);
  void BossDeerDie();
  void BossDeerCheck();
  bool IsDead() const { return HP <= 0; }
  /// True while the puppet is limp.
  bool IsRagdoll() const;
  /// The wave flag of a kind's record; false without enemy data.
  static bool IsPolice(EnemyType type);
  /// Told of every hit on a police character (the player's music check); empty when nobody listens.
  static inline std::function<void()> policeEngaged;

  AgentController* GetAgentController();
  EnemyAgentController* GetEnemyAgentController();

 private:
  void PublishLife();
  void MoveGraph(const char* state);
  Routine BeNotRagdoll();
  Routine RemoveLater(Ref<SceneObject> target);
  void LeaveBody();
  static void Rest(Puppet& standing);
  Ref<AgentController> agentController_;
  bool diedThisLife_ = false;
};

}  // namespace stagor

namespace stagor {

/// A character's hurt box: divides a hit by its own durability and hands it to the character's controller.
class EnemyHitBox : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyHitBox>& type);
  Ref<EnemyController> enemyController;
  float Durability = 1;

  /// The nearest controller on this object or above, found once.
  EnemyController* EnemyControllerScript();
  void GetDamage(float damage, bool activateRagdoll) { GetDamage(damage, 0, activateRagdoll); }
  virtual void GetDamage(float damage, float damageInterval, bool activateRagdoll);
  SceneObject* EnemyObject();
};

}  // namespace stagor
