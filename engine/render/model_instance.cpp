/*
 * Copies a model's node list into scene objects under this component's transform, in two passes
 * that share `made`, an array indexed by node number. The first pass creates the objects with
 * their local poses, and the second adds renderers and points skins at the objects standing for
 * their joints. OnCreate simply calls Build, which may also be called directly.
 */
#include "engine/render/model_instance.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

void Model::Describe(Type<Model>& type) {
  type.Field("model", &Model::model)
      .Field("castShadows", &Model::castShadows)
      .Field("receiveShadows", &Model::receiveShadows);
}

void Model::OnCreate() { Build(); }

void Model::Build() {
  if (!model || model->roots.empty()) return;
  Transform& here = GetTransform();
  // A hit on the first root's name is taken to mean that the whole tree is there; the other roots
  // are not looked at.
  if (here.Find(model->nodes[model->roots.front()].name)) return;
  std::vector<SceneObject*> made(model->nodes.size(), nullptr);
  // Parents come before children: walk down from the roots.
  std::vector<int> pending(model->roots.rbegin(), model->roots.rend());
  // The vector is a stack, so lists go on back to front: children 4 and 7 are pushed as 7, 4, and
  // node 4 gets its object and its whole subtree before 7.
  while (!pending.empty()) {
    int index = pending.back();
    pending.pop_back();
    const ModelNode& node = model->nodes[index];
    // A child is pushed only after its parent's object was stored in `made`, so the pointer is set
    // here as long as `parent` and `children` agree.
    Transform* parent = node.parent >= 0 ? &made[node.parent]->GetTransform() : &here;
    SceneObject& object = World::CreateObject(node.name.empty() ? "Node" : node.name, parent);
    object.layer = Owner().layer;
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    made[index] = &object;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
      pending.push_back(*child);
  }
  // Renderers go on once every node exists, since skins name bones anywhere in the tree.
  for (size_t index = 0; index < model->nodes.size(); ++index) {
    const ModelNode& node = model->nodes[index];
    if (node.mesh < 0 || node.mesh >= int(model->meshes.size())) continue;
    MeshRenderer* renderer = nullptr;
    if (node.skin >= 0) {
      auto* skinned = made[index]->AddComponent<SkinnedMeshRenderer>();
      const ModelSkin& skin = model->skins[node.skin];
      // The order of `bones` has to stay that of `skin.joints`, because vertices refer to joints
      // by position in that list.
      for (int joint : skin.joints) skinned->bones.push_back(Ref<Transform>(&made[joint]->GetTransform()));
      if (skin.skeleton >= 0) skinned->rootBone = Ref<Transform>(&made[skin.skeleton]->GetTransform());
      renderer = skinned;
    } else {
      renderer = made[index]->AddComponent<MeshRenderer>();
    }
    renderer->mesh = model->meshes[node.mesh];
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receiveShadows;
  }
}

}  // namespace stagor
