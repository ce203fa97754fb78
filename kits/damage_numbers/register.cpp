/*
 * Registers the DamageNumbers component with the type registry under that name.
 */
#include "engine/core/registration.h"
#include "kits/damage_numbers/damage_numbers.h"

namespace stagor {

void RegisterKitsDamageNumbers() { Types::Register<DamageNumbers>("DamageNumbers"); }

}  // namespace stagor
