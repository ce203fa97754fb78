/*
 * Implements the stock behaviours that a graph state can carry. Begin hooks prepare what one stay
 * in the state needs, update hooks steer, turn or test once a frame, and end hooks undo changes
 * that must not outlast the state. Steering goes through the AgentController found above the
 * behaviour, and targets are resolved afresh through GraphTarget::Get at each use. Tests finish by
 * passing a link to Transition, where an empty link changes nothing.
 */
#include "kits/state_graph/graph_behaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "kits/state_graph/agent_controller.h"

namespace stagor {
namespace {

// Shared by AgentFollow and AgentFlee, which ask for a new path at most once in this time instead
// of every frame.
constexpr float kReplanSeconds = 0.3f;

// Height is left out, so a target straight above or below counts as distance 0.
float FlatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

Transform* Body(const GraphBehaviour& behaviour) { return CharacterBody(behaviour); }

}  // namespace

Transform* CharacterBody(const GraphBehaviour& behaviour) {
  // A controller that has no agent falls through to the graph's object, just like a missing
  // controller.
  if (auto* controller = behaviour.GetComponentInParent<AgentController>())
    if (NavMeshAgent* agent = controller->Agent()) return &agent->GetTransform();
  StateGraph* graph = behaviour.Graph();
  return graph ? &graph->GetTransform() : nullptr;
}

AgentController* AgentBehaviour::Controller() const { return GetComponentInParent<AgentController>(); }

void GraphTarget::Describe(Type<GraphTarget>& type) {
  type.Field("transform", &GraphTarget::transform)
      .Field("tag", &GraphTarget::tag)
      .Field("slot", &GraphTarget::slot);
}

Transform* GraphTarget::Get(const StateGraph* graph) const {
  if (transform) return transform.Get();
  // A slot name that is set decides the result: when the slot is unfilled the answer is null, and
  // the tag is not tried.
  if (!slot.empty()) return graph ? graph->Slot(slot) : nullptr;
  if (tag.empty()) return nullptr;
  // The kept object is tested again on each call, so one that was switched off or given another
  // tag is replaced by a new search.
  if (found_ && found_->Owner().ActiveInHierarchy() && found_->Owner().CompareTag(tag)) return found_.Get();
  SceneObject* found = World::FindWithTag(tag);
  found_ = found ? &found->GetTransform() : nullptr;
  return found_.Get();
}

void StateWait::Describe(Type<StateWait>& type) {
  type.Field("seconds", &StateWait::seconds).Field("_Next", &StateWait::_Next);
}

void StateWait::OnStateBegin() { beganAt_ = Time::Now(); }

void StateWait::OnStateUpdate() {
  // With no _Next the test stays true and the state simply goes on.
  if (Time::Now() - beganAt_ >= seconds) Transition(_Next);
}

void AgentFollow::Describe(Type<AgentFollow>& type) {
  type.Field("target", &AgentFollow::target)
      .Field("speed", &AgentFollow::speed)
      .Field("stoppingDistance", &AgentFollow::stoppingDistance);
}

void AgentFollow::OnStateBegin() {
  // A negative time means no plan yet, so the first update plans at once even when the state is
  // entered again within the replan time.
  lastPlan_ = -1;
  AgentController* controller = Controller();
  if (!controller) return;
  controller->SetSpeed(speed);
  if (NavMeshAgent* agent = controller->Agent()) {
    // The agent's own value is kept so that OnStateEnd can put it back for the next state.
    keptStoppingDistance_ = agent->stoppingDistance;
    agent->stoppingDistance = stoppingDistance;
  }
}

void AgentFollow::OnStateUpdate() {
  AgentController* controller = Controller();
  Transform* goal = target.Get(Graph());
  if (!controller || !goal) return;
  if (FlatDistance(controller->Position(), goal->Position()) <= stoppingDistance) {
    // Stopping comes before the replan test, so it takes effect on the very frame the target is in
    // reach. The next MoveTo lifts the stop once the target has moved off.
    controller->Stop();
    return;
  }
  if (lastPlan_ >= 0 && Time::Now() - lastPlan_ < kReplanSeconds) return;
  lastPlan_ = Time::Now();
  controller->MoveTo(goal->Position());
}

void AgentFollow::OnStateEnd() {
  AgentController* controller = Controller();
  if (!controller) return;
  // The state may end while the agent stands stopped near its target; without this the next state
  // would inherit the stop.
  controller->Resume();
  if (NavMeshAgent* agent = controller->Agent()) agent->stoppingDistance = keptStoppingDistance_;
}

void AgentFlee::Describe(Type<AgentFlee>& type) {
  type.Field("from", &AgentFlee::from)
      .Field("speed", &AgentFlee::speed)
      .Field("safeDistance", &AgentFlee::safeDistance)
      .Field("stride", &AgentFlee::stride)
      .Field("_Safe", &AgentFlee::_Safe);
}

void AgentFlee::OnStateUpdate() {
  AgentController* controller = Controller();
  Transform* danger = from.Get(Graph());
  // With nothing to flee from, or nothing to steer, the state counts as already safe.
  if (!controller || !danger) {
    Transition(_Safe);
    return;
  }
  Vec3 at = controller->Position();
  Vec3 threat = danger->Position();
  if (FlatDistance(at, threat) > safeDistance) {
    Transition(_Safe);
    return;
  }
  if (lastPlan_ >= 0 && Time::Now() - lastPlan_ < kReplanSeconds) return;
  lastPlan_ = Time::Now();
  controller->SetSpeed(speed);
  Vec3 away = at - threat;
  away.y = 0;
  // Standing almost on the threat gives no usable direction, and normalizing a zero vector would
  // give NaN, so +X is taken instead.
  if (glm::length(away) < 0.01f) away = {1, 0, 0};
  away = glm::normalize(away);
  // Straight away first; when that runs into a wall, the best of a few turns to either side.
  for (float turn : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f}) {
    Vec3 heading = math::Euler({0, turn, 0}) * away;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(at + heading * stride, hit, 2, -1)) continue;
    // A sampled point can land closer to the threat than the agent is now: at 10 m away, a hit 9 m
    // from the threat is skipped. The first heading to pass is taken, so smaller turns win; if
    // none passes, the agent keeps its present destination until the next plan.
    if (FlatDistance(hit.position, threat) <= FlatDistance(at, threat)) continue;
    controller->MoveTo(hit.position);
    return;
  }
}

