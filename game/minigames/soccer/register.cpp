// The soccer pitch's registration list.
#include "engine/core/registration.h"
#include "game/minigames/soccer/soccer_manager.h"

namespace stagor {

void RegisterGameMinigamesSoccer() {
  Types::Register<SoccerManager::EnemyPlayer>("SoccerManager.EnemyPlayer");
  Types::Register<SoccerManager>("SoccerManager");
}

}  // namespace stagor
