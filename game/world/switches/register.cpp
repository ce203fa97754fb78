// The switches' registration list.
#include "engine/core/registration.h"
#include "game/world/switches/pos_to_shader.h"
#include "game/world/switches/power_plant.h"
#include "game/world/switches/switches.h"

namespace stagor {

// Registers the name table of SwitchKeyType and then the component types, each under a string
// equal to its C++ name. The strings are separate literals, so renaming a class does not change
// the name it is registered under.
void RegisterGameWorldSwitches() {
  RegisterEnumTable<SwitchKeyType>("SwitchKeyType", kSwitchKeyTypeNames);
  Types::Register<SwitchKey>("SwitchKey");
  Types::Register<Switch>("Switch");
  Types::Register<SwitchTimeTravel>("SwitchTimeTravel");
  Types::Register<SwitchCallRobo>("SwitchCallRobo");
  Types::Register<PowerPlant>("PowerPlant");
  Types::Register<SlaveRotator>("SlaveRotator");
  Types::Register<PosToShader>("PosToShader");
}

}  // namespace stagor
