// The world's scene helpers: spawn folders and short-lived effects.
#include "engine/core/registration.h"
#include "game/world/scene_helpers/spawn_folders.h"

namespace stagor {

void RegisterGameWorldSceneHelpers() {
  Types::Register<SpawnParentManager>("SpawnParentManager");
  Types::Register<SpawnManagerContainer>("SpawnManagerContainer");
}

}  // namespace stagor