void AgentPatrol::Describe(Type<AgentPatrol>& type) {
  type.Field("points", &AgentPatrol::points)
      .Field("speed", &AgentPatrol::speed)
      .Field("arriveDistance", &AgentPatrol::arriveDistance)
      .Field("loop", &AgentPatrol::loop)
      .Field("reverse", &AgentPatrol::reverse)
      .Field("_Done", &AgentPatrol::_Done);
}

void AgentPatrol::OnStateBegin() {
  AgentController* controller = Controller();
  if (!controller || points.empty()) return;
  controller->SetSpeed(speed);
  Vec3 at = controller->Position();
  float nearest = 1e30f;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    float distance = FlatDistance(at, points[i]);
    // The strict comparison lets the lowest index win among equally near points.
    if (distance < nearest) nearest = distance, next_ = i;
  }
  controller->MoveTo(points[next_]);
}

void AgentPatrol::OnStateUpdate() {
  AgentController* controller = Controller();
  if (!controller || points.empty()) return;
  if (FlatDistance(controller->Position(), points[next_]) > arriveDistance) return;
  int count = static_cast<int>(points.size());
  int step = reverse ? -1 : 1;
  int following = next_ + step;
  if (following < 0 || following >= count) {
    if (!loop) {
      // next_ is left alone here, so with an empty _Done the agent stays at the last point and
      // this branch is reached again each frame.
      Transition(_Done);
      return;
    }
    // Adding count first matters in reverse, since % of a negative number is not positive in C++.
    // With 4 points, -1 becomes 3, and 4 becomes 0 going forward.
    following = (following + count) % count;
  }
  next_ = following;
  controller->MoveTo(points[next_]);
}

void AgentHold::OnStateBegin() {
  if (AgentController* controller = Controller()) controller->Stop();
}

void AgentHold::OnStateEnd() {
  if (AgentController* controller = Controller()) controller->Resume();
}

