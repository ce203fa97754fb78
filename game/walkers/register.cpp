// The walkers' registration list.
#include "engine/core/registration.h"
#include "game/walkers/car_path_backup.h"
#include "game/walkers/rig_drivers.h"
#include "game/walkers/rigwell_biped.h"
#include "game/walkers/sample_movers.h"
#include "game/walkers/walker_controls.h"
#include "game/walkers/walker_hooks.h"

namespace stagor {

// Makes the walker types known to the engine, each under a string equal to its class name. A type
// added to this folder needs its own line here.
void RegisterGameWalkers() {
  Types::Register<MoveControl5>("MoveControl5");
  Types::Register<MoveControl1>("MoveControl1");
  Types::Register<MoveControl2>("MoveControl2");
  Types::Register<GantrelWarp>("GantrelWarp");
  Types::Register<FireTest>("FireTest");
  // The footmode field of RigwellBiped is of this enum, so its value names go in just ahead of the
  // type that uses them.
  RegisterEnumTable<RigwellBiped::Mode>("RigwellBiped.Mode", RigwellBiped::kModeNames);
  Types::Register<RigwellBiped>("RigwellBiped");
  Types::Register<CarPathBackup>("CarPathBackup");
  Types::Register<PlayerMotion>("PlayerMotion");
  Types::Register<componentoff>("componentoff");
  Types::Register<CameraFollow>("CameraFollow");
  Types::Register<CharacterControllerScript>("CharacterControllerScript");
  Types::Register<MoveInput>("MoveInput");
  Types::Register<SimpleController>("SimpleController");
  Types::Register<PlayerControllerSetup>("PlayerControllerSetup");
}

}  // namespace stagor
