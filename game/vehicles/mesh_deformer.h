#pragma once
// Collision crumple: each contact of a collision pushes the mesh's vertices near it along the impact's
// relative velocity, most at the contact and nothing at a radius that grows with the impact speed. The
// vertices are sorted once into boxes (chunks) so that a dent only visits the boxes it reaches; a
// changed working copy is written to the shown mesh at most once a frame.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

namespace stagor {

class MeshAsset;
class MeshRenderer;
struct Collision;

/// The vertices of one box of the mesh, by index into the working copy.
struct DeformChunk {
  std::vector<int> vertexIndexes;
  Bounds chunkBounds;  // mesh space
};

class MeshDeformer : public Behaviour {
 public:
  static constexpr float kGrowth = 1.01f;      // the grid's box round the mesh
  static constexpr float kSplitShare = 1.8f;   // a split piece's share of the longest side
  static constexpr float kSearchScale = 2.1f;  // the dent's search box per unit of radius

  static void Describe(Type<MeshDeformer>& type);
  static float RemapFloat(float value, float from1, float to1, float from2, float to2);
  /// The length remapped, the direction kept.
  static Vec3 RemapVector3(const Vec3& value, float fromMagnitude1, float toMagnitude1, float fromMagnitude2,
                           float toMagnitude2);
  /// Sorts vertex indices into chunks: a grid of n³ cells over `box`, each split until it holds at most
  /// `maxVerts`.
  static std::vector<DeformChunk> BuildChunks(const std::vector<Vec3>& vertices, Bounds box, int n,
                                              int maxVerts);

  std::vector<Ref<SceneObject>> ignoreObjects;
  int minChunksCubed = 2;
  int maxVertsPerChunk = 100;
  Vec2 minMaxCollisionVelocity{1, 50};  // impact speeds: the slowest that dents, the one of the largest dent
  Vec2 minMaxDeformationRange{0, 1};    // dent sizes at those speeds, mesh units
  float deformationClampValue = std::numeric_limits<float>::max();
  bool limitDeformationToChunks = false;
  float startTimer = 0.1f;  // seconds in which contacts are ignored
  Ref<MeshRenderer> overrideMeshFilter;

  std::vector<DeformChunk> deformChunks;
  std::vector<Vec3> currentVertices;
  bool changedMesh = false;

  /// Binds to a renderer (this object's own when none), giving it its own copy of the mesh to dent.
  void Setup(MeshRenderer* filter);
  void DeformMesh(Vec3 deformPoint, Vec3 relativeVelocity);
  void resetDeformation();
  void ClearChunks() { deformChunks.clear(); }
  float EffectiveClamp() const { return effectiveClamp_; }
  MeshRenderer* Filter() const;

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  /// The renderer's mesh becomes a fresh asset holding `data`.
  void Show(MeshData data);
  std::shared_ptr<MeshAsset> baseMesh_, deformingMesh_;

 private:
  bool Ignored(const SceneObject& object) const;
  float effectiveClamp_ = 1;
};

/// A copy of a mesh whose triangles are cut into flat pieces no wider than `spacing`.
MeshData RefineMesh(const MeshData& source, float spacing);

/// The crumple of a driven copy: it dents a dense version of the body, and hands the dented mesh to the
/// parked vehicle on getting off.
class DVehicleDeformer : public MeshDeformer {
 public:
  static void Describe(Type<DVehicleDeformer>& type);

  Ref<MeshRenderer> currentMesh;
  float spacing = 0.15f;  // metres between the dented body's vertices; 0 dents the authored mesh

  void MeshChange(MeshRenderer* mesh);
  void MeshChange_GetOff(MeshRenderer* mesh);
  void OnStart() override;

 private:
  void Bind(MeshRenderer* mesh);
};

}  // namespace stagor
