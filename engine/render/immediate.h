#pragma once
// Geometry made anew each frame: debug lines, ribbons (line and trail renderers) and camera-facing
// sprites. Everything that shares a material becomes one draw per camera.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

class Material;
class GlState;
class ShaderLibrary;
class Texture;
struct ExtraDraw;
struct RenderStats;

struct RibbonPoint {
  Vec3 position{0};
  float width = 0.1f;  // metres across
  Color color{1};
};

struct Sprite {
  Vec3 position{0};
  Vec2 size{1};        // metres
  float rotation = 0;  // degrees round the view axis
  Color color{1};
  Vec4 uvRect{0, 0, 1, 1};  // u, v of the top-left corner, then width and height
  /// When not zero the quad runs back along this world vector from `position` (a streak behind a
  /// moving point), `size.x` wide and turned to face the camera round it; `rotation` is then unused.
  Vec3 stretch{0};
};

class ImmediateGeometry {
 public:
  ImmediateGeometry();
  ~ImmediateGeometry();

  void Clear();
  void AddLine(const Vec3& from, const Vec3& to, const Color& color);
  /// A strip through the points that turns its face to the camera; u runs 0..1 along it, v across.
  void AddRibbon(std::span<const RibbonPoint> points, const Material& material);
  void AddSprite(const Sprite& sprite, const Material& material);
  bool Empty() const { return lineVertices_.empty() && batches_.empty(); }

  /// Builds the camera-facing vertices for one view and uploads them. Afterwards `extras` holds one
  /// entry per transparent batch and `opaque` the others, to be drawn with DrawBatch.
  void Prepare(const Vec3& eye, const Quat& viewRotation, std::vector<ExtraDraw>& extras,
               std::vector<ExtraDraw>& opaque);
  void DrawBatch(uint32_t batch, RenderStats& stats);
  /// Draws the debug lines with `program` bound.
  void DrawLines(RenderStats& stats);

 private:
  struct Vertex {
    Vec3 position;
    uint8_t color[4];
    Vec2 uv;
  };
  struct Batch {
    const Material* material;
    std::vector<uint32_t> ribbons;  // offsets into ribbonData_: count, then the points
    std::vector<Sprite> sprites;
    uint32_t firstIndex, indexCount;
    Vec3 center;
  };
  Batch& BatchFor(const Material& material);
  void Emit(const Vec3& position, const Color& color, const Vec2& uv);
  void BuildRibbon(const RibbonPoint* points, uint32_t count, const Vec3& eye);
  void BuildSprite(const Sprite& sprite, const Vec3& right, const Vec3& up, const Vec3& eye);

  std::vector<Batch> batches_;
  size_t usedBatches_ = 0;
  std::vector<RibbonPoint> ribbonPoints_;
  std::vector<Vertex> vertices_, lineVertices_;
  std::vector<uint32_t> indices_;
  uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  uint32_t lineArray_ = 0, lineBuffer_ = 0;
};

}  // namespace stagor
