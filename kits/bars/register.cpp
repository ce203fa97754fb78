/*
 * Registers the bar component under the name ValueBar.
 */
#include "engine/core/registration.h"
#include "kits/bars/value_bar.h"

namespace stagor {

void RegisterKitsBars() { Types::Register<ValueBar>("ValueBar"); }

}  // namespace stagor
