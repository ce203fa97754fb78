// The bread disguise's registration list.
#include "engine/core/registration.h"
#include "game/world/bread/d_bread.h"

namespace stagor {

void RegisterGameWorldBread() {
  Types::Register<BreadPosition>("BreadPosition");
  Types::Register<DBread::BreadInfo>("DBread.BreadInfo");
  Types::Register<DBread>("DBread");
}

}  // namespace stagor
