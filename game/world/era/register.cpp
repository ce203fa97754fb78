// The eras' registration list.
#include "engine/core/registration.h"
#include "game/framework/game_links.h"
#include "game/world/era/era_manager.h"
#include "game/world/era/wormhole_tunnel.h"

namespace stagor {

// Makes both types known by name and points the currentEra link at EraManager, which is asked
// afresh on each call.
void RegisterGameWorldEra() {
  Types::Register<EraManager>("EraManager");
  Types::Register<WormholeTunnel>("WormholeTunnel");
  GameLinks::currentEra = [] { return EraManager::CurrentEra(); };
}

}  // namespace stagor
