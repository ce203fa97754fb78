/*
 * Turns tagged text into a flat list of characters, each carrying its own full style.
 * ParseRichText walks the bytes and offers each '<' to ApplyTag, which changes the current style
 * and a stack of earlier ones. When ApplyTag refuses, the '<' is decoded as an ordinary character.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <utility>

#include "engine/ui/utf8.h"

namespace stagor::ui {

namespace {
struct NamedColor {
  const char* name;
  Color color;
};
// Names are compared exactly, so "Red" is not found. "green" is the half-bright one and "lime" the
// full one.
const NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Stored with each saved style, so that a closing tag can be matched to the tag that opened it.
enum class TagKind { Color, Size, Bold };

// Reads the tag that starts at text[at] ('<'); on success pushes or pops the style and moves `at`.
bool ApplyTag(std::string_view text, size_t& at, std::vector<std::pair<TagKind, TextStyle>>& stack,
              TextStyle& style) {
  size_t end = text.find('>', at);
  if (end == std::string_view::npos) return false;
  std::string_view tag = text.substr(at + 1, end - at - 1);
  bool closing = !tag.empty() && tag[0] == '/';
  if (closing) tag.remove_prefix(1);
  // "<size=40>" gives the name "size" and the value "40"; "</b>" gives "b" and an empty value.
  std::string_view name = tag.substr(0, tag.find('='));
  std::string_view value = name.size() < tag.size() ? tag.substr(name.size() + 1) : std::string_view();
  TagKind kind;
  if (name == "color")
    kind = TagKind::Color;
  else if (name == "size")
    kind = TagKind::Size;
  else if (name == "b")
    kind = TagKind::Bold;
  else
    return false;
  if (closing) {
    // Tags must close innermost first: in "<b><color=red></b>" the closing tag stays as text
    // because the colour is still open.
    if (!value.empty() || stack.empty() || stack.back().first != kind) return false;
    style = stack.back().second;
    stack.pop_back();
  } else {
    // Changes go to a copy, so a tag refused halfway leaves the current style alone.
    TextStyle next = style;
    if (kind == TagKind::Color) {
      if (!ParseColor(value, next.color)) return false;
      next.colored = true;
    } else if (kind == TagKind::Size) {
      float size = 0;
      auto [end2, error] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The whole value must be a number: "40px" is refused for its leftover characters. Writing
      // !(size > 0) also refuses NaN.
      if (error != std::errc() || end2 != value.data() + value.size() || !(size > 0)) return false;
      next.size = size;
    } else {
      if (!value.empty()) return false;
      next.bold = true;
    }
    // Saves the style from before the tag, which the closing tag puts back whole.
    stack.emplace_back(kind, style);
    style = next;
  }
  at = end + 1;
  return true;
}
}  // namespace

// On failure `color` keeps its old value, since the digits are all checked before it is written.
bool ParseColor(std::string_view text, Color& color) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    int digits[8];
    for (size_t i = 0; i < hex.size(); ++i)
      if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    if (hex.size() == 3) {
      // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88/255.
      color = Color(digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f, 1);
      return true;
    }
    // With six digits the alpha pair would start at index 6, past the end, so alpha becomes 1.
    for (int c = 0; c < 4; ++c)
      color[c] = size_t(c * 2) < hex.size() ? float(digits[c * 2] * 16 + digits[c * 2 + 1]) / 255.0f : 1.0f;
    return true;
  }
  for (const NamedColor& named : kNamedColors)
    if (text == named.name) {
      color = named.color;
      return true;
    }
  return false;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  std::vector<std::pair<TagKind, TextStyle>> stack;
  TextStyle style = base;
  for (size_t at = 0; at < text.size();) {
    // On success `at` is already past the '>', and the tag itself produces no character.
    if (rich && text[at] == '<' && ApplyTag(text, at, stack, style)) continue;
    out.push_back({DecodeUtf8(text, at), style});
  }
  return out;
}

}  // namespace stagor::ui
