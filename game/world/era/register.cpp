// The eras' registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/world/era/era_manager.h"

namespace stagor {

void RegisterGameWorldEra() {
  Types::Register<EraManager>("EraManager");
  GameLinks::currentEra = [] { return EraManager::CurrentEra(); };
}

}  // namespace stagor
