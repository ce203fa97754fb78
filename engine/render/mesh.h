#pragma once
// Meshes: the arrays on the CPU (MeshData) and their copy on the GPU (Mesh). A Mesh keeps its data, so
// code can change it at run time (dents, debris) and upload it again.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bounds.h"

namespace stagor {

/// A range of the index list drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  // empty: every normal is up
  std::vector<Color> colors;  // empty: white
  std::vector<Vec2> uvs;
  std::vector<glm::u16vec4> joints;  // skinned meshes: indices into the bone palette
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;   // triangles, counter-clockwise seen from the front
  std::vector<SubMesh> submeshes;  // empty: one over all indices

  bool Skinned() const { return !joints.empty() && joints.size() == positions.size(); }
  Bounds ComputeBounds() const;
  /// Face normals on every vertex (flat shading needs unshared vertices).
  void ComputeFlatNormals();
  /// Throws std::invalid_argument when array sizes disagree or an index is out of range.
  void Validate() const;
};

class Mesh {
 public:
  explicit Mesh(MeshData data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const MeshData& Data() const { return data_; }
  /// Change the arrays, then call Apply() to upload them and refresh the bounds.
  MeshData& MutableData() { return data_; }
  void Apply();
  void Replace(MeshData data);

  /// Lets the arrays go once they are uploaded, for a mesh that nothing reads or changes again (a
  /// coarser level of detail): its parts, bounds and whether it is skinned stay.
  void ReleaseArrays();
  bool Skinned() const { return skinned_; }

  const Bounds& LocalBounds() const { return bounds_; }
  size_t SubMeshCount() const { return data_.submeshes.empty() ? 1 : data_.submeshes.size(); }
  SubMesh GetSubMesh(size_t index) const;

  // For the renderer.
  uint32_t VertexArray() const { return vertexArray_; }
  bool WideIndices() const { return wideIndices_; }
  /// Points the per-instance attributes (world rows, tint) at `offset` bytes into the instance buffer.
  void BindInstances(uint32_t instanceBuffer, size_t offset) const;

 private:
  MeshData data_;
  Bounds bounds_;
  uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  bool wideIndices_ = false;
  bool skinned_ = false;
};

/// What each instance of a batched draw carries: the first three rows of its world matrix and a tint.
struct InstanceData {
  Vec4 rows[3];
  Color tint;
};
InstanceData MakeInstance(const Mat4& world, const Color& tint);

}  // namespace stagor
