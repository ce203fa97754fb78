/*
 * Runs a state machine whose states are GraphState components and whose work is done by the
 * behaviours on the same objects. Each frame updates the any-state's behaviours first, then those
 * begun in the current state, stopping as soon as one changes the state. All moves go through
 * Transition, which ends the old state, begins the new one and follows moves requested meanwhile.
 * The flags moving_, beginning_ and inAnyState_ tell it from where a request comes, so that nested
 * calls are queued, dropped or filtered instead of recursing into a half-made move.
 */
#include "kits/state_graph/state_graph.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace stagor {

void GraphParameter::Describe(Type<GraphParameter>& type) {
  type.Field("name", &GraphParameter::name).Field("value", &GraphParameter::value);
}

void GraphBool::Describe(Type<GraphBool>& type) {
  type.Field("value", &GraphBool::value).Field("parameter", &GraphBool::parameter);
}

bool GraphBool::Get(const StateGraph* graph) const {
  // The fixed value serves when no parameter is named or there is no graph to ask.
  if (parameter.empty() || !graph) return value;
  return graph->GetBool(parameter);
}

StateGraph* GraphBehaviour::Graph() const { return GetComponentInParent<StateGraph>(); }

void GraphBehaviour::Transition(const Ref<GraphState>& link) const {
  if (!link) return;
  if (StateGraph* graph = Graph()) graph->Transition(link.Get());
}

void GraphState::Describe(Type<GraphState>& type) { type.Field("fromAnyState", &GraphState::fromAnyState); }

std::vector<GraphBehaviour*> GraphState::Behaviours() const {
  return Owner().GetComponents<GraphBehaviour>();
}

void StateGraph::Describe(Type<StateGraph>& type) {
  type.Field("startState", &StateGraph::startState)
      .Field("anyState", &StateGraph::anyState)
      .Field("parameters", &StateGraph::parameters)
      .Method("JumpTo", &StateGraph::JumpTo)
      .Method("Stop", &StateGraph::Stop);
}

void StateGraph::OnStart() {
  StartBehaviours();
  if (current_) return;  // a jump came before the first frame
  GraphState* first = startState ? startState.Get() : nullptr;
  if (!first) {
    for (Transform* child : GetTransform().Children())
      if ((first = child->Owner().GetComponent<GraphState>()) && first != anyState.Get()) break;
  }
  Transition(first);
}

void StateGraph::StartBehaviours() {
  // Both OnStart and JumpTo call this, whichever comes first; the flag, set before the loops,
  // keeps the start hooks to one run.
  if (started_) return;
  started_ = true;
  for (GraphBehaviour* behaviour : Owner().GetComponentsInChildren<GraphBehaviour>(true))
    behaviour->OnGraphStart();
  if (GraphState* any = anyState.Get()) {
    // While this is set and no state is current, Transition ignores requests, so the any-state's
    // begins cannot choose the first state.
    inAnyState_ = true;
    for (GraphBehaviour* behaviour : any->Behaviours())
      if (behaviour->Enabled()) behaviour->OnStateBegin();
    inAnyState_ = false;
  }
}

void StateGraph::UpdateAnyState() {
  GraphState* any = anyState.Get();
  if (!any) return;
  GraphState* state = current_.Get();
  inAnyState_ = true;
  for (GraphBehaviour* behaviour : any->Behaviours()) {
    if (!behaviour->Enabled()) continue;
    behaviour->OnStateUpdate();
    if (current_.Get() != state) break;  // it moved the graph on
  }
  inAnyState_ = false;
}

void StateGraph::OnFrame() {
  if (!current_ || moving_) return;
  UpdateAnyState();
  GraphState* state = current_.Get();
  // An any-state behaviour may have called Stop, which leaves no current state.
  if (!state) return;
  // The loop runs over a copy because an update can cause a transition, which empties and refills
  // begun_. The references are tested again since a behaviour may be gone by its turn.
  std::vector<Ref<GraphBehaviour>> behaviours = begun_;
  for (Ref<GraphBehaviour>& behaviour : behaviours) {
    if (!behaviour || !behaviour->Enabled()) continue;
    behaviour->OnStateUpdate();
    if (current_.Get() != state) return;  // it moved the graph on
  }
}

