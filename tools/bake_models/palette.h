#pragma once
// Named colours. Recipes write colours as "#rrggbb" in sRGB, or as a palette name; the model stores
// linear values, as glTF wants them.
#include <map>
#include <string>

#include "tools/bake_models/fields.h"

namespace stagor::bake {

class Palette {
 public:
  /// Reads {"name": "#rrggbb", ...}; a colour may also name an earlier entry.
  void Read(Fields& fields, std::string_view key);
  /// A "#rrggbb" text or a palette name, as linear RGB.
  glm::vec3 Color(const Json& value, const std::string& where) const;

 private:
  std::map<std::string, glm::vec3, std::less<>> colors_;
};

/// "#rrggbb" in sRGB as linear RGB; throws RecipeError naming `where` when malformed.
glm::vec3 ParseHexColor(const std::string& text, const std::string& where);

}  // namespace stagor::bake
