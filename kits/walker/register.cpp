// The walker kit's registration list.
#include "engine/core/registration.h"
#include "kits/walker/walker_aids.h"
#include "kits/walker/walker_body.h"

namespace stagor {

// Each type is registered under its own C++ name, as the "type" entries in content spell it; the
// plain structs that WalkerBody holds come before it.
void RegisterKitsWalker() {
  Types::Register<MotorSettings>("MotorSettings");
  Types::Register<WalkerLeg>("WalkerLeg");
  Types::Register<WalkingCore>("WalkingCore");
  Types::Register<ScanHit>("ScanHit");
  Types::Register<WalkerBody>("WalkerBody");
  Types::Register<FocusGrabber>("FocusGrabber");
  Types::Register<HitScanner>("HitScanner");
}

}  // namespace stagor
