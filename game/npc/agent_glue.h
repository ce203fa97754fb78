#pragma once
// The glue between the characters' graphs, their navigation agents and their animators: a waypoint
// walker that plans with the agent while the animation moves the body, the facing component, two
// animator state behaviours that reach back into the graph and the agent, and two graph nodes that put a
// target into a slot of the graph.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"
#include "kits/state_graph/graph_behaviours.h"

namespace stagor {

class Animator;
class NavMeshAgent;
class Transform;

/// A point of a walked route: where to stop, and where to go next.
class RoutePoint : public Behaviour {
 public:
  static void Describe(Type<RoutePoint>& type);
  float StoppingDistance = 1;
  std::vector<Ref<Transform>> nextTargets;  // one is picked at random; none ends the route
  Transform* NextTarget();
};

/// Writes "Speed", "AngularSpeed" and "Direction" of a locomotion blend, damped as its states need.
class LocomotionDriver {
 public:
  static constexpr float kSpeedDamp = 0.1f, kAngularDamp = 0.25f, kAngularScale = 0.2f;
  static constexpr float kHeldDamp = 1000000;
  explicit LocomotionDriver(Animator* animator) : animator_(animator) {}
  void Do(float speed, float direction);

 private:
  bool InState(const char* state) const;
  Animator* animator_;
};

/// Turns the object to face the agent's desired velocity.
class AgentDesCheck : public UpdateFromEx {
 public:
  static void Describe(Type<AgentDesCheck>& type);
  Ref<NavMeshAgent> agent;
  void UpdateMe() override;
};

/// Walks to a target (and on along its waypoints) by planning with the agent while the locomotion blend
/// moves the body.
class AgentAIController : public UpdateFromEx {
 public:
  static void Describe(Type<AgentAIController>& type);
  bool isFlyingOffMesh = false;
  Ref<Transform> target;
  Ref<RoutePoint> isWayPoint;
  Ref<NavMeshAgent> agent;
  Vec3 TargetLastPosition{0};
  Vec3 targetPosition{0};
  float stoppingDistance = 0.6f;
  float RemainingDistance = 0;
  Ref<AgentDesCheck> _adc;
  float moveSpeed = 1;
  float angleAdjustment = 1;

  void OnStart() override { StartAgent(); }
  void UpdateMe() override;
  virtual void UpdateTargetTransform();
  void StartAgent();
  void SetTarget(Transform* goal);
  void SetNextTarget();
  float StoppingDistance() const { return stoppingDistance; }
  void SetStoppingDistance(float distance);
  NavMeshAgent* Agent();
  bool TargetisMoving() const;
  static float GetAim(const Vec2& p1, const Vec2& p2);
  /// A yaw in degrees brought into [-180, 180).
  static float SignedYaw(float degrees);

 private:
  std::unique_ptr<LocomotionDriver> locomotion;
};

/// Marks an animator state; it does nothing.
class AgentAnimCheckTransition : public StateBehaviour {
 public:
  static void Describe(Type<AgentAnimCheckTransition>&) {}
};

/// Entering its animator state moves the animator object's graph to `StateName`.
class StatraStateChanger : public StateBehaviour {
 public:
  static void Describe(Type<StatraStateChanger>& type);
  std::string StateName;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

/// Holds the agent still while its animator state plays.
class AgentStopBehavior : public StateBehaviour {
 public:
  static void Describe(Type<AgentStopBehavior>&) {}
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

/// Puts the player's hurt box (or, without a player, its own transform) into a slot of the graph.
class OutputStagorTransform : public GraphBehaviour {
 public:
  static void Describe(Type<OutputStagorTransform>& type);
  std::string outputSlot = "Target";
  void OnStateBegin() override;
};

/// Puts `target` into a slot of the graph.
class OutputTargetTransform : public GraphBehaviour {
 public:
  static void Describe(Type<OutputTargetTransform>& type);
  Ref<Transform> target;
  std::string outputSlot = "Target";
  void OnStateBegin() override;
};

}  // namespace stagor
