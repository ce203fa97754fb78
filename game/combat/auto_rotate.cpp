/*
 * Turns an object each update by a speed that a tween can ease to zero.
 */
#include "game/combat/auto_rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace stagor {

void AutoRotate::Describe(Type<AutoRotate>& type) {
  type.Field("RotationSpeed", &AutoRotate::RotationSpeed).Method("DoStop", &AutoRotate::DoStop);
}

void AutoRotate::UpdateMe() { GetTransform().Rotate(RotationSpeed * Time::Delta()); }

void AutoRotate::DoStop(float duration) {
  // A second stop ends the first tween, or both would write RotationSpeed.
  stopping_.Kill();
  stopping_ = Tween::Vector(
      this, [this] { return RotationSpeed; }, [this](Vec3 speed) { RotationSpeed = speed; }, Vec3(0),
      duration);
}

}  // namespace stagor
