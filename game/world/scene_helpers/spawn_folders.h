#pragma once
// The folders under which the game parents what it creates at run time.
#include "engine/core/transform.h"
#include "game/framework/singleton.h"

namespace stagor {

class SpawnParentManager : public SingletonBehaver<SpawnParentManager> {
 public:
  static void Describe(Type<SpawnParentManager>& type);

  Ref<Transform> Vehicles;    // drivable copies of boarded vehicles
  Ref<Transform> Enemies;     // spawned and summoned enemies
  Ref<Transform> DiedBodies;  // corpses; the keeper counts every child
  Ref<Transform> OtherEms;    // the extra animals of the herd top-ups
};

/// Marks the spawn root; it has nothing to do.
class SpawnManagerContainer : public Behaviour {
 public:
  static void Init() {}
};

}  // namespace stagor
