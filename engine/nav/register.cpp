// The navigation module's types.
#include "engine/core/registration.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_components.h"

namespace stagor {

// Ties each C++ type to a string name, so renaming a class alone leaves its registered name
// unchanged.
void RegisterEngineNav() {
  Types::Register<NavMeshSurface>("NavMeshSurface");
  Types::Register<OffMeshLink>("OffMeshLink");
  Types::Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace stagor
