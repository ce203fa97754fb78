/*
 * Collects draw items and draws them pass by pass with instancing. Add copies each item's settings
 * and bones; a pass then chooses detail levels, filters the items through Visible, sorts them,
 * lets BuildRuns join equal neighbours and upload their instance data, and issues one draw call
 * for each run. The order, the runs, the instance buffer and the mesh chosen in each item are
 * shared by all passes and overwritten by the next, so a pass must finish before another starts.
 * Meshes, materials and level memory are held by pointer and must outlive the passes that draw
 * them.
 */
#include "engine/render/draw_queue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_access.hpp>
#include <stdexcept>
#include <tuple>

#include "engine/render/gl.h"
#include "engine/render/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace stagor {

namespace {
// A shadow is followed down to this far below the ground or its caster's foot (metres), and no farther
// than the caster reach of the shadow boxes.
constexpr float kShadowBelow = 2.0f, kLongestShadow = 120.0f;
// Under a low sun shadows are long: the sweep takes the sun at this height at least.
constexpr float kLowestSun = 0.15f;

/// How far and which way the box's shadow reaches.
Vec3 ShadowSweep(const Bounds& bounds, const Vec3& toSun) {
  // The ground is taken at y = 0, and only a caster whose foot lies lower takes the end down with
  // it. A box from y = 1 to 5 drops 5 - 0 + 2 = 7 metres; with toSun.y = 0.5 its shadow is
  // followed for 14 metres, and with 0.05 for 7 / 0.15, about 47.
  float drop = bounds.max.y - std::min(bounds.min.y, 0.0f) + kShadowBelow;
  float length = std::min(drop / std::max(toSun.y, kLowestSun), kLongestShadow);
  return -toSun * length;
}
}  // namespace

DrawQueue::DrawQueue(ShaderLibrary& shaders, GlState& state, const Texture& white)
    : shaders_(shaders), state_(state), white_(white) {
  glGenBuffers(1, &instanceBuffer_);
  // The two depth programs are fetched once and kept by pointer, so the library must hold them in
  // place for as long as the queue lives.
  depth_ = &shaders_.Get("depth", {});
  depthSkinned_ = &shaders_.Get("depth", {"SKINNED"});
}

DrawQueue::~DrawQueue() { glDeleteBuffers(1, &instanceBuffer_); }

void DrawQueue::Clear() {
  // Items refer to boneRows_ by offset, so both lists are emptied together.
  items_.clear();
  boneRows_.clear();
}

void DrawQueue::Add(const DrawItem& source) {
  if (!source.mesh || !source.material)
    throw std::invalid_argument("a draw item needs a mesh and a material");
  if (source.boneCount > uint32_t(kMaxBones)) {
    throw std::invalid_argument(
        fmt::format("a skinned draw has {} bones; at most {} are drawn", source.boneCount, kMaxBones));
  }
  // Bones given for a mesh without skinning are ignored; the item then counts as rigid and can
  // share a run.
  bool skinned = source.boneCount > 0 && source.mesh->Skinned();
  // The values follow the order of Item's members. The bone offset is the size of boneRows_ before
  // this item's rows are added, and the mask of 31 keeps the shift in range, so layer 33 shares
  // bit 1.
  Item item{source.mesh,
            source.material,
            &source.material->Program(shaders_, skinned),
            source.mesh->GetSubMesh(source.submesh),
            MakeInstance(source.world, source.tint),
            source.worldBounds ? *source.worldBounds : source.mesh->LocalBounds().Transformed(source.world),
            uint32_t(boneRows_.size()),
            skinned ? source.boneCount : 0,
            1u << (source.layer & 31),
            source.castShadows,
            source.receiveShadows,
            {source.mesh},
            {},
            {},
            std::min<uint32_t>(source.levelCount, kMaxDetailLevels),
            source.levelMemory};
  item.levelParts[0] = item.part;
  // Slot 0 is the authored mesh and slot k + 1 the source's level k, while distance k is the edge
  // between slots k and k + 1. A level without a mesh gets an empty part, which Visible rejects,
  // so the item disappears while that level is chosen.
  for (uint32_t k = 0; k < item.levelCount; ++k) {
    const DrawLevel& level = source.levels[k];
    item.levelMeshes[k + 1] = level.mesh;
    item.levelParts[k + 1] = level.mesh ? level.mesh->GetSubMesh(level.submesh) : SubMesh{};
    item.levelDistances[k] = level.distance;
  }
  // An empty authored part drops the item with all its levels, before any bones are stored.
  if (item.part.indexCount == 0) return;
  for (uint32_t bone = 0; bone < item.boneCount; ++bone) {
    // The last row of an affine matrix is 0 0 0 1, so three rows hold a bone; bone b starts at
    // boneOffset + 3 * b.
    for (int row = 0; row < 3; ++row) boneRows_.push_back(glm::row(source.bones[bone], row));
  }
  items_.push_back(item);
}