void StateGraph::OnDestroy() { EndCurrent(); }

GraphState* StateGraph::FindState(const std::string& stateName) const {
  for (GraphState* state : Owner().GetComponentsInChildren<GraphState>(true))
    if (state->Name() == stateName) return state;
  return nullptr;
}

bool StateGraph::JumpTo(const std::string& stateName) {
  GraphState* state = FindState(stateName);
  if (!state) return false;
  StartBehaviours();
  Transition(state);
  return true;
}

void StateGraph::EndCurrent() {
  std::vector<Ref<GraphBehaviour>> ending;
  // Emptying begun_ before the calls means a nested EndCurrent finds nothing to end twice.
  // Behaviours disabled since they began still get their OnStateEnd, and current_ names the ending
  // state until all have run.
  ending.swap(begun_);
  for (Ref<GraphBehaviour>& behaviour : ending)
    if (behaviour) behaviour->OnStateEnd();
  current_ = nullptr;
}

void StateGraph::Stop() {
  if (moving_) return;
  EndCurrent();
}

void StateGraph::Transition(GraphState* target) {
  if (!target) return;
  if (inAnyState_) {
    GraphState* state = current_.Get();
    // The any-state may only interrupt states that allow it. Refusing the state already current
    // keeps a condition that stays true from restarting it every frame.
    if (!state || target == state || !state->fromAnyState) return;
    inAnyState_ = false;  // the states it enters move on by their own links
  }
  if (moving_) {
    // Requests made from an OnStateEnd are dropped, since the move under way already has its
    // target.
    if (beginning_) pending_ = target;  // taken up once this state's begins stop
    return;
  }
  moving_ = true;
  GraphState* next = target;
  for (int moves = 0; next; ++moves) {
    // Bounds a chain of states that each move on while beginning. The check comes before
    // EndCurrent, so the last state entered stays current.
    if (moves == kMaxChain) {
      Log::Warn("{}: the graph keeps moving (a loop of states); it stays in \"{}\"", Path(), CurrentName());
      break;
    }
    EndCurrent();
    current_ = next;
    pending_ = nullptr;
    beginning_ = true;
    for (GraphBehaviour* behaviour : next->Behaviours()) {
      if (!behaviour->Enabled()) continue;
      // Recorded before its begin runs, so a behaviour that asks for the next move there still
      // gets its OnStateEnd. Those after it are neither begun nor ended.
      begun_.push_back(behaviour);
      behaviour->OnStateBegin();
      if (pending_) break;
    }
    beginning_ = false;
    next = pending_;
  }
  pending_ = nullptr;
  moving_ = false;
  // The state just entered is tested against the any-state's links at once, as a link of its own would be.
  if (!inAnyState_) UpdateAnyState();
}

std::string StateGraph::CurrentName() const { return current_ ? current_->Name() : std::string(); }

Transform* StateGraph::Slot(const std::string& name) const {
  for (const TransformSlot& slot : slots_)
    if (slot.name == name) return slot.transform.Get();
  return nullptr;
}

// Replaces the transform of a known name, so a name is never added twice.
void StateGraph::SetSlot(const std::string& name, Transform* transform) {
  for (TransformSlot& slot : slots_)
    if (slot.name == name) {
      slot.transform = transform;
      return;
    }
  slots_.push_back({name, transform});
}

float StateGraph::GetFloat(const std::string& name) const {
  for (const GraphParameter& parameter : parameters)
    if (parameter.name == name) return parameter.value;
  // An unknown name reads as 0, the same as a stored 0; HasParameter tells them apart.
  return 0;
}

void StateGraph::SetFloat(const std::string& name, float value) {
  for (GraphParameter& parameter : parameters)
    if (parameter.name == name) {
      parameter.value = value;
      return;
    }
  // The first write to an unknown name creates the parameter, so it need not be listed beforehand.
  parameters.push_back({name, value});
}

bool StateGraph::HasParameter(const std::string& name) const {
  for (const GraphParameter& parameter : parameters)
    if (parameter.name == name) return true;
  return false;
}

}  // namespace stagor
