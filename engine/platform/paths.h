#pragma once
// Where the running program lives; content is found beside it.
#include <string>

namespace stagor {

/// The folder of the executable, without a trailing slash; "." when the system cannot tell.
std::string ProgramDirectory();

}  // namespace stagor
