#pragma once

namespace stagor {

/// wait, mark, move, call, screenshot and dump.
void RegisterCoreCommands();

}  // namespace stagor
