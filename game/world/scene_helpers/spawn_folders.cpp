/*
 * Binds four field names to the folder references of SpawnParentManager, whose single instance
 * comes from its base class.
 */
#include "game/world/scene_helpers/spawn_folders.h"

namespace stagor {

void SpawnParentManager::Describe(Type<SpawnParentManager>& type) {
  type.Field("Vehicles", &SpawnParentManager::Vehicles)
      .Field("Enemies", &SpawnParentManager::Enemies)
      .Field("DiedBodies", &SpawnParentManager::DiedBodies)
      .Field("OtherEms", &SpawnParentManager::OtherEms);
}

}  // namespace stagor
