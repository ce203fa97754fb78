#pragma once
// The frame's draw items, and how one view draws them: culling, sorting into runs that share mesh and
// material, and one instanced call per run. Internal to the renderer.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"

namespace stagor {

class ShaderLibrary;
class ShaderProgram;
class Texture;
class GlState;

struct PassView {
  Mat4 viewProjection{1};
  Vec3 eye{0};
  Frustum frustum;
  uint32_t cullingMask = ~0u;
  float smallObjectCulling = 0;
  /// Shadow casters only, with the depth shader.
  bool depthOnly = false;
  /// Skips items that lie, across, wholly within -0.99..0.99 of this affine box (the near shadow box,
  /// when drawing the far one: what falls there is shaded from the near box).
  const Mat4* skipInside = nullptr;
  /// Shadow passes: the part of the view that shows shadows. A caster is drawn only when the box swept
  /// from it away from the sun, down to below the ground, meets this.
  const Frustum* receivers = nullptr;
  Vec3 toSun{0, 1, 0};
  /// Items must also meet this box (a projector's).
  const Frustum* alsoInside = nullptr;
  /// Which level of detail each item is drawn at.
  LevelPick levelPick = LevelPick::ByDistance;
};

/// Something other than an item that sorts among the transparent ones (lines, sprites, trails).
struct ExtraDraw {
  Vec3 center{0};
  const Material* material = nullptr;
  uint32_t index = 0;  // handed back to the drawing callback
};

class DrawQueue {
 public:
  DrawQueue(ShaderLibrary& shaders, GlState& state, const Texture& white);
  ~DrawQueue();

  void Clear();
  /// Throws std::invalid_argument for an item without mesh or material, or with too many bones.
  void Add(const DrawItem& item);
  size_t Count() const { return items_.size(); }

  /// Draws the opaque items seen by the view (or, for a depth-only view, the shadow casters).
  void DrawOpaque(const PassView& view, RenderStats& stats);
  /// Draws the unskinned opaque items seen by the view again, with the program that the caller bound.
  void DrawWith(const PassView& view, RenderStats& stats);
  /// Draws blended and additive items and the extras, farthest first.
  /// `drawExtra` binds and draws an extra's geometry; its material is bound already.
  void DrawTransparent(const PassView& view, const std::vector<ExtraDraw>& extras,
                       const std::function<void(uint32_t)>& drawExtra, RenderStats& stats);

 private:
  struct Item {
    const Mesh* mesh;
    const Material* material;
    ShaderProgram* program;
    SubMesh part;
    InstanceData instance;
    Bounds bounds;
    uint32_t boneOffset, boneCount;
    uint32_t layerBit;
    bool cast, receive;
    // The pass draws `mesh` and `part` (null: nothing), chosen among these: 0 authored, then coarser.
    const Mesh* levelMeshes[kMaxDetailLevels + 1];
    SubMesh levelParts[kMaxDetailLevels + 1];
    float levelDistances[kMaxDetailLevels];
    uint32_t levelCount;
    uint8_t* levelMemory;
  };
  struct Run {
    uint32_t item;  // first item of the run, or the extra's index when `extra`
    uint32_t instanceOffset, instances;
    bool extra;
    float distance = 0;
  };
  bool Visible(const Item& item, const PassView& view) const;
  /// Sets each item's mesh and part to the level of detail the view draws.
  void ChooseLevels(const PassView& view);
  void BuildRuns(const std::vector<uint32_t>& order, bool depth = false);
  /// Depth passes: the parts of one object that follow on in its mesh become one part.
  void MergeParts();
  void DrawRuns(const PassView& view, const std::vector<ExtraDraw>* extras,
                const std::function<void(uint32_t)>* drawExtra, RenderStats& stats);
  bool SameRun(const Item& a, const Item& b, bool depth) const;

  ShaderLibrary& shaders_;
  GlState& state_;
  const Texture& white_;
  ShaderProgram* depth_ = nullptr;
  ShaderProgram* depthSkinned_ = nullptr;
  std::vector<Item> items_;
  std::vector<Vec4> boneRows_;
  // Scratch reused every pass, so that a steady frame allocates nothing.
  std::vector<uint32_t> order_;
  std::vector<std::pair<float, uint32_t>> sorted_;
  std::vector<Run> runs_;
  std::vector<InstanceData> instances_;
  uint32_t instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
};

}  // namespace stagor
