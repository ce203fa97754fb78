#pragma once
// Components that draw meshes: MeshRenderer, and SkinnedMeshRenderer whose bones are scene objects.
#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/render_types.h"

namespace stagor {

class Material;
class MaterialAsset;
class MeshAsset;
class Renderer;
class Transform;

class MeshRenderer : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);
  void OnEnable() override;
  void OnDisable() override;

  AssetRef<MeshAsset> mesh;
  /// One per submesh; missing ones take the model's own.
  std::vector<AssetRef<MaterialAsset>> materials;
  Color tint{1};
  bool castShadows = true;
  bool receiveShadows = true;

  /// The material drawn on a submesh, shared with every renderer that uses it.
  Material* SharedMaterial(size_t submesh = 0);
  /// This renderer's own copy of the material, made on first use; changing it changes nothing else.
  Material* OwnMaterial(size_t submesh = 0);
  /// Puts a material (shared or not) on a submesh.
  void SetMaterial(size_t submesh, std::shared_ptr<Material> material);
  /// World bounds of what was last drawn, or of the mesh under the current transform.
  virtual Bounds WorldBounds() const;

  /// Submits this renderer's draw items (for the render system).
  virtual void Submit(Renderer& renderer);
  static const std::vector<MeshRenderer*>& All();

 protected:
  void EnsureMaterials();
  /// Fills in what every part shares and submits one item per submesh.
  void SubmitParts(Renderer& renderer, DrawItem& item);
  std::vector<std::shared_ptr<Material>> drawn_;
  std::vector<bool> owned_;
  uint8_t level_ = 0;  // the level of detail last drawn for the picture
};

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(Type<SkinnedMeshRenderer>& type);

  /// One per joint of the mesh's skin, in the skin's order.
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;

  Bounds WorldBounds() const override;
  void Submit(Renderer& renderer) override;

 private:
  std::vector<Mat4> palette_;
  Bounds bounds_;
};

}  // namespace stagor
