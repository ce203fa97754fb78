#pragma once
// The renderer's assets loaded by content path:
//   "models/deer.glb"           ModelAsset
//   "models/deer.glb#Body"      MeshAsset (a mesh of a model by name; without "#name" the first mesh)
//   "shapes/box"                MeshAsset: a 1 m box made in code, four vertices a face with texture
//                               coordinates, faces +X, -X, +Y, -Y, +Z, -Z (vertices 0-3, 4-7, ...)
//   "materials/brick.json"      MaterialAsset: {"shader": "lit", "defines": ["TEXTURED"],
//                               "properties": {"_Color": [1, 0.5, 0.5, 1], "_Emission": 0.2,
//                               "_MainTex": "textures/brick.png"}, "doubleSided": false, "sortOrder": 0}
//   "textures/brick.png"        TextureAsset
//   "cubemaps/dusk.json"        CubeMapAsset (engine/render/cube_map.h); a material property may name one
// GPU objects are made on first use, so content loads without a drawing context.
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace stagor {

inline constexpr const char* kBoxMeshPath = "shapes/box";

class MaterialAsset : public Asset {
 public:
  /// The shared material; renderers that change it alone take a Clone().
  std::shared_ptr<Material> material;
};

class TextureAsset : public Asset {
 public:
  std::string file;  // resolved on disk
  bool repeat = true;
  /// Decodes and uploads on first use; throws std::runtime_error when the file is not an image.
  const Texture& Gpu();

 private:
  std::unique_ptr<Texture> gpu_;
};

/// Registers the loaders above with Assets.
void RegisterRenderAssetLoaders();

}  // namespace stagor
