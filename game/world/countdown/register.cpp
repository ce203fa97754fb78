// The future trips' countdown registration list.
#include "engine/core/registration.h"
#include "game/world/countdown/city_coming.h"

namespace stagor {

void RegisterGameWorldCountdown() { Types::Register<CityComing>("CityComing"); }

}  // namespace stagor
