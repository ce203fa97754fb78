#pragma once
// The one component that makes an object an enemy or a civilian of the city: its life and durability,
// the hits it takes, its mode changes, and its death, once per life. Its state graph hears about hits and
// mode changes by state name ("Attacked", "AgentTransition") and reads the life from its "HP" parameter.
#include <functional>

#include "engine/core/signal.h"
#include "game/framework/update_manager.h"
#include "game/npc/enemy_types.h"

namespace stagor {

class Animator;
struct Enemy;
class StateGraph;
class AgentController;
class EnemyAgentController;
class SceneObject;
class Transform;

class EnemyController : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyController>& type);

  bool isInvincible = false;
  float HP = 100;
  float Durability = 1;
  EnemyType enemyType = EnemyType::Other;
  bool isBoss = false;
  Enemy* enemy = nullptr;  // the kind's record, taken at start
  Ref<SceneObject> destroyObject;
  Ref<Animator> animator;
  Ref<Transform> HPBarAndRagdollPosition;
  Ref<StateGraph> statraFSM;
  Signal<> Attacked;
  bool Grabbed = false;
  float lastDamagedTime = 0;

  void OnStart() override;
  void UpdateMe() override;

  /// One hit (see the class comment); a dead character only raises Attacked and enters "Attacked".
  virtual void GetDamage(float damage);
  /// The entry of hit volumes: a hit counts only when `damageInterval` has passed since the last one.
  void GetDamageWithInterval(float damage, float damageInterval, bool activateRagdoll);
  void ModeChange(AgentMode agentMode);
  /// The death: once per life; setting HP above 0 again begins a new life.
  void Die(bool thrillUp);
  bool IsDead() const { return HP <= 0; }
  /// The future deer's fight hears of every hit: its HP, then the stand-up at 50 or less, then the end.
  void BossDeerCheck();
  /// The future deer's death belongs to its graph: "Die" when it has one.
  void BossDeerDie();
  /// The wave flag of a kind's record; false without enemy data.
  static bool IsPolice(EnemyType type);
  /// Told of every hit on a police character (the player's music check); empty when nobody listens.
  static inline std::function<void()> policeEngaged;

  AgentController* GetAgentController();
  EnemyAgentController* GetEnemyAgentController();

 private:
  void PublishLife();
  void MoveGraph(const char* state);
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
