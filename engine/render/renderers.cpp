/*
 * Turns mesh components into draw items, one for each material slot. Both Submit methods first
 * have EnsureMaterials fill the slots, then set the matrix, and for skinned meshes the joint
 * palette and bounds, before the shared SubmitParts adds the rest and hands the items over. The
 * slots are kept between frames, together with a flag telling whether each holds a private clone.
 */
#include "engine/render/renderers.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"

namespace stagor {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials)
      .Field("tint", &MeshRenderer::tint)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }
const std::vector<MeshRenderer*>& MeshRenderer::All() { return EnabledList<MeshRenderer>::Items(); }

void MeshRenderer::EnsureMaterials() {
  size_t count = mesh ? mesh->Gpu().SubMeshCount() : 0;
  // Slots are filled once, so later edits to `materials` do not reach them; SetMaterial does.
  // Without a mesh the count is 0 and this returns before the mesh is touched.
  if (drawn_.size() >= count) return;
  drawn_.resize(count);
  owned_.resize(count, false);
  for (size_t i = 0; i < count; ++i) {
    if (drawn_[i]) continue;
    // The component's own entry wins, then the mesh's default, then the last listed material. With
    // three parts, materials {A} and defaults {D0, D1}, the parts get A, D1 and A.
    if (i < materials.size() && materials[i])
      drawn_[i] = materials[i]->material;
    else if (i < mesh->defaultMaterials.size())
      drawn_[i] = mesh->defaultMaterials[i];
    else if (!materials.empty() && materials.back())
      drawn_[i] = materials.back()->material;
    // Also catches null entries, so callers can use a filled slot without a check.
    if (!drawn_[i]) drawn_[i] = std::make_shared<Material>("lit");
  }
}

// Changes made through this pointer show wherever else the same material is used; OwnMaterial
// avoids that.
Material* MeshRenderer::SharedMaterial(size_t submesh) {
  EnsureMaterials();
  return submesh < drawn_.size() ? drawn_[submesh].get() : nullptr;
}

// Clones on the first call and returns that clone afterwards. A cloned part no longer shares its
// material, so it leaves the instanced call it shared with others.
Material* MeshRenderer::OwnMaterial(size_t submesh) {
  EnsureMaterials();
  if (submesh >= drawn_.size()) return nullptr;
  if (!owned_[submesh]) {
    drawn_[submesh] = drawn_[submesh]->Clone();
    owned_[submesh] = true;
  }
  return drawn_[submesh].get();
}

void MeshRenderer::SetMaterial(size_t submesh, std::shared_ptr<Material> material) {
  EnsureMaterials();
  if (submesh >= drawn_.size() || !material) return;
  drawn_[submesh] = std::move(material);
  // The new material may be shared, so the next OwnMaterial must clone it again.
  owned_[submesh] = false;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return Bounds::Around(GetTransform().Position(), Vec3(0));
  return mesh->data.ComputeBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(Renderer& renderer) {
  if (!mesh) return;
  EnsureMaterials();
  DrawItem item;
  item.world = GetTransform().LocalToWorld();
  SubmitParts(renderer, item);
}

void MeshRenderer::SubmitParts(Renderer& renderer, DrawItem& item) {
  item.mesh = &mesh->Gpu();
  item.tint = tint;
  item.layer = uint32_t(Owner().layer);
  item.castShadows = castShadows;
  item.receiveShadows = receiveShadows;
  // An item has room for kMaxDetailLevels; further levels are dropped.
  item.levelCount = uint32_t(std::min<size_t>(mesh->levels.size(), kMaxDetailLevels));
  // All parts point at the same byte, which lives in this component and so lasts between frames.
  item.levelMemory = &level_;
  for (size_t i = 0; i < drawn_.size(); ++i) {
    item.submesh = uint32_t(i);
    item.material = drawn_[i].get();
    for (uint32_t k = 0; k < item.levelCount; ++k) {
      const MeshLevel& level = mesh->levels[k];
      // Maps this part to its counterpart in the coarser mesh. With submeshes {0, -1}, part 1 has
      // none: its level gets a null mesh and vanishes from that distance on. The max below keeps
      // -1 from wrapping to a huge index.
      int submesh = i < level.submeshes.size() ? level.submeshes[i] : -1;
      item.levels[k] = {level.mesh && submesh >= 0 ? &level.mesh->Gpu() : nullptr,
                        uint32_t(std::max(submesh, 0)), level.distance};
    }
    renderer.Submit(item);
  }
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Extends<MeshRenderer>();
  type.Field("bones", &SkinnedMeshRenderer::bones).Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  // Until the first skinned Submit the unposed box answers; after that, the box of the last
  // submitted pose.
  return palette_.empty() ? MeshRenderer::WorldBounds() : bounds_;
}

void SkinnedMeshRenderer::Submit(Renderer& renderer) {
  if (!mesh) return;
  size_t joints = std::min(bones.size(), mesh->bindPoses.size());
  // Without usable joints or skinned vertices it is drawn as a rigid mesh.
  if (joints == 0 || !mesh->data.Skinned()) return MeshRenderer::Submit(renderer);
  EnsureMaterials();
  // The palette comes from the bones' world matrices as they are now, whoever moved them.
  palette_.resize(joints);
  bool first = true;
  for (size_t j = 0; j < joints; ++j) {
    const Transform* bone = bones[j].Get();
    // A missing bone falls back to this object's own transform.
    const Mat4& world = bone ? bone->LocalToWorld() : GetTransform().LocalToWorld();
    palette_[j] = world * mesh->bindPoses[j];
    // A joint that moves no vertex has an empty box (min above max).
    if (j < mesh->boneBounds.size() && mesh->boneBounds[j].min.x <= mesh->boneBounds[j].max.x) {
      Bounds part = mesh->boneBounds[j].Transformed(world);
      // The first box that counts replaces last frame's bounds, so they do not grow from pose to
      // pose.
      if (first) bounds_ = part;
      bounds_.Encapsulate(part.min);
      bounds_.Encapsulate(part.max);
      first = false;
    }
  }
  if (first) bounds_ = MeshRenderer::WorldBounds();
  DrawItem item;
  item.world = rootBone ? rootBone->LocalToWorld() : GetTransform().LocalToWorld();
  // Palette and bounds are members, so these pointers stay valid after this call returns.
  item.bones = palette_.data();
  item.boneCount = uint32_t(joints);
  item.worldBounds = &bounds_;
  SubmitParts(renderer, item);
}

}  // namespace stagor
