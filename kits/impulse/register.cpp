/*
 * Registers the shake's source and listener components, each under its own class name.
 */
#include "engine/core/registration.h"
#include "kits/impulse/camera_impulse.h"

namespace stagor {

void RegisterKitsImpulse() {
  Types::Register<CameraImpulseSource>("CameraImpulseSource");
  Types::Register<CameraImpulseListener>("CameraImpulseListener");
}

}  // namespace stagor
