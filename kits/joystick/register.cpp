/*
 * Registers the VirtualJoystick component with the type registry under that name.
 */
#include "engine/core/registration.h"
#include "kits/joystick/virtual_joystick.h"

namespace stagor {

void RegisterKitsJoystick() { Types::Register<VirtualJoystick>("VirtualJoystick"); }

}  // namespace stagor
