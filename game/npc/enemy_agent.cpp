/*
 * Connects the characters' mode and friendship to their state graph and animator. The controller
 * stores the mode and keeps friendship in the active flag of a scene object, and the graph
 * behaviours read or change both as a state begins. A mode set by a behaviour takes effect in the
 * graph only when a hub state next reads it. A separate component feeds the agent's speed to the
 * animator each frame.
 */
#include "game/npc/enemy_agent.h"

#include <glm/gtx/norm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_agent.h"

namespace stagor {

void EnemyAgentController::Describe(Type<EnemyAgentController>& type) {
  type.Extends<AgentController>()
      .Field("FriendsParts", &EnemyAgentController::FriendsParts)
      .Field("HitCollider", &EnemyAgentController::HitCollider)
      .Field("HitBox", &EnemyAgentController::HitBox)
      .Field("_AgentMode", &EnemyAgentController::_AgentMode);
}

// There is no separate flag, so a character without `FriendsParts` always counts as an enemy, even
// after SetIsFriend(true).
bool EnemyAgentController::IsFriend() const { return FriendsParts && FriendsParts->ActiveSelf(); }

void EnemyAgentController::SetIsFriend(bool friendly) {
  if (FriendsParts) FriendsParts->SetActive(friendly);
  if (HitBox) HitBox->SetActive(!friendly);
  if (HitCollider) HitCollider->SetActive(friendly);
}

// The mode is stored first, and friendship then changes through SetIsFriend, which also swaps the
// hurt box and the attack volume.
void EnemyAgentController::SetAgentMode(AgentMode mode) {
  _AgentMode = mode;
  if (mode == AgentMode::Escape) SetIsFriend(false);
  if (mode == AgentMode::Follow) SetIsFriend(true);
}

void AgentModeTransition::Describe(Type<AgentModeTransition>& type) {
  type.Field("_State_Idle", &AgentModeTransition::_State_Idle)
      .Field("_State_Escape", &AgentModeTransition::_State_Escape)
      .Field("_State_Attack", &AgentModeTransition::_State_Attack)
      .Field("_State_Follow", &AgentModeTransition::_State_Follow)
      .Field("_State_Greet", &AgentModeTransition::_State_Greet)
      .Field("_State_Dance", &AgentModeTransition::_State_Dance);
}

void AgentModeTransition::OnStateBegin() {
  auto* agent = dynamic_cast<EnemyAgentController*>(Controller());
  if (!agent) return;
  // Indexed by the numeric value of AgentMode, so the order here must match the enum: mode 3 takes
  // `_State_Follow`. A value outside 0..5 makes no transition.
  const Ref<GraphState>* links[] = {&_State_Idle,   &_State_Escape, &_State_Attack,
                                    &_State_Follow, &_State_Greet,  &_State_Dance};
  int mode = static_cast<int>(agent->GetAgentMode());
  if (mode >= 0 && mode < 6) Transition(*links[mode]);
}

void AgentFriendTransition::Describe(Type<AgentFriendTransition>& type) {
  type.Field("_State_Friend", &AgentFriendTransition::_State_Friend)
      .Field("_State_Enemy", &AgentFriendTransition::_State_Enemy);
}

void AgentFriendTransition::OnStateBegin() {
  auto* agent = dynamic_cast<EnemyAgentController*>(Controller());
  // A controller of another type falls to the enemy state instead of stopping the graph here.
  Transition(agent && agent->IsFriend() ? _State_Friend : _State_Enemy);
}

void AgentModeChange::Describe(Type<AgentModeChange>& type) {
  type.Field("newMode", &AgentModeChange::newMode);
}

void AgentModeChange::OnStateBegin() {
  if (auto* agent = dynamic_cast<EnemyAgentController*>(Controller())) agent->SetAgentMode(newMode);
}

void AgentAnimatorSetTrigger::Describe(Type<AgentAnimatorSetTrigger>& type) {
  type.Field("animator", &AgentAnimatorSetTrigger::animator)
      .Field("paramaterName", &AgentAnimatorSetTrigger::paramaterName);
}

void AgentAnimatorSetTrigger::OnStateBegin() {
  // The animator found under the graph is kept in the field, so later starts of this state skip
  // the search.
  if (!animator)
    if (StateGraph* graph = Graph()) animator = graph->GetComponentInChildren<Animator>();
  if (animator) animator->SetTrigger(paramaterName);
}

void AgentAnimationController::Describe(Type<AgentAnimationController>& type) {
  type.Field("agent", &AgentAnimationController::agent)
      .Field("animator", &AgentAnimationController::animator)
      .Field("AnimWalkRatio", &AgentAnimationController::AnimWalkRatio);
}

void AgentAnimationController::OnStart() {
  if (!agent) agent = GetComponent<NavMeshAgent>();
  if (!animator) animator = GetComponent<Animator>();
}

void AgentAnimationController::UpdateMe() {
  // Squared speed makes the blend rise steeply: with a ratio of 1, speed 2 gives 4 and speed 3
  // gives 9. `AnimWalkRatio` has to be tuned against the squared value.
  if (agent && animator) animator->SetFloat("MoveSpeed", glm::length2(agent->Velocity()) * AnimWalkRatio);
}

}  // namespace stagor
