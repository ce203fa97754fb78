#pragma once
// What the two roaming bosses of the present city share: the life slot of the boss strip shown while the
// player is near, their task entering the chain on first close contact, and the death that counts the
// task, sends the boss to its respawn point with full life and frees the roaming slot for the next one.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/world/tasks/game_date.h"

namespace stagor {

class Animator;
class EnemyController;
class NavMeshAgent;
class SceneObject;
class Transform;

class RoamingBoss {
 public:
  static constexpr float kSlotShownSqr = 2000;  // squared metres to the player's hit box
  static constexpr float kTaskSqr = 250;
  static constexpr float kFullLife = 100;

  /// The player's hit box, or null without a player.
  static Transform* PlayerHitBox();
  /// Squared distance from `from` to the player's hit box (infinite without one).
  static float SqrDistanceToPlayer(const Vec3& from);
  /// Shows a slot (when hidden) filled to HP / 100.
  static void ShowSlot(int slot, float hp);
  static void HideSlot(int slot);
  /// Shows slot `slot` at HP / 100 while the player is near, hides it otherwise.
  static void UpdateSlot(int slot, float sqrDistance, float hp);
  /// Enters the task the first time the player comes within reach.
  static void EnterTaskNear(TaskKind task, float sqrDistance);
  /// Fills the parts a boss finds on its own object when they are not set: animator, agent and life.
  static void TakeParts(Component& boss, Ref<Animator>& animate, Ref<NavMeshAgent>& nav,
                        Ref<EnemyController>& life);
  /// The start of a boss's step: aims it at the player's hit box, keeps its slot and enters its task
  /// when the player comes near. The squared distance to the player; negative without a player or a life.
  static float Track(const Transform& boss, Ref<Transform>& target, EnemyController* life, int slot,
                     TaskKind task);
  /// When the life has run out: hides the slot, counts the task, frees the roaming slot, explodes, and
  /// waits inactive at `respawn` with full life. True when it died.
  static bool DieWhenSpent(EnemyController& life, int slot, TaskKind task, Transform* respawn);
};

/// Names a city's two roaming bosses to its enemy manager, which both eras share: only the present city
/// has them. Fields the manager already holds are kept.
class RoamingBossRoster : public Behaviour {
 public:
  static void Describe(Type<RoamingBossRoster>& type);
  Ref<SceneObject> BossJijia, BossHouGe;
  void OnStart() override;
};

}  // namespace stagor
