/*
 * Makes LocalizedText known to the type registry under its own name.
 */
#include "engine/core/registration.h"
#include "kits/localisation/localisation.h"

namespace stagor {

void RegisterKitsLocalisation() { Types::Register<LocalizedText>("LocalizedText"); }

}  // namespace stagor
