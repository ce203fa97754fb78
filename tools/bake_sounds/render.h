#pragma once
// Turns a recipe into mono samples in -1..1.
#include <vector>

#include "tools/bake_sounds/recipe.h"

namespace stagor::sfx {

/// Exactly length * rate samples, the loudest at the recipe's peak; a looping recipe wraps seamlessly.
std::vector<float> Render(const Recipe& recipe);

}  // namespace stagor::sfx