// Comes first in each pass, since the levels depend on the view and both Visible and the sorting
// read the chosen mesh and part.
void DrawQueue::ChooseLevels(const PassView& view) {
  for (Item& item : items_) {
    int level = 0;
    if (item.levelCount > 0) {
      float distance = glm::length(item.bounds.Center() - view.eye);
      level = PassDetailLevel(view.levelPick, std::span(item.levelDistances, item.levelCount), distance,
                              item.levelMemory);
    }
    // Also undoes what a depth pass merged.
    item.mesh = item.levelMeshes[level];
    item.part = item.levelParts[level];
  }
}

void DrawQueue::MergeParts() {
  // One object's parts were added one after the other, with one mesh, matrix, tint and palette; depth
  // needs neither their materials nor their order, so parts that follow on in the index list become one.
  size_t kept = 0;
  // Needs order_ still rising by item index, so it must run before the sort. If three neighbours
  // cover the indices 0-299, 300-449 and 600-699, the first two become one part of 450 and the
  // third stays alone.
  for (size_t k = 0; k < order_.size();) {
    Item& first = items_[order_[k]];
    uint32_t end = first.part.firstIndex + first.part.indexCount;
    size_t next = k + 1;
    // An item that Visible rejected leaves a gap in the numbers, which ends the merge.
    for (; next < order_.size() && order_[next] == order_[next - 1] + 1; ++next) {
      const Item& item = items_[order_[next]];
      if (item.mesh != first.mesh || item.part.firstIndex != end || item.boneCount != first.boneCount ||
          std::memcmp(&item.instance, &first.instance, sizeof(InstanceData)) != 0)
        break;
      end += item.part.indexCount;
    }
    first.part.indexCount = end - first.part.firstIndex;
    // kept never passes k, so this overwrites only entries that have been read.
    order_[kept++] = order_[k];
    k = next;
  }
  order_.resize(kept);
}

bool DrawQueue::Visible(const Item& item, const PassView& view) const {
  // The chosen level may have no mesh, so this test must precede the others.
  if (!item.mesh || item.part.indexCount == 0) return false;
  if (!(item.layerBit & view.cullingMask)) return false;
  if (view.depthOnly && (!item.cast || item.material->Queue() != RenderQueue::Opaque)) return false;
  if (view.smallObjectCulling > 0) {
    // The least radius for this distance: with a factor of 0.01, an item 200 metres away must have
    // a radius of at least 2.
    float reach = view.smallObjectCulling * glm::length(item.bounds.Center() - view.eye);
    if (item.bounds.Radius() < reach) return false;
  }
  if (!view.frustum.Intersects(item.bounds)) return false;
  if (view.alsoInside && !view.alsoInside->Intersects(item.bounds)) return false;
  // A caster outside the receivers' volume still counts if its shadow, swept away from the sun,
  // reaches into it.
  if (view.receivers && !view.receivers->IntersectsSwept(item.bounds, ShadowSweep(item.bounds, view.toSun)))
    return false;
  if (view.skipInside) {
    // The matrix takes the bounds into a box that spans -1 to 1. Only x and y are tested, and the
    // 0.99 keeps an item that comes close to the edge in this pass as well.
    Bounds inBox = item.bounds.Transformed(*view.skipInside);
    if (inBox.min.x > -0.99f && inBox.min.y > -0.99f && inBox.max.x < 0.99f && inBox.max.y < 0.99f)
      return false;
  }
  return true;
}

