/*
 * Dents a renderer's mesh where collisions touch it. Setup must come first: it gives the renderer
 * its own copy, keeps the starting mesh for resets and sorts the vertices into chunks, and until
 * then collisions do nothing because the chunk list is empty. OnCollisionEnter filters impacts and
 * passes their contacts to DeformMesh, which edits currentVertices and raises changedMesh; OnFrame
 * later turns that into a new mesh through Show. DVehicleDeformer puts RefineMesh in front of
 * Setup, so there are enough vertices to bend, and passes the dented mesh on when the driver gets
 * off.
 */
#include "game/vehicles/mesh_deformer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"

namespace stagor {

namespace {
// Borders count as inside, so a point on the face between two cells lies in both; callers settle
// this by giving it to the first box that claims it.
bool Contains(const Bounds& box, const Vec3& p) {
  return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
         p.z <= box.max.z;
}

bool Intersects(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
         a.min.z <= b.max.z && a.max.z >= b.min.z;
}

// Splits across the longest side into two overlapping pieces, and those again while they hold too many.
std::vector<DeformChunk> Split(const DeformChunk& chunk, const std::vector<Vec3>& vertices, int maxVerts,
                               int depth) {
  // On equal sides the lower axis wins, since only a strictly longer side replaces it.
  Vec3 size = chunk.chunkBounds.max - chunk.chunkBounds.min;
  int axis = 0;
  if (size.y > size[axis]) axis = 1;
  if (size.z > size[axis]) axis = 2;
  float longest = size[axis];
  Vec3 pieceSize = size;
  // A longest side of 3.6 gives pieces 2 long with centres 0.9 either side of the middle. They
  // overlap by 0.2 there and reach 0.1 past each end, which leaves room for rounding at the
  // borders.
  pieceSize[axis] = longest / MeshDeformer::kSplitShare;
  Vec3 center = chunk.chunkBounds.Center();
  DeformChunk pieces[2];
  for (int i = 0; i < 2; ++i) {
    Vec3 at = center;
    at[axis] += (i == 0 ? 0.25f : -0.25f) * longest;
    pieces[i].chunkBounds = Bounds::Around(at, pieceSize * 0.5f);
  }
  // What the first piece does not hold goes to the second untested, so no vertex is lost, and one
  // in the overlap is not listed twice, which would make a dent push it twice.
  for (int index : chunk.vertexIndexes)
    pieces[Contains(pieces[0].chunkBounds, vertices[index]) ? 0 : 1].vertexIndexes.push_back(index);
  std::vector<DeformChunk> result;
  for (DeformChunk& piece : pieces) {
    if (piece.vertexIndexes.empty()) continue;
    // Many vertices at one point never spread out: the depth bounds the splitting.
    constexpr int kMaxDepth = 24;
    // At the depth limit a piece is kept even if it still holds more than maxVerts.
    if (int(piece.vertexIndexes.size()) > maxVerts && depth < kMaxDepth) {
      std::vector<DeformChunk> more = Split(piece, vertices, maxVerts, depth + 1);
      result.insert(result.end(), more.begin(), more.end());
    } else {
      result.push_back(std::move(piece));
    }
  }
  return result;
}
}  // namespace

void MeshDeformer::Describe(Type<MeshDeformer>& type) {
  type.Field("ignoreObjects", &MeshDeformer::ignoreObjects)
      .Field("minChunksCubed", &MeshDeformer::minChunksCubed)
      .Field("maxVertsPerChunk", &MeshDeformer::maxVertsPerChunk)
      .Field("minMaxCollisionVelocity", &MeshDeformer::minMaxCollisionVelocity)
      .Field("minMaxDeformationRange", &MeshDeformer::minMaxDeformationRange)
      .Field("deformationClampValue", &MeshDeformer::deformationClampValue)
      .Field("limitDeformationToChunks", &MeshDeformer::limitDeformationToChunks)
      .Field("startTimer", &MeshDeformer::startTimer)
      .Field("overrideMeshFilter", &MeshDeformer::overrideMeshFilter)
      .Method("resetDeformation", &MeshDeformer::resetDeformation)
      .Method("ClearChunks", &MeshDeformer::ClearChunks);
}

// Linear and without clamping: 25.5 in 1 to 50 becomes 0.5 in 0 to 1. Equal from1 and to1 divide
// by zero, so the caller has to rule that out, as Setup does.
float MeshDeformer::RemapFloat(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

// Works axis by axis, yet the unit component cancels out of the fraction, so all axes scale alike:
// (0, 25.5, 0) from 1–50 to 0–1 gives (0, 0.5, 0). A value shorter than fromMagnitude1 lands below
// fromMagnitude2, and with a lower bound of 0 it points backwards; OnCollisionEnter turns such
// slow impacts away beforehand.
Vec3 MeshDeformer::RemapVector3(const Vec3& value, float fromMagnitude1, float toMagnitude1,
                                float fromMagnitude2, float toMagnitude2) {
  Vec3 unit = math::Normalize(value);
  Vec3 result{0};
  for (int i = 0; i < 3; ++i) {
    float part = unit[i] * fromMagnitude2 + (unit[i] * toMagnitude2 - unit[i] * fromMagnitude2) *
                                                (value[i] - unit[i] * fromMagnitude1) /
                                                (unit[i] * toMagnitude1 - unit[i] * fromMagnitude1);
    // An axis on which the value is zero works out as 0/0, and the resulting NaN would spread into
    // the vertices; it becomes 0 instead.
    result[i] = std::isfinite(part) ? part : 0;
  }
  return result;
}

std::vector<DeformChunk> MeshDeformer::BuildChunks(const std::vector<Vec3>& vertices, Bounds box, int n,
                                                   int maxVerts) {
  std::vector<DeformChunk> chunks;
  // A grid of one cell or fewer means a single chunk with every vertex, and maxVerts is not
  // applied to it.
  if (n <= 1) {
    DeformChunk whole{{}, box};
    for (int i = 0; i < int(vertices.size()); ++i) whole.vertexIndexes.push_back(i);
    chunks.push_back(std::move(whole));
    return chunks;
  }
  // The slight growth keeps vertices on the box's outer faces inside the grid despite rounding.
  Vec3 size = (box.max - box.min) * kGrowth;
  Vec3 center = box.Center();
  Vec3 cell = size / float(n);
  // The grid starts at the corner with the largest coordinates and steps down: a grown side of 4
  // with n = 2 has cell centres at +1 and -1 from the middle.
  Vec3 first = center + size * 0.5f - cell * 0.5f;
  std::vector<int> unplaced(vertices.size());
  for (int i = 0; i < int(vertices.size()); ++i) unplaced[i] = i;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      for (int z = 0; z < n; ++z) {
        DeformChunk chunk{{}, Bounds::Around(first - cell * Vec3(x, y, z), cell * 0.5f)};
        std::vector<int> rest;
        // A claimed vertex leaves the unplaced list, so later cells do not test it and it belongs
        // to one chunk only, even on a shared face.
        for (int index : unplaced)
          (Contains(chunk.chunkBounds, vertices[index]) ? chunk.vertexIndexes : rest).push_back(index);
        unplaced.swap(rest);
        if (!chunk.vertexIndexes.empty()) chunks.push_back(std::move(chunk));
      }
  std::vector<DeformChunk> kept, pieces;
  for (DeformChunk& chunk : chunks) {
    if (int(chunk.vertexIndexes.size()) <= maxVerts) {
      kept.push_back(std::move(chunk));
      continue;
    }
    std::vector<DeformChunk> split = Split(chunk, vertices, maxVerts, 0);
    pieces.insert(pieces.end(), split.begin(), split.end());
  }
  kept.insert(kept.end(), pieces.begin(), pieces.end());
  return kept;
}

MeshRenderer* MeshDeformer::Filter() const { return overrideMeshFilter.Get(); }

void MeshDeformer::Setup(MeshRenderer* filter) {
  if (!filter) filter = GetComponent<MeshRenderer>();
  if (!filter || !filter->mesh) {
    // With no mesh to dent the component removes itself rather than staying on without a binding.
    Log::Error("MeshDeformer has no MeshFilter so will not perform deformations.");
    World::Destroy(this);
    return;
  }
  // Stored before Show runs, because Show reaches the renderer through Filter().
  overrideMeshFilter = filter;
  // Whatever the renderer shows at this moment, dents included, becomes the state that
  // resetDeformation returns to.
  baseMesh_ = filter->mesh;
  // Show creates deformingMesh_, which the next line reads, so the two cannot be swapped.
  Show(baseMesh_->data);
  currentVertices = deformingMesh_->data.positions;
  changedMesh = false;
  deformChunks =
      BuildChunks(currentVertices, baseMesh_->data.ComputeBounds(), minChunksCubed, maxVertsPerChunk);
  float low = minMaxCollisionVelocity.x, high = minMaxCollisionVelocity.y;
  // The clamp is given as an impact speed and converted to a dent size: with the default ranges
  // 25.5 becomes 0.5, and the default of the largest float is cut to 50 and becomes 1. Equal
  // speeds would divide by zero, so the largest dent is used then.
  float clamped = std::clamp(deformationClampValue, low, high);
  effectiveClamp_ = high == low
                        ? minMaxDeformationRange.y
                        : RemapFloat(clamped, low, high, minMaxDeformationRange.x, minMaxDeformationRange.y);
}

void MeshDeformer::Show(MeshData data) {
  MeshRenderer* filter = Filter();
  if (!filter) return;
  // A new asset each time, so another renderer that was given the previous one keeps its shape
  // when this one is dented further.
  auto fresh = std::make_shared<MeshAsset>();
  std::shared_ptr<MeshAsset> model = deformingMesh_ ? deformingMesh_ : baseMesh_;
  if (model) {
    fresh->materials = model->materials;
    fresh->defaultMaterials = model->defaultMaterials;
    fresh->name = model->name;
  }
  fresh->data = std::move(data);
  filter->mesh = fresh;
  deformingMesh_ = fresh;
}

void MeshDeformer::OnStart() {
  if (overrideMeshFilter) Setup(overrideMeshFilter.Get());
}

void MeshDeformer::OnFrame() {
  if (startTimer > 0) startTimer -= Time::Delta();
  // Many contacts in a frame only raise the flag, so normals and a new asset are made once for all
  // of them.
  if (!changedMesh || !deformingMesh_) return;
  changedMesh = false;
  MeshData data = deformingMesh_->data;
  data.positions = currentVertices;
  data.ComputeFlatNormals();
  Show(std::move(data));
}

bool MeshDeformer::Ignored(const SceneObject& object) const {
  for (const Ref<SceneObject>& ignored : ignoreObjects)
    if (ignored.Get() == &object) return true;
  return false;
}

void MeshDeformer::OnCollisionEnter(const Collision& collision) {
  if (startTimer > 0) return;
  Vec3 velocity = collision.relativeVelocity;
  // Impacts below the lowest speed stop here, which RemapVector3 relies on.
  if (glm::length(velocity) < minMaxCollisionVelocity.x || deformChunks.empty()) return;
  SceneObject& other = collision.Other();
  if (&other == &Owner() || Ignored(other)) return;
  // The ignore list also covers this side of the contact, so a part of the object with its own
  // collider can be kept from denting the mesh.
  if (collision.thisCollider && Ignored(collision.thisCollider->Owner())) return;
  for (const ContactPoint& contact : collision.contacts) DeformMesh(contact.point, velocity);
}

void MeshDeformer::DeformMesh(Vec3 deformPoint, Vec3 relativeVelocity) {
  MeshRenderer* filter = Filter();
  if (!filter || deformChunks.empty()) return;
  // Cut to the top speed first, since the remap does not clamp and a faster impact would exceed
  // the largest dent.
  Vec3 v = math::ClampLength(relativeVelocity, minMaxCollisionVelocity.y);
  v = RemapVector3(v, minMaxCollisionVelocity.x, minMaxCollisionVelocity.y, minMaxDeformationRange.x,
                   minMaxDeformationRange.y);
  const Transform& frame = filter->GetTransform();
  v = frame.InverseTransformVector(v);
  Vec3 p = frame.InverseTransformPoint(deformPoint);
  // The length in mesh space serves both as the reach of the dent and as its greatest depth. An
  // impact at exactly the lowest speed gives 0 with the default range, and the return below also
  // keeps the falloff from dividing by zero.
  float radius = glm::length(v);
  if (radius <= 0) return;
  Bounds search = Bounds::Around(p, Vec3(radius * kSearchScale * 0.5f));
  bool any = false;
  for (const DeformChunk& chunk : deformChunks) {
    if (!Intersects(chunk.chunkBounds, search)) continue;
    for (int index : chunk.vertexIndexes) {
      Vec3& vertex = currentVertices[index];
      float distance = glm::distance(p, vertex);
      if (distance >= radius) continue;
      // At unit scale an impact of 25.5 gives a radius of 0.5, and a vertex 0.2 away gets 0.6 of
      // it, a push of 0.3. Distance is measured to the vertex as already dented, so repeated hits
      // add up.
      Vec3 push = math::ClampLength(v * (1 - distance / radius), effectiveClamp_);
      // The vertex is first brought back to its chunk's box and then pushed, so it can end outside
      // by no more than that push: with the box ending at x = 1, a vertex at 1.3 pushed by 0.2
      // ends at 1.2.
      if (limitDeformationToChunks)
        push = glm::clamp(vertex, chunk.chunkBounds.min, chunk.chunkBounds.max) + push - vertex;
      vertex += push;
      any = true;
    }
  }
  if (any) changedMesh = true;
}

MeshData RefineMesh(const MeshData& source, float spacing) {
  constexpr int kMaxCuts = 48;  // per triangle side
  MeshData out;
  bool hasColors = source.colors.size() == source.positions.size();
  bool hasUvs = source.uvs.size() == source.positions.size();
  std::vector<SubMesh> ranges = source.submeshes;
  // A mesh without submeshes is treated as one range over all its indices.
  if (ranges.empty()) ranges.push_back({0, uint32_t(source.indices.size())});
  for (const SubMesh& range : ranges) {
    SubMesh refined{uint32_t(out.indices.size()), 0};
    for (uint32_t t = range.firstIndex; t + 2 < range.firstIndex + range.indexCount + 0; t += 3) {
      uint32_t corner[3] = {source.indices[t], source.indices[t + 1], source.indices[t + 2]};
      const Vec3 &a = source.positions[corner[0]], &b = source.positions[corner[1]],
                 &c = source.positions[corner[2]];
      float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
      // The longest side sets the cuts for all three: 0.4 with a spacing of 0.15 gives 3 cuts and
      // 9 small triangles. Beyond 48 cuts the pieces grow wider than spacing. Spacing must be
      // above zero, which Bind checks.
      int cuts = std::clamp(int(std::ceil(longest / spacing)), 1, kMaxCuts);
      // One vertex per corner of every small triangle, so that faces stay flat-shaded.
      auto emit = [&](int i, int j) {
        // u, v and w are the weights of corners b, c and a and add up to 1, so positions, colours
        // and texture coordinates are blended alike.
        float u = float(i) / cuts, v = float(j) / cuts, w = 1 - u - v;
        out.positions.push_back(a * w + b * u + c * v);
        if (hasColors)
          out.colors.push_back(source.colors[corner[0]] * w + source.colors[corner[1]] * u +
                               source.colors[corner[2]] * v);
        if (hasUvs)
          out.uvs.push_back(source.uvs[corner[0]] * w + source.uvs[corner[1]] * u +
                            source.uvs[corner[2]] * v);
        out.indices.push_back(uint32_t(out.positions.size() - 1));
      };
      for (int i = 0; i < cuts; ++i)
        for (int j = 0; i + j < cuts; ++j) {
          emit(i, j), emit(i + 1, j), emit(i, j + 1);
          // The second triangle fills the gap between upright neighbours with the same winding.
          // The last place in a row has no such gap: 3 cuts give 6 upright and 3 inverted
          // triangles.
          if (i + j + 1 < cuts) emit(i + 1, j), emit(i + 1, j + 1), emit(i, j + 1);
        }
    }
    refined.indexCount = uint32_t(out.indices.size()) - refined.firstIndex;
    out.submeshes.push_back(refined);
  }
  out.ComputeFlatNormals();
  return out;
}

void DVehicleDeformer::Describe(Type<DVehicleDeformer>& type) {
  type.Extends<MeshDeformer>()
      .Field("currentMesh", &DVehicleDeformer::currentMesh)
      .Field("spacing", &DVehicleDeformer::spacing);
}

void DVehicleDeformer::Bind(MeshRenderer* mesh) {
  if (!mesh || !mesh->mesh) return;
  // The body is authored light for the parked cars; the driven copy dents a denser version of it.
  if (spacing > 0) {
    auto dense = std::make_shared<MeshAsset>();
    dense->data = RefineMesh(mesh->mesh->data, spacing);
    dense->materials = mesh->mesh->materials;
    dense->defaultMaterials = mesh->mesh->defaultMaterials;
    dense->name = mesh->mesh->name;
    // Replaced before Setup, so the dense mesh is also the base that a reset returns to.
    mesh->mesh = dense;
  }
  Setup(mesh);
  currentMesh = mesh;
}

void DVehicleDeformer::MeshChange(MeshRenderer* mesh) {
  Log::Info("MeshChange");
  Bind(mesh);
}

void DVehicleDeformer::MeshChange_GetOff(MeshRenderer* mesh) {
  MeshRenderer* current = currentMesh.Get();
  if (!current || !mesh) return;
  // Dents since the last frame exist only in currentVertices, so they are written to the mesh
  // before it is handed over.
  OnFrame();  // the last dents of the drive
  mesh->mesh = current->mesh;
}

void DVehicleDeformer::OnStart() {
  // Goes through Bind instead of straight to Setup, so a renderer assigned in advance is refined
  // as well.
  if (overrideMeshFilter) Bind(overrideMeshFilter.Get());
}

// The shown mesh changes at the next OnFrame. Chunks stay valid, because they hold indices and the
// vertex order is the same.
void MeshDeformer::resetDeformation() {
  if (!baseMesh_) return;
  currentVertices = baseMesh_->data.positions;
  changedMesh = true;
}

}  // namespace stagor
