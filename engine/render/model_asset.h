#pragma once
// Models loaded from glTF 2.0 (.glb or .gltf), converted to the engine's left-handed frame (see
// docs/formats/render.md): meshes with skins, materials, the node hierarchy and animation clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/mesh.h"

namespace stagor {

class Material;

class MeshAsset;

/// A coarser version of a mesh, drawn from `distance` metres on (docs/formats/render.md, "Levels of detail").
struct MeshLevel {
  std::shared_ptr<MeshAsset> mesh;  // nullptr: nothing is drawn from that distance on
  float distance = 0;
  /// For each submesh of the authored mesh, the submesh of this one with the same material, or -1.
  std::vector<int> submeshes;
};

/// Mesh arrays as an asset; the GPU copy is made when it is first drawn, so loading needs no context.
class MeshAsset : public Asset {
 public:
  MeshData data;
  /// Material index into the model's list for each submesh, and those materials.
  std::vector<int> materials;
  std::vector<std::shared_ptr<Material>> defaultMaterials;
  std::string name;
  /// Skinned meshes: the inverse bind matrix of each joint, and the box round the vertices that each
  /// joint moves most, in that joint's space (so that bounds can follow the bones).
  std::vector<Mat4> bindPoses;
  std::vector<Bounds> boneBounds;
  /// Coarser versions by rising distance; empty for a mesh that has none.
  std::vector<MeshLevel> levels;
  /// False for a mesh that nothing reads or changes once drawn (a coarser level): its arrays are let go
  /// once the GPU copy is made.
  bool keepArrays = true;

  Mesh& Gpu();

 private:
  std::unique_ptr<Mesh> gpu_;
};

struct ModelNode {
  std::string name;
  int parent = -1;
  std::vector<int> children;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  int mesh = -1;
  int skin = -1;
};

struct ModelSkin {
  std::vector<int> joints;  // node indices; a vertex's joint i is joints[i]
  std::vector<Mat4> inverseBind;
  int skeleton = -1;
};

enum class ChannelPath { Translation, Rotation, Scale };

struct ModelChannel {
  int node = -1;
  ChannelPath path = ChannelPath::Translation;
  bool step = false;         // else linear
  std::vector<float> times;  // seconds
  std::vector<Vec4> values;  // xyz, or a rotation as x, y, z, w
};

struct ModelClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<ModelChannel> channels;
  /// The clip's "extras" object as JSON text ("" when it has none), for the game's animator.
  std::string extrasJson;
};

class ModelAsset : public Asset {
 public:
  /// Reads a file. Throws std::runtime_error naming the file and what is wrong.
  static std::shared_ptr<ModelAsset> LoadFile(const std::string& file);

  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<std::shared_ptr<MeshAsset>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<ModelSkin> skins;
  std::vector<ModelClip> clips;

  /// -1 when there is none of that name.
  int FindNode(const std::string& name) const;
  int FindMesh(const std::string& name) const;
  const ModelClip* FindClip(const std::string& name) const;
};

/// Changes between glTF's right-handed frame and the engine's left-handed one (its own inverse).
Vec3 FlipHandedness(const Vec3& v);
Quat FlipHandedness(const Quat& q);
Mat4 FlipHandedness(const Mat4& m);

}  // namespace stagor