bool DrawQueue::SameRun(const Item& a, const Item& b, bool depth) const {
  // Skinned items never share a run, because the palette is a uniform set for one draw at a time.
  return a.boneCount == 0 && b.boneCount == 0 && a.mesh == b.mesh && a.part.firstIndex == b.part.firstIndex &&
         a.part.indexCount == b.part.indexCount &&
         (depth || (a.material == b.material && a.receive == b.receive));
}

void DrawQueue::DrawOpaque(const PassView& view, RenderStats& stats) {
  ChooseLevels(view);
  order_.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!view.depthOnly && item.material->Queue() != RenderQueue::Opaque) continue;
    if (Visible(item, view)) order_.push_back(i);
  }
  bool depth = view.depthOnly;
  if (depth) MergeParts();
  // Grouping by program, then material, then mesh gives long instanced runs and few state changes; depth
  // runs go by mesh and part alone.
  std::sort(order_.begin(), order_.end(), [this, depth](uint32_t left, uint32_t right) {
    const Item &a = items_[left], &b = items_[right];
    // The key covers all that SameRun compares, so items that can share a run end up side by side;
    // BuildRuns looks only at the run before.
    auto key = [depth](const Item& item) {
      return std::make_tuple(item.boneCount > 0, depth ? nullptr : item.program,
                             depth ? nullptr : item.material, item.mesh, item.part.firstIndex,
                             item.part.indexCount, !depth && item.receive);
    };
    return key(a) < key(b);
  });
  // In a depth pass merged parts count as one.
  stats.visible += uint32_t(order_.size());
  BuildRuns(order_, depth);
  // Nearest runs first, so that the depth test spares the shading of what they hide.
  if (!depth) {
    // A run takes the distance of its first item. The runs can be reordered after the upload
    // because each carries its own offset into the instance buffer.
    for (Run& run : runs_) run.distance = glm::length(items_[run.item].bounds.Center() - view.eye);
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.distance < b.distance; });
  }
  DrawRuns(view, nullptr, nullptr, stats);
}

// Binds no program and no material: the items are drawn with whatever the caller has bound.
// Skinned items are left out, and stats.visible is not changed.
void DrawQueue::DrawWith(const PassView& view, RenderStats& stats) {
  ChooseLevels(view);
  order_.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.boneCount == 0 && item.material->Queue() == RenderQueue::Opaque && Visible(item, view))
      order_.push_back(i);
  }
  std::sort(order_.begin(), order_.end(), [this](uint32_t left, uint32_t right) {
    const Item &a = items_[left], &b = items_[right];
    return std::make_tuple(a.mesh, a.part.firstIndex, a.material) <
           std::make_tuple(b.mesh, b.part.firstIndex, b.material);
  });
  BuildRuns(order_);
  for (const Run& run : runs_) {
    const Item& item = items_[run.item];
    glBindVertexArray(item.mesh->VertexArray());
    item.mesh->BindInstances(instanceBuffer_, run.instanceOffset * sizeof(InstanceData));
    bool wide = item.mesh->WideIndices();
    // GL takes the place in the index buffer as a byte offset in a pointer: first index 300 is
    // byte 600 with 16-bit indices and 1200 with 32-bit ones.
    const void* offset = reinterpret_cast<const void*>(size_t(item.part.firstIndex) * (wide ? 4 : 2));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(item.part.indexCount),
                            wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, offset, GLsizei(run.instances));
    ++stats.drawCalls;
    stats.triangles += uint64_t(item.part.indexCount / 3) * run.instances;
  }
  glBindVertexArray(0);
}

void DrawQueue::DrawTransparent(const PassView& view, const std::vector<ExtraDraw>& extras,
                                const std::function<void(uint32_t)>& drawExtra, RenderStats& stats) {
  ChooseLevels(view);
  sorted_.clear();
  // Marks an index into extras instead of items_, so that both kinds can be sorted in one list.
  // BuildRuns has its own copy of this constant, and the two must match.
  const uint32_t kExtraBit = 0x80000000u;
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.material->Queue() == RenderQueue::Opaque || !Visible(item, view)) continue;
    float distance = glm::length(item.bounds.Center() - view.eye);
    // The smallest key is drawn first, so the farther item precedes the nearer and a higher
    // sortOrder precedes a lower one. With order 0, items at 30 and 10 metres get -30 and -10;
    // with order 1, one at 10 metres gets -1000010 and is drawn before both.
    sorted_.push_back({-distance - float(item.material->sortOrder) * 1e6f, i});
  }
  for (uint32_t i = 0; i < extras.size(); ++i) {
    float distance = glm::length(extras[i].center - view.eye);
    sorted_.push_back({-distance - float(extras[i].material->sortOrder) * 1e6f, i | kExtraBit});
  }
  // Equal keys keep their order, items before extras, where an unstable sort could swap them.
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  order_.clear();
  for (const auto& entry : sorted_) order_.push_back(entry.second);
  stats.visible += uint32_t(order_.size());
  BuildRuns(order_);
  DrawRuns(view, &extras, &drawExtra, stats);
}