void LookAtTarget::Describe(Type<LookAtTarget>& type) {
  type.Field("target", &LookAtTarget::target).Field("degreesPerSecond", &LookAtTarget::degreesPerSecond);
}

void LookAtTarget::OnStateUpdate() {
  Transform* body = Body(*this);
  Transform* goal = target.Get(Graph());
  if (!body || !goal) return;
  Vec3 to = goal->Position() - body->Position();
  to.y = 0;
  // Within a centimetre there is no meaningful direction, so the body keeps its facing.
  if (glm::length(to) < 0.01f) return;
  Vec3 forward = body->Forward();
  // With x first and z second the angle is a yaw measured from +Z, so facing +X is 90 degrees.
  float have = std::atan2(forward.x, forward.z);
  float want = std::atan2(to.x, to.z);
  // Brings the difference into -180 to 180 degrees so the body turns the short way: from 170 to
  // -170 the raw -340 becomes 20.
  float turn = std::remainder(want - have, 2 * math::kPi);
  // The limit for this frame: 360 degrees per second over 0.02 s allows 7.2 degrees.
  float most = glm::radians(degreesPerSecond) * Time::Delta();
  turn = std::clamp(turn, -most, most);
  // The rotation is rebuilt from yaw alone, so pitch or roll on the body is dropped.
  body->SetRotation(math::Euler({0, glm::degrees(have + turn), 0}));
}

void PointAtTarget::Describe(Type<PointAtTarget>& type) {
  type.Field("part", &PointAtTarget::part)
      .Field("target", &PointAtTarget::target)
      .Field("offset", &PointAtTarget::offset);
}

void PointAtTarget::OnStateUpdate() {
  Transform* goal = target.Get(Graph());
  if (part && goal) part->LookAt(goal->Position() + offset);
}

void DistanceTransition::Describe(Type<DistanceTransition>& type) {
  type.Field("target", &DistanceTransition::target)
      .Field("distance", &DistanceTransition::distance)
      .Field("_Near", &DistanceTransition::_Near)
      .Field("_Far", &DistanceTransition::_Far);
}

void DistanceTransition::Check() {
  Transform* body = Body(*this);
  Transform* goal = target.Get(Graph());
  if (!body || !goal) return;
  // Height counts here, unlike in FlatDistance: a target 6 m away and 8 m up is at 10, which with
  // distance 10 is still near.
  bool near = glm::length(goal->Position() - body->Position()) <= distance;
  Transition(near ? _Near : _Far);
}

void DeathTransition::Describe(Type<DeathTransition>& type) {
  type.Field("parameter", &DeathTransition::parameter).Field("_Dead", &DeathTransition::_Dead);
}

void DeathTransition::Check() {
  StateGraph* graph = Graph();
  // GetFloat returns 0 for an unknown name, so without HasParameter a graph lacking the parameter
  // would count as dead.
  if (graph && graph->HasParameter(parameter) && graph->GetFloat(parameter) <= 0) Transition(_Dead);
}

void ParameterTransition::Describe(Type<ParameterTransition>& type) {
  type.Field("parameter", &ParameterTransition::parameter)
      .Field("threshold", &ParameterTransition::threshold)
      .Field("_Above", &ParameterTransition::_Above)
      .Field("_AtOrBelow", &ParameterTransition::_AtOrBelow);
}

void ParameterTransition::Check() {
  StateGraph* graph = Graph();
  // An unknown parameter makes no move at all, rather than being compared as 0.
  if (!graph || !graph->HasParameter(parameter)) return;
  Transition(graph->GetFloat(parameter) > threshold ? _Above : _AtOrBelow);
}

void DisableComponent::Describe(Type<DisableComponent>& type) {
  type.Field("component", &DisableComponent::component).Field("enableOnEnd", &DisableComponent::enableOnEnd);
}

void DisableComponent::OnStateBegin() {
  if (component) component->SetEnabled(false);
}

void DisableComponent::OnStateEnd() {
  // Switches the component on whether or not it was on before the state began.
  if (component && enableOnEnd) component->SetEnabled(true);
}

void DestroyTarget::Describe(Type<DestroyTarget>& type) { type.Field("target", &DestroyTarget::target); }

void DestroyTarget::OnStateBegin() {
  if (target) World::Destroy(target.Get());
}

}  // namespace stagor
