// The promo reel's registration list.
#include "engine/core/registration.h"
#include "game/world/promo/promo.h"

namespace stagor {

void RegisterGameWorldPromo() {
  Types::Register<PVTimeChecker>("PVTimeChecker");
  Types::Register<PVScript>("PVScript");
}

}  // namespace stagor
