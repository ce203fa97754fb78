#pragma once
// The park animals' knocks: a hard enough collision of an animal's body plays a pooled hit spark where it
// was struck.
#include "game/framework/update_manager.h"

namespace stagor {

/// On the object with the animal's body (a kinematic rigid body and its collider, moved by its walk): a
/// collision whose impulse reaches `HitEffectManager::minCollisionImpulse` plays a hit spark at the first
/// contact point. Softer touches show nothing.
class AnimalBump : public UpdateFromEx {
 public:
  static void Describe(Type<AnimalBump>&) {}
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace stagor
