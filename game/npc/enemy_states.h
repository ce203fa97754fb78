#pragma once
// The game's own state behaviours, from which the enemy and boss graphs are built: the damage reaction,
// animator and root-motion switches, straight approach, looking at the deer, particles, sounds, scaling
// and switching objects. The mode hub and the friend switch are in enemy_agent.h.
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/npc/enemy_agent.h"
#include "kits/state_graph/graph_behaviours.h"

namespace stagor {

class Animator;
class EnemyController;
class LookAt;
class NavMeshAgent;
class ParticleSystem;

/// Counts the character's hits: from the `attackedMoveCount`th on (the count is never reset) each hit
/// moves to `_AttackedState`; a quiet spell of `duration` moves to `_NotAttackedState`.
class AgentGetDamage : public GraphBehaviour {
 public:
  static void Describe(Type<AgentGetDamage>& type);
  static constexpr float kBossBarHideSeconds = 2;
  Ref<GraphState> _AttackedState, _NotAttackedState;
  Ref<EnemyController> enemyController;
  float duration = 10;
  float lastAttackedTime = 0;
  int attackedMoveCount = 1;
  int attackedCount = 0;
  bool isBoss = false;
  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;
  void OnAttacked();
};

/// Fires an animator trigger and sets root motion while the state lasts.
class AgentAction : public AgentBehaviour {
 public:
  static void Describe(Type<AgentAction>& type);
  std::string triggerName;
  bool applyAnimdrive = false, applyAnimdrive_Original = false;
  Ref<Animator> animator;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Sets the agent's turning speed and height offset.
class AgentAngularSpeed : public AgentBehaviour {
 public:
  static void Describe(Type<AgentAngularSpeed>& type);
  float speed = 0;
  float baseOffset = -0.2f;
  void OnStateBegin() override;
};

/// "MoveSpeed" = the agent's squared speed, while the state lasts.
class AgentAnimation : public GraphBehaviour {
 public:
  static void Describe(Type<AgentAnimation>& type);
  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;
  void OnStateBegin() override;
  void OnStateUpdate() override;
};

/// Sets an animator bool as the state begins and its opposite as it ends.
class AgentAnimatorSetBool : public GraphBehaviour {
 public:
  static void Describe(Type<AgentAnimatorSetBool>& type);
  Ref<Animator> animator;
  std::string paramaterName;
  bool enable = false;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Root motion and "isAttacking" on while the state lasts.
class AgentAttack : public GraphBehaviour {
 public:
  static void Describe(Type<AgentAttack>& type);
  Ref<Animator> animator;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Root motion as the state begins and as it ends.
class AgentAnimdrive : public GraphBehaviour {
 public:
  static void Describe(Type<AgentAnimdrive>& type);
  Ref<Animator> animator;
  bool BeginActive = false, EndActive = false;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Moves the character straight ahead at `speed`, off the navigation mesh.
class AgentApproach : public GraphBehaviour {
 public:
  static void Describe(Type<AgentApproach>& type);
  float speed = 0;
  void OnStateUpdate() override;
};

/// Switches a look-at on or off as the state begins and ends.
class AgentLookAt : public GraphBehaviour {
 public:
  static void Describe(Type<AgentLookAt>& type);
  bool _BeginActive = false, _EndActive = false;
  Ref<LookAt> lookAt;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Turns toward the player's hurt box.
class AgentLookAtDeer : public LookAtTarget {
 public:
  static void Describe(Type<AgentLookAtDeer>& type);
  void OnGraphStart() override;
};

/// The distance test against the player's hurt box.
class DeerDistanceTransition : public DistanceTransition {
 public:
  static void Describe(Type<DeerDistanceTransition>& type);
  void OnGraphStart() override;
};

/// Plays or stops a particle system as the state begins and ends.
class StatraParticle : public GraphBehaviour {
 public:
  static void Describe(Type<StatraParticle>& type);
  Ref<ParticleSystem> particle;
  bool BeginActive = false, EndActive = false;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Plays a clip on the shared one-shot player as the state begins and ends, as the flags say.
class PlaySoundState : public GraphBehaviour {
 public:
  static void Describe(Type<PlaySoundState>& type);
  bool _BeginActive = false, _EndActive = false;
  std::string audioClip;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Scales `target` to `toScale` as the state begins and back as it ends.
class DoChangeState : public GraphBehaviour {
 public:
  static void Describe(Type<DoChangeState>& type);
  Ref<Transform> target;
  Vec3 originalScale{1}, toScale{1};
  float duration = 0.3f;
  Ease ease = Ease::OutQuad;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Switches an object on or off as the state begins and ends.
class ActivateOtherScenode : public GraphBehaviour {
 public:
  static void Describe(Type<ActivateOtherScenode>& type);
  Ref<SceneObject> _Target;
  GraphBool _BeginActive, _EndActive;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

}  // namespace stagor
