/*
 * Plain linear searches by name: a miss gives -1 for a bone, while a missing mesh or primitive is
 * appended empty. The returned references point into vectors, so a later append to the same vector
 * may invalidate them.
 */
#include "tools/bake_models/model.h"

namespace stagor::bake {

int Skeleton::Find(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return int(i);
  }
  return -1;
}

glm::vec3 Skeleton::RestTranslation(int bone) const {
  const Bone& b = bones[bone];
  return b.parent < 0 ? b.head : b.head - bones[b.parent].head;
}

Primitive& Mesh::PrimitiveFor(const std::string& material) {
  for (Primitive& primitive : primitives) {
    if (primitive.material == material) return primitive;
  }
  return primitives.emplace_back(Primitive{material, {}});
}

Mesh& Model::MeshNamed(const std::string& name) {
  for (Mesh& mesh : meshes) {
    if (mesh.name == name) return mesh;
  }
  return meshes.emplace_back(Mesh{name, -1, {}});
}

}  // namespace stagor::bake
