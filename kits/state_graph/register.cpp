// The state-graph kit's registration list.
#include "engine/core/registration.h"
#include "kits/state_graph/agent_controller.h"
#include "kits/state_graph/graph_behaviours.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

// Registers the kit's types under names equal to their class names. The value structs that serve
// as fields, such as GraphTarget, are listed beside the components. GraphBehaviour comes before
// the behaviours derived from it, and AgentBehaviour before the steering ones, so a new behaviour
// fits in after its base.
void RegisterKitsStateGraph() {
  Types::Register<GraphParameter>("GraphParameter");
  Types::Register<GraphBool>("GraphBool");
  Types::Register<GraphTarget>("GraphTarget");
  Types::Register<GraphBehaviour>("GraphBehaviour");
  Types::Register<GraphState>("GraphState");
  Types::Register<StateGraph>("StateGraph");
  Types::Register<AgentController>("AgentController");
  // Has no Describe of its own; the name lookup finds the one inherited from its bases.
  Types::Register<AgentBehaviour>("AgentBehaviour");
  Types::Register<StateWait>("StateWait");
  Types::Register<AgentFollow>("AgentFollow");
  Types::Register<AgentFlee>("AgentFlee");
  Types::Register<AgentPatrol>("AgentPatrol");
  Types::Register<AgentHold>("AgentHold");
  Types::Register<LookAtTarget>("LookAtTarget");
  Types::Register<DistanceTransition>("DistanceTransition");
  Types::Register<DeathTransition>("DeathTransition");
  Types::Register<ParameterTransition>("ParameterTransition");
  Types::Register<PointAtTarget>("PointAtTarget");
  Types::Register<DisableComponent>("DisableComponent");
  Types::Register<DestroyTarget>("DestroyTarget");
}

}  // namespace stagor
