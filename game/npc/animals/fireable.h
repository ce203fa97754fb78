#pragma once
// Marks an object that fire can catch on, and holds the fire burning on it.
#include "game/framework/update_manager.h"

namespace stagor {

class Fireable : public UpdateFromEx {
 public:
  static void Describe(Type<Fireable>& type) { type.Field("fire", &Fireable::fire); }
  /// The fire burning here; a destroyed fire reads as none.
  Ref<SceneObject> fire;
  bool IsBurning() const { return bool(fire); }
};

}  // namespace stagor
