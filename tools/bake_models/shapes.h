#pragma once
// The shapes a part can have, each read from the part's own fields and made around the part's origin:
//   loft      rings: [{at, size | r, square, color}], sides, smooth, caps, bulge, up, closed, wobble
//   box       size [x, y, z], bevel, taper [x, z] (top size share), shift [x, z] (top offset)
//   cylinder  radius | radii [bottom, top], height, sides, bevel, square (along +Y, centred)
//   ellipsoid radius (number or [x, y, z]), sides, rings, latitudes [from, to] degrees, square
//   torus     radius, tube (number or [across, up]), sides, segments (around +Y)
//   extrude   outline [[x, y], ...], depth (along Z, centred)
#include <string>

#include "tools/bake_models/detail.h"
#include "tools/bake_models/loft.h"
#include "tools/bake_models/palette.h"

namespace stagor::bake {

/// `surface` receives the rings of lofted shapes, for spots placed on them later. Throws RecipeError
/// for an unknown shape or bad fields.
Faces MakeShape(const std::string& shape, Fields& part, const Palette& palette, glm::vec3 color,
                const Detail& detail, LoftSurface* surface);

/// Triangulates a simple polygon (counter-clockwise or not) by ear clipping; gives index triples into
/// `outline`, counter-clockwise.
std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline);

}  // namespace stagor::bake
