#pragma once
// The kinds of the city's characters and the modes of their agents.
#include "game/framework/game_types.h"

namespace stagor {

enum class AgentMode { Idle = 0, Escape = 1, Attack = 2, Follow = 3, Greet = 4, Dance = 5 };

}  // namespace stagor