void DrawQueue::BuildRuns(const std::vector<uint32_t>& order, bool depth) {
  const uint32_t kExtraBit = 0x80000000u;
  runs_.clear();
  instances_.clear();
  for (uint32_t index : order) {
    if (index & kExtraBit) {
      // An extra has no instances and ends the run before it, which keeps the drawing order. Items
      // A, A, an extra and A give a run of two at offset 0, the extra, and a run of one at offset
      // 2.
      runs_.push_back({index & ~kExtraBit, 0, 0, true});
      continue;
    }
    const Item& item = items_[index];
    bool extend = !runs_.empty() && !runs_.back().extra && SameRun(items_[runs_.back().item], item, depth);
    // Transparent items join a run only with their neighbours in distance order; instances draw in order.
    if (extend) {
      ++runs_.back().instances;
    } else {
      runs_.push_back({index, uint32_t(instances_.size()), 1, false});
    }
    instances_.push_back(item.instance);
  }
  // With nothing but extras there is nothing to upload.
  if (instances_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  size_t bytes = instances_.size() * sizeof(InstanceData);
  // Growing at least twofold keeps a slowly rising count from changing the size in pass after
  // pass: with 1000 bytes held, a need of 1100 gives 2000.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // Orphaning the store lets the driver keep drawing from the old one while this pass fills a new one.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());
}

void DrawQueue::DrawRuns(const PassView& view, const std::vector<ExtraDraw>* extras,
                         const std::function<void(uint32_t)>* drawExtra, RenderStats& stats) {
  // Both extras and drawExtra may be null only if no run is an extra, as in DrawOpaque.
  for (const Run& run : runs_) {
    if (run.extra) {
      const ExtraDraw& extra = (*extras)[run.item];
      state_.BindMaterial(extra.material->Program(shaders_, false), *extra.material, white_);
      (*drawExtra)(extra.index);
      continue;
    }
    const Item& item = items_[run.item];
    const ShaderProgram* program = item.program;
    if (view.depthOnly) {
      program = item.boneCount ? depthSkinned_ : depth_;
      state_.UseProgram(*program);
    } else {
      state_.BindMaterial(*program, *item.material, white_);
      float receive = item.receive ? 1.0f : 0.0f;
      // A uniform keeps its value in its program, so the last one sent is remembered there and
      // sent again only on change. Code that sets it elsewhere must update receiveShadows too. A
      // negative location means that the shader does not use it.
      if (program->ReceiveShadowsLocation() >= 0 && program->receiveShadows != receive) {
        glUniform1f(program->ReceiveShadowsLocation(), receive);
        program->receiveShadows = receive;
      }
    }
    if (item.boneCount) {
      // glUniform acts on the program in use, so this must follow the binding above. A bone takes
      // three vectors.
      glUniform4fv(program->BonesLocation(), GLsizei(item.boneCount * 3), &boneRows_[item.boneOffset].x);
    }
    glBindVertexArray(item.mesh->VertexArray());
    // Points the instance attributes at this run's first entry. The vertex array must already be
    // bound, because attribute pointers are stored in the one that is.
    item.mesh->BindInstances(instanceBuffer_, run.instanceOffset * sizeof(InstanceData));
    bool wide = item.mesh->WideIndices();
    const void* offset = reinterpret_cast<const void*>(size_t(item.part.firstIndex) * (wide ? 4 : 2));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(item.part.indexCount),
                            wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, offset, GLsizei(run.instances));
    ++stats.drawCalls;
    if (view.depthOnly) ++stats.shadowDraws;
    stats.triangles += uint64_t(item.part.indexCount / 3) * run.instances;
  }
  glBindVertexArray(0);
}

}  // namespace stagor
