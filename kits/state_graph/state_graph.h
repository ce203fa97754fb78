#pragma once
// State graphs: a character's thinking as named states joined by links, authored as content.
//
// A graph is a StateGraph component; each state is a child object carrying a GraphState, named after the
// state; the state's behaviours are the GraphBehaviour components on that object. A link is a reference
// to a state ("../Flee"); an empty one goes nowhere.
//
//   {"name": "Brain", "components": [{"type": "StateGraph", "startState": "./Walk"}], "children": [
//     {"name": "Walk", "components": [{"type": "GraphState"},
//       {"type": "DistanceTransition", "targetTag": "DHitBox", "distance": 12, "_Near": "../Flee"}]},
//     {"name": "Flee", "components": [{"type": "GraphState"}, {"type": "AgentFlee", "_Safe": "../Walk"}]}]}
//
// Behaviours begin in their order on the state, update every frame while it is current and end when the
// graph leaves it. A behaviour may move the graph from inside its begin: the state's later behaviours
// then do not begin (and do not end), and the graph goes on at once. A chain of more than kMaxChain moves
// in one go is a loop in the content: the graph stops in the state it reached and logs it.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace stagor {

class StateGraph;
class GraphState;
class Transform;

/// A named number of a graph; flags are numbers that are not 0.
struct GraphParameter {
  static void Describe(Type<GraphParameter>& type);
  std::string name;
  float value = 0;
};

/// A flag field that holds a constant or, when `parameter` is set, reads that parameter of the graph.
struct GraphBool {
  static void Describe(Type<GraphBool>& type);
  bool value = false;
  std::string parameter;
  bool Get(const StateGraph* graph) const;
};

class GraphBehaviour : public Component {
 public:
  /// Once, when the graph starts, before its first state begins.
  virtual void OnGraphStart() {}
  virtual void OnStateBegin() {}
  virtual void OnStateUpdate() {}
  virtual void OnStateEnd() {}

  /// The graph that owns this behaviour's state (the StateGraph above it).
  StateGraph* Graph() const;
  /// Moves the graph along `link`; an empty link does nothing.
  void Transition(const Ref<GraphState>& link) const;
};

class GraphState : public Component {
 public:
  static void Describe(Type<GraphState>& type);
  /// Whether the graph's any-state links may leave this state (off for the states that follow death).
  bool fromAnyState = true;
  /// Its behaviours, in their order on the object.
  std::vector<GraphBehaviour*> Behaviours() const;
};

class StateGraph : public Behaviour {
 public:
  static constexpr int kMaxChain = 32;
  static void Describe(Type<StateGraph>& type);

  Ref<GraphState> startState;  // the first state below when empty
  /// A state that is never current: its behaviours begin when the graph starts and update every frame
  /// before the current state's and once right after each move, so one death or ragdoll link serves
  /// every state. A move it asks for to
  /// the current state, or out of a state whose `fromAnyState` is off, does nothing.
  Ref<GraphState> anyState;
  std::vector<GraphParameter> parameters;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// Moves to the state of that name; false when the graph has none (and nothing changes).
  bool JumpTo(const std::string& stateName);
  bool HasState(const std::string& stateName) const { return FindState(stateName) != nullptr; }
  GraphState* FindState(const std::string& stateName) const;
  /// Leaves the current state for `target` (see the header comment for moves made inside a begin).
  void Transition(GraphState* target);
  /// Ends the current state; the graph does nothing more until a jump.
  void Stop();

  GraphState* Current() const { return current_.Get(); }
  /// The current state's name, or "" when stopped.
  std::string CurrentName() const;

  float GetFloat(const std::string& name) const;
  /// Sets a parameter, adding it when the graph has none of that name.
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  bool HasParameter(const std::string& name) const;

  /// A named transform that behaviours hand each other (a target found by one state, followed by another);
  /// none when unset or destroyed.
  Transform* Slot(const std::string& name) const;
  void SetSlot(const std::string& name, Transform* transform);

 private:
  struct TransformSlot {
    std::string name;
    Ref<Transform> transform;
  };
  std::vector<TransformSlot> slots_;
  void StartBehaviours();
  void UpdateAnyState();
  void EndCurrent();
  Ref<GraphState> current_;
  std::vector<Ref<GraphBehaviour>> begun_;  // of the current state, in order
  GraphState* pending_ = nullptr;           // a move asked for inside a begin
  bool beginning_ = false;
  bool moving_ = false;
  bool started_ = false;
  bool inAnyState_ = false;  // the any-state's behaviours are running
};

}  // namespace stagor
