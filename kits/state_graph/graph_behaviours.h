#pragma once
// The general state behaviours: waiting, following, fleeing, patrolling, turning to look, a distance
// test, a death test, switching a component off and removing an object.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

class AgentController;
class Transform;

/// What moves: the agent's object when the character has an agent, else the graph's object.
Transform* CharacterBody(const GraphBehaviour& behaviour);

/// The base of behaviours that steer the character's AgentController (on the graph's object or above).
class AgentBehaviour : public GraphBehaviour {
 public:
  AgentController* Controller() const;
};

/// A target named by reference, else by a transform slot of the graph, else by the tag of an active
/// object, looked up when needed and kept while it stays active and tagged so.
struct GraphTarget {
  static void Describe(Type<GraphTarget>& type);
  Ref<Transform> transform;
  std::string tag;
  std::string slot;
  Transform* Get(const StateGraph* graph) const;

 private:
  mutable Ref<Transform> found_;  // the tagged object last found: searched again only once it is gone
};

/// After `seconds` in the state, moves to `_Next`.
class StateWait : public GraphBehaviour {
 public:
  static void Describe(Type<StateWait>& type);
  float seconds = 1;
  Ref<GraphState> _Next;
  void OnStateBegin() override;
  void OnStateUpdate() override;

 private:
  float beganAt_ = 0;
};

/// Walks after the target, keeping `stoppingDistance` from it.
class AgentFollow : public AgentBehaviour {
 public:
  static void Describe(Type<AgentFollow>& type);
  GraphTarget target;
  float speed = 0;  // m/s; 0 keeps the agent's
  float stoppingDistance = 2;
  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;

 private:
  float lastPlan_ = -1;
  float keptStoppingDistance_ = 0;
};

/// Runs away from the target; once farther than `safeDistance`, moves to `_Safe`.
class AgentFlee : public AgentBehaviour {
 public:
  static void Describe(Type<AgentFlee>& type);
  GraphTarget from;
  float speed = 0;
  float safeDistance = 25;
  float stride = 12;  // how far ahead each plan looks, metres
  Ref<GraphState> _Safe;
  void OnStateUpdate() override;

 private:
  float lastPlan_ = -1;
};

/// Walks from point to point (world positions), going round again when `loop` is set; resumes at the
/// nearest point each time the state begins.
class AgentPatrol : public AgentBehaviour {
 public:
  static void Describe(Type<AgentPatrol>& type);
  std::vector<Vec3> points;
  float speed = 0;
  float arriveDistance = 1;
  bool loop = true;
  bool reverse = false;   // walk the points in the opposite order
  Ref<GraphState> _Done;  // when the last point of an unlooped round is reached
  void OnStateBegin() override;
  void OnStateUpdate() override;

  int NextPoint() const { return next_; }

 private:
  int next_ = 0;
};

/// Holds the character still while the state lasts.
class AgentHold : public AgentBehaviour {
 public:
  static void Describe(Type<AgentHold>&) {}
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Turns the graph's character about the vertical toward the target.
class LookAtTarget : public GraphBehaviour {
 public:
  static void Describe(Type<LookAtTarget>& type);
  GraphTarget target;
  float degreesPerSecond = 360;
  void OnStateUpdate() override;
};

/// Points `part` (a gun, a head) straight at the target every frame, `offset` above its origin.
class PointAtTarget : public GraphBehaviour {
 public:
  static void Describe(Type<PointAtTarget>& type);
  Ref<Transform> part;
  GraphTarget target;
  Vec3 offset{0};
  void OnStateUpdate() override;
};

/// Moves to `_Near` while the target is within `distance` of the character, to `_Far` beyond it (checked
/// when the state begins and every frame; an empty link is no move).
class DistanceTransition : public GraphBehaviour {
 public:
  static void Describe(Type<DistanceTransition>& type);
  GraphTarget target;
  float distance = 10;
  Ref<GraphState> _Near;
  Ref<GraphState> _Far;
  void OnStateBegin() override { Check(); }
  void OnStateUpdate() override { Check(); }

 protected:
  void Check();
};

/// Moves to `_Dead` once the graph's parameter `parameter` is 0 or less (the owner keeps its life there).
class DeathTransition : public GraphBehaviour {
 public:
  static void Describe(Type<DeathTransition>& type);
  std::string parameter = "HP";
  Ref<GraphState> _Dead;
  void OnStateBegin() override { Check(); }
  void OnStateUpdate() override { Check(); }

 private:
  void Check();
};

/// Moves to `_Above` while the graph's parameter is above `threshold`, to `_AtOrBelow` otherwise (checked
/// when the state begins and every frame; an empty link is no move).
class ParameterTransition : public GraphBehaviour {
 public:
  static void Describe(Type<ParameterTransition>& type);
  std::string parameter;
  float threshold = 0;
  Ref<GraphState> _Above, _AtOrBelow;
  void OnStateBegin() override { Check(); }
  void OnStateUpdate() override { Check(); }

 private:
  void Check();
};

/// Switches `component` off when the state begins; on again at its end when `enableOnEnd` is set.
class DisableComponent : public GraphBehaviour {
 public:
  static void Describe(Type<DisableComponent>& type);
  Ref<Component> component;
  bool enableOnEnd = false;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// Removes `target` (with its children) when the state begins: a body cleared away for good, so that
/// objects do not pile up over a long run.
class DestroyTarget : public GraphBehaviour {
 public:
  static void Describe(Type<DestroyTarget>& type);
  Ref<SceneObject> target;
  void OnStateBegin() override;
};

}  // namespace stagor
