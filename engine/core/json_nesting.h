#pragma once
// How deeply a JSON text nests its lists and objects, found by a scan of the text before it is parsed:
// reading, copying, comparing and writing a value are recursive, so a file nested many thousand levels
// deep would overflow the stack long after it parsed. Strings and comments are skipped.
#include <string_view>

namespace stagor {

/// True when no list or object in `text` lies more than `limit` levels deep.
bool JsonNestingWithin(std::string_view text, int limit);

}  // namespace stagor
