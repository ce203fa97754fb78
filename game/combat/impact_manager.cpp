/*
 * Resets the counter, reuses a holder already in the world before making one, and asks for one
 * pool per row, 28 effects in all.
 */
#include "game/combat/impact_manager.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/framework/pool_manager.h"

namespace stagor {

void ImpactManager::Initialize() {
  impactCounter = 0;
  SceneObject* holder = World::Find(kHolderName);
  impactHolder = holder ? holder : &World::CreateObject(kHolderName);
  for (const PoolSize& pool : kPools) PoolManager::CreatePool(kPath, pool.name, pool.count);
}

}  // namespace stagor
