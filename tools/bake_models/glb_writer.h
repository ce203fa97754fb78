#pragma once
// Writes a model as binary glTF 2.0. glTF is right-handed, so every position, direction and rotation
// is mirrored across z = 0 on the way out (z -> -z; a rotation's x and y turn round), and triangle
// corners swap to stay counter-clockwise from outside. A loader that mirrors z back gets the recipe's
// frame exactly: the model faces +Z in the engine and -Z in the file.
//
// Skinned models: one node per bone (rest pose: translation only), then one root node per mesh that
// carries the skin. Props: the nodes carry their own meshes. Clips become animations with linear
// samples; their extras hold {"loop", "speed" (m/s, gaits), "events": [{"name", "time", "int",
// "text"}]}.
#include <filesystem>

#include "tools/bake_models/detail.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

/// Writes through a temporary file, so that a failed bake leaves no half-written model. Each mesh's
/// coarser `levels` follow the authored meshes, on no node; the authored mesh's extras list them:
/// {"lods": [{"mesh": index or -1 for nothing, "distance": metres from which it is drawn}]}.
void WriteGlb(const Model& model, const std::vector<DetailLevel>& levels, const std::filesystem::path& path);

}  // namespace stagor::bake
