#pragma once
// Pools of small impact effects (ricochets, splats, vehicle knocks), made once when the player hub is
// created, under the scene object "EffectsParent".
#include "engine/core/object.h"

namespace stagor {

class SceneObject;

class ImpactManager {
 public:
  /// Finds or makes "EffectsParent" and fills the impact pools; needs the pool registry.
  static void Initialize();

  struct PoolSize {
    const char* name;
    int count;
  };
  static constexpr PoolSize kPools[] = {{"Ricochet", 15}, {"BloodSplatsLQ", 10}, {"VehicleCollision", 3}};
  static constexpr const char* kHolderName = "EffectsParent";
  static constexpr const char* kPath = "Effects/";

  static inline int impactCounter = 0;
  static inline Ref<SceneObject> impactHolder;
};

}  // namespace stagor
