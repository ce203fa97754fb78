// Fires: the fires and their manager, the water that puts them out, the burning buildings with their
// victims, the fire fighter and the burst of a touched bomb.
#include "engine/core/registration.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_burst.h"
#include "game/world/fires/fire_people.h"

namespace stagor {

void RegisterGameWorldFires() {
  RegisterEnumTable<FireFighter::State>("FireFighter.State", FireFighter::kStateNames);
  Types::Register<Fire>("Fire");
  Types::Register<FireManager>("FireManager");
  Types::Register<FireVanisher>("FireVanisher");
  Types::Register<FireBuilding>("FireBuilding");
  Types::Register<FireVictim>("FireVictim");
  Types::Register<FireFighter>("FireFighter");
  Types::Register<DestoryFireBurst>("DestoryFireBurst");
}

}  // namespace stagor
