#pragma once
// Places a model in the scene: when it wakes, the model's node hierarchy becomes child objects named
// after the nodes (bones included), with a MeshRenderer or SkinnedMeshRenderer where a node has a mesh.
//   {"name": "Deer", "components": [{"type": "Model", "model": "models/deer.glb"}]}
#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace stagor {

class ModelAsset;
class SceneObject;

class Model : public Component {
 public:
  static void Describe(Type<Model>& type);
  void OnCreate() override;

  AssetRef<ModelAsset> model;
  bool castShadows = true;
  bool receiveShadows = true;

  /// Builds the children now if they are not there yet (a copy of a placed model already has them).
  void Build();
};

}  // namespace stagor
