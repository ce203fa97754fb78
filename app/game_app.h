#pragma once

namespace stagor {

/// Parses the command line, starts the engine modules, runs the start-up scene and the frame loop.
/// Returns the process exit status.
int RunGame(int argc, char** argv);

}  // namespace stagor
