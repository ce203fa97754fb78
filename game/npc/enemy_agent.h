#pragma once
// The agent side of the city's characters: the enemy agent controller with its mode and friend switch,
// the graph behaviours of the mode hub, and the bridge from the agent's speed to the walk blend.
#include <string>

#include "game/framework/update_manager.h"
#include "game/npc/enemy_types.h"
#include "kits/state_graph/agent_controller.h"
#include "kits/state_graph/graph_behaviours.h"

namespace stagor {

class Animator;
class NavMeshAgent;
class SceneObject;

class EnemyAgentController : public AgentController {
 public:
  static void Describe(Type<EnemyAgentController>& type);

  Ref<SceneObject> FriendsParts;  // shown while a friend; its active flag is the friend state
  Ref<SceneObject> HitCollider;   // attack volume, active while a friend
  Ref<SceneObject> HitBox;        // hurt box, active while not a friend
  AgentMode _AgentMode = AgentMode::Idle;

  bool IsFriend() const;
  void SetIsFriend(bool friendly);
  AgentMode GetAgentMode() const { return _AgentMode; }
  /// Escape ends a friendship and Follow begins one; the other modes keep it.
  void SetAgentMode(AgentMode mode);
};

/// The hub "AgentTransition": moves to the state of the character's current mode.
class AgentModeTransition : public AgentBehaviour {
 public:
  static void Describe(Type<AgentModeTransition>& type);
  Ref<GraphState> _State_Idle, _State_Escape, _State_Attack, _State_Follow, _State_Greet, _State_Dance;
  void OnStateBegin() override;
};

/// Moves to `_State_Friend` for a friend of the player, else to `_State_Enemy`.
class AgentFriendTransition : public AgentBehaviour {
 public:
  static void Describe(Type<AgentFriendTransition>& type);
  Ref<GraphState> _State_Friend, _State_Enemy;
  void OnStateBegin() override;
};

/// Sets the character's mode without passing through the hub.
class AgentModeChange : public AgentBehaviour {
 public:
  static void Describe(Type<AgentModeChange>& type);
  AgentMode newMode = AgentMode::Idle;
  void OnStateBegin() override;
};

/// Fires an animator trigger as the state begins (the character's animator when none is set).
class AgentAnimatorSetTrigger : public GraphBehaviour {
 public:
  static void Describe(Type<AgentAnimatorSetTrigger>& type);
  Ref<Animator> animator;
  std::string paramaterName;
  void OnStateBegin() override;
};

/// Hands the agent's speed to the animator: "MoveSpeed" = squared speed × AnimWalkRatio.
class AgentAnimationController : public UpdateFromEx {
 public:
  static void Describe(Type<AgentAnimationController>& type);
  Ref<NavMeshAgent> agent;
  Ref<Animator> animator;
  float AnimWalkRatio = 1;
  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor
