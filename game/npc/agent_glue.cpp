/*
 * Steers characters along navigation plans. On an update AgentAIController gives its agent the
 * body's real position, reads the remaining distance, and either drives the blend through
 * LocomotionDriver or stops and goes on to the next waypoint. The steering angle comes from
 * AgentDesCheck, which turns its own object towards the desired velocity, so that object's local
 * yaw tells how far the walker has to turn. StartAgent must run before the blend can be driven,
 * since it makes the driver. The state behaviours and graph nodes at the end pass a single event
 * or target on.
 */
#include "game/npc/agent_glue.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "game/framework/player_link.h"
#include "kits/state_graph/agent_controller.h"

namespace stagor {

void RoutePoint::Describe(Type<RoutePoint>& type) {
  type.Field("StoppingDistance", &RoutePoint::StoppingDistance)
      .Field("nextTargets", &RoutePoint::nextTargets);
}

Transform* RoutePoint::NextTarget() {
  // Empty entries are dropped before the draw, so they can't be picked; a transform listed twice
  // is twice as likely.
  std::vector<Transform*> live;
  for (Ref<Transform>& next : nextTargets)
    if (next) live.push_back(next.Get());
  if (live.empty()) return nullptr;
  return live[size_t(Random::Range(0, int(live.size())))];
}

bool LocomotionDriver::InState(const char* state) const {
  return animator_->GetCurrentStateInfo(0).IsName(state);
}

// The damping times depend on the current state of layer 0. A time of 0 writes the value at once,
// so a start from idle isn't delayed; kHeldDamp is so long that Direction barely moves while a
// turn plays or states blend.
void LocomotionDriver::Do(float speed, float direction) {
  if (!animator_) return;
  const bool transition = animator_->IsInTransition(0);
  const float dt = Time::Delta();
  animator_->SetFloat("Speed", speed, InState("Locomotion.Idle") ? 0 : kSpeedDamp, dt);
  const bool walking = InState("Locomotion.WalkRun") || transition;
  // Dividing by 0.2 multiplies by 5: a direction of 30 aims at 150.
  animator_->SetFloat("AngularSpeed", direction / kAngularScale, walking ? kAngularDamp : 0, dt);
  const bool held = transition || InState("Locomotion.TurnOnSpot") || InState("Locomotion.PlantNTurnLeft") ||
                    InState("Locomotion.PlantNTurnRight");
  animator_->SetFloat("Direction", direction, held ? kHeldDamp : 0, dt);
}

void AgentDesCheck::Describe(Type<AgentDesCheck>& type) { type.Field("agent", &AgentDesCheck::agent); }

void AgentDesCheck::UpdateMe() {
  if (!agent) return;
  Vec3 desired = agent->DesiredVelocity();
  // A zero velocity has no direction to normalize, so the last facing stays.
  if (desired != Vec3(0)) GetTransform().SetForward(math::Normalize(desired));
}

void AgentAIController::Describe(Type<AgentAIController>& type) {
  type.Field("isFlyingOffMesh", &AgentAIController::isFlyingOffMesh)
      .Field("target", &AgentAIController::target)
      .Field("agent", &AgentAIController::agent)
      .Field("stoppingDistance", &AgentAIController::stoppingDistance)
      .Field("moveSpeed", &AgentAIController::moveSpeed)
      .Field("angleAdjustment", &AgentAIController::angleAdjustment)
      .Field("RemainingDistance", &AgentAIController::RemainingDistance);
}

NavMeshAgent* AgentAIController::Agent() {
  if (!agent) agent = GetComponentInChildren<NavMeshAgent>(true);
  return agent.Get();
}

void AgentAIController::StartAgent() {
  _adc = GetComponentInChildren<AgentDesCheck>(true);
  locomotion = std::make_unique<LocomotionDriver>(GetComponentInChildren<Animator>(true));
  if (NavMeshAgent* navigation = Agent()) {
    // The animation moves the body and carries it over links; the agent only plans.
    navigation->autoTraverseOffMeshLink = false;
    // With this off the agent no longer writes the transform, so UpdateMe has to tell it where the
    // body is.
    navigation->updatePosition = false;
    navigation->updateRotation = false;
  }
  SetStoppingDistance(stoppingDistance);
  SetTarget(target.Get());
}

// The distance is kept twice: UpdateMe compares the field, while the agent uses its own copy.
void AgentAIController::SetStoppingDistance(float distance) {
  stoppingDistance = distance;
  if (NavMeshAgent* navigation = Agent()) navigation->stoppingDistance = distance;
}

void AgentAIController::SetTarget(Transform* goal) {
  // A null goal changes nothing, so at the end of a route the last target stays.
  if (!goal) return;
  target = goal;
  targetPosition = goal->Position();
  isWayPoint = goal->GetComponent<RoutePoint>();
  // A waypoint's distance overwrites the field and stays in force for a later target without a
  // RoutePoint.
  SetStoppingDistance(isWayPoint ? isWayPoint->StoppingDistance : stoppingDistance);
  NavMeshAgent* navigation = Agent();
  if (navigation && navigation->IsOnNavMesh()) {
    navigation->SetEnabled(true);
    navigation->SetDestination(targetPosition);
    navigation->Resume();
  }
}

void AgentAIController::SetNextTarget() {
  if (isWayPoint) SetTarget(isWayPoint->NextTarget());
}

bool AgentAIController::TargetisMoving() const {
  // TargetLastPosition is refreshed by UpdateMe, so this measures the movement since then; up to
  // 0.001 counts as standing still.
  return target && glm::length(target->Position() - TargetLastPosition) > 0.001f;
}

void AgentAIController::UpdateTargetTransform() {
  NavMeshAgent* navigation = Agent();
  if (!navigation || !navigation->IsOnNavMesh() || !target) return;
  targetPosition = target->Position();
  navigation->SetDestination(targetPosition);
  if (navigation->IsStopped()) navigation->Resume();
}

float AgentAIController::GetAim(const Vec2& p1, const Vec2& p2) {
  // The factor is 180 / pi: from (0, 0) to (0, 2) the result is 90.
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29578f;
}

// One turn at most is taken off, so the input should lie in [0, 360): 350 becomes -10 and 180
// becomes -180.
float AgentAIController::SignedYaw(float degrees) { return degrees >= 180 ? degrees - 360 : degrees; }

void AgentAIController::UpdateMe() {
  NavMeshAgent* navigation = Agent();
  if (!navigation) return;
  navigation->SetNextPosition(GetTransform().Position());
  if (isFlyingOffMesh) return;
  if (target) {
    if (TargetisMoving()) UpdateTargetTransform();
    TargetLastPosition = target->Position();
  }
  RemainingDistance = navigation->RemainingDistance();
  // A distance equal to stoppingDistance already counts as arrival.
  if (RemainingDistance > stoppingDistance) {
    float angle = _adc ? SignedYaw(_adc->GetTransform().LocalEulerAngles().y) : 0;
    if (locomotion) locomotion->Do(moveSpeed, angle / angleAdjustment);
  } else {
    targetPosition = Vec3(0);
    if (locomotion) locomotion->Do(0, 0);
    // Stop comes before SetNextTarget because SetTarget resumes the agent; the other way round
    // would halt the new leg.
    navigation->Stop();
    SetNextTarget();
  }
}

void StatraStateChanger::Describe(Type<StatraStateChanger>& type) {
  type.Field("StateName", &StatraStateChanger::StateName);
}

void StatraStateChanger::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  StateGraph* graph = animator.GetComponent<StateGraph>();
  // A name the graph lacks leaves its current state running.
  if (graph && graph->HasState(StateName)) graph->JumpTo(StateName);
}

void AgentStopBehavior::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  if (AgentController* controller = animator.GetComponent<AgentController>()) controller->Stop();
}

void AgentStopBehavior::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  if (AgentController* controller = animator.GetComponent<AgentController>()) controller->Resume();
}

void OutputStagorTransform::Describe(Type<OutputStagorTransform>& type) {
  type.Field("outputSlot", &OutputStagorTransform::outputSlot);
}

void OutputStagorTransform::OnStateBegin() {
  StateGraph* graph = Graph();
  if (!graph) return;
  if (Transform* hurtBox = PlayerLink::HurtBox()) {
    graph->SetSlot(outputSlot, hurtBox);
  } else {
    Log::Info("ターゲットないよ");
    graph->SetSlot(outputSlot, &GetTransform());
  }
}

void OutputTargetTransform::Describe(Type<OutputTargetTransform>& type) {
  type.Field("target", &OutputTargetTransform::target)
      .Field("outputSlot", &OutputTargetTransform::outputSlot);
}

void OutputTargetTransform::OnStateBegin() {
  // An empty target is passed on as null, not skipped.
  if (StateGraph* graph = Graph()) graph->SetSlot(outputSlot, target.Get());
}

}  // namespace stagor
