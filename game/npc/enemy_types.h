#pragma once
// The kinds of the city's characters and the modes of their agents.
#include "engine/core/enum_table.h"
#include "game/framework/game_types.h"

namespace stagor {

enum class AgentMode { Idle = 0, Escape = 1, Attack = 2, Follow = 3, Greet = 4, Dance = 5 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<AgentMode> kAgentModeNames[] = {
    {AgentMode::Idle, "Idle"},     {AgentMode::Escape, "Escape"}, {AgentMode::Attack, "Attack"},
    {AgentMode::Follow, "Follow"}, {AgentMode::Greet, "Greet"},   {AgentMode::Dance, "Dance"}};
static_assert(EnumRowsDense(kAgentModeNames));

}  // namespace stagor
