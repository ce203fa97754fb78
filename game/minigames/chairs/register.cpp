// The chair game's registration list.
#include "engine/core/registration.h"
#include "game/minigames/chairs/chair_game_player.h"

namespace stagor {

void RegisterGameMinigamesChairs() { Types::Register<ChairGamePlayer>("ChairGamePlayer"); }

}  // namespace stagor
