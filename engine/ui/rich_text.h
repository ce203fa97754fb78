#pragma once
// Text with style tags: <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name, <size=N> (canvas units),
// <b>, and their closing tags. A tag that does not parse, or closes nothing, stays as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace stagor::ui {

struct TextStyle {
  Color color{1};
  float size = 28;  // canvas units
  bool bold = false;
  bool colored = false;  // the colour comes from a tag rather than from the text's own colour
};

struct StyledChar {
  char32_t code;
  TextStyle style;
};

/// Decodes the text (malformed UTF-8 becomes U+FFFD) and applies the tags when `rich` is set.
std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& base, bool rich);
/// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "red"; false when it is neither.
bool ParseColor(std::string_view text, Color& color);

}  // namespace stagor::ui
