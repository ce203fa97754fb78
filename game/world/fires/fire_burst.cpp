/*
 * Waits out the lifetime in a routine started on creation, then destroys the owning object.
 */
#include "game/world/fires/fire_burst.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace stagor {

void DestoryFireBurst::OnCreate() { StartRoutine(DestroyLater()); }

Routine DestoryFireBurst::DestroyLater() {
  co_await Seconds(kLifetime);
  World::Destroy(&Owner());
}

}  // namespace stagor
