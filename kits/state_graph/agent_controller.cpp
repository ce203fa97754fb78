/*
 * Turns simple movement orders into calls on one NavMeshAgent. Each order fetches the agent
 * through Agent(), so it works before the field is filled, and without an agent it does nothing or
 * returns false.
 */
#include "kits/state_graph/agent_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"

namespace stagor {

void AgentController::Describe(Type<AgentController>& type) {
  type.Field("agent", &AgentController::agent)
      .Method("Stop", &AgentController::Stop)
      .Method("Resume", &AgentController::Resume);
}

NavMeshAgent* AgentController::Agent() {
  // The search repeats on each call until an agent is found; after that the field keeps it.
  if (!agent) agent = GetComponentInChildren<NavMeshAgent>(true);
  return agent.Get();
}

bool AgentController::MoveTo(const Vec3& point) {
  NavMeshAgent* navigation = Agent();
  if (!navigation || !navigation->IsOnNavMesh()) return false;
  // Lifts a stop left by Stop(), which would otherwise still hold the agent when it gets its new
  // destination.
  navigation->SetIsStopped(false);
  return navigation->SetDestination(point);
}

void AgentController::Stop() {
  if (NavMeshAgent* navigation = Agent()) navigation->SetIsStopped(true);
}

void AgentController::Resume() {
  if (NavMeshAgent* navigation = Agent()) navigation->SetIsStopped(false);
}

bool AgentController::Warp(const Vec3& position) {
  NavMeshAgent* navigation = Agent();
  return navigation && navigation->Warp(position);
}

void AgentController::SetSpeed(float speed) {
  NavMeshAgent* navigation = Agent();
  // Negative speeds are ignored just as 0 is.
  if (navigation && speed > 0) navigation->speed = speed;
}

Vec3 AgentController::Position() {
  NavMeshAgent* navigation = Agent();
  return navigation ? navigation->GetTransform().Position() : GetTransform().Position();
}

}  // namespace stagor
