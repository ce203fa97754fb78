/*
 * Turns colour text into linear RGB, by decoding hex digits or by looking up a stored name.
 * Reading a palette sends its entries through the same lookup.
 */
#include "tools/bake_models/palette.h"

#include <cmath>

#include <fmt/core.h>

namespace stagor::bake {

namespace {
float Linear(float srgb) {
  return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

glm::vec3 ParseHexColor(const std::string& text, const std::string& where) {
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw RecipeError(fmt::format("{}: '{}' is no colour (#rrggbb or a palette name)", where, text));
  glm::vec3 color;
  // The digits are already checked, so stoi cannot throw. "80" gives 128 / 255 = 0.502, which
  // Linear turns into about 0.216.
  for (int i = 0; i < 3; ++i)
    color[i] = Linear(float(std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f);
  return color;
}

void Palette::Read(Fields& fields, std::string_view key) {
  // Each entry is stored before the next is resolved, which lets a later entry name it.
  for (const auto& [name, value] : fields.Entries(key))
    colors_[name] = Color(*value, fields.Where(key) + "." + name);
}

glm::vec3 Palette::Color(const Json& value, const std::string& where) const {
  if (!value.is_string())
    throw RecipeError(fmt::format("{}: needs a colour (#rrggbb or a palette name)", where));
  const std::string& text = value.get_ref<const std::string&>();
  if (!text.empty() && text[0] == '#') return ParseHexColor(text, where);
  auto found = colors_.find(text);
  if (found == colors_.end())
    throw RecipeError(fmt::format("{}: no colour '{}' in the palette", where, text));
  return found->second;
}

}  // namespace stagor::bake
