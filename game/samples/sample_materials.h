#pragma once
// A renderer's own materials, one a part: what scripts that change their renderer's look alone write.
#include <algorithm>
#include <vector>

#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

/// One own copy for each of the renderer's materials or its mesh's parts, whichever are more (at least one);
/// none for a part that has no material to copy (a renderer without a mesh, say).
inline std::vector<Material*> OwnMaterials(MeshRenderer& renderer) {
  const size_t parts =
      std::max({renderer.materials.size(), renderer.mesh ? renderer.mesh->data.submeshes.size() : size_t(0),
                size_t(1)});
  std::vector<Material*> materials;
  for (size_t i = 0; i < parts; ++i)
    if (Material* material = renderer.OwnMaterial(i)) materials.push_back(material);
  return materials;
}

}  // namespace stagor
