// The sky kit's registration list.
#include "engine/core/registration.h"
#include "kits/sky/sky_cycle.h"

namespace stagor {

void RegisterKitsSky() {
  Types::Register<SkyCycle>("SkyCycle");
  Types::Register<SkyKey>("SkyKey");
  Types::Register<DayNightCycle>("DayNightCycle");
}

}  // namespace stagor
