#pragma once
// A turning part (a spinning dog, a hologram, the hamster's wheel) that can wind down to rest.
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/framework/update_manager.h"

namespace stagor {

/// Turns its object by `RotationSpeed` degrees a second about its local axes while enabled.
class AutoRotate : public UpdateFromEx {
 public:
  static void Describe(Type<AutoRotate>& type);
  Vec3 RotationSpeed{0, 90, 0};
  void UpdateMe() override;
  /// Eases the speed down to zero over `duration` seconds of game time, so the part slows to a stop.
  void DoStop(float duration);

 private:
  Tween stopping_;
};

}  // namespace stagor
