#pragma once
// Turns a merged recipe into a model. Top-level fields:
//   "palette", "materials", "bones" | "nodes", "legs", "poses", "clips", "parts",
//   "mesh" and "material" (what parts use unless they say otherwise), "jitter" (face colour variation).
// Materials: {"Deer1": {"color": c, "emissive": c, "alpha": 0..1, "doubleSided": b, "sideUv": n}}; a
// material with alpha below 1 blends; one with sideUv above 0 carries texture coordinates seen from the side.
#include "tools/bake_models/detail.h"
#include "tools/bake_models/fields.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

/// Throws RecipeError naming the place of the first fault. A coarser `detail` may leave a mesh, or the
/// whole model, without triangles.
Model BuildModel(const Json& recipe, const Detail& detail = {});

/// Triangles of all meshes.
size_t TriangleCount(const Model& model);

}  // namespace stagor::bake
