#pragma once
// The 2D layer over the finished picture, for the UI: textured, coloured triangles in pixels of the
// render size (origin top left, y down), clipped to rectangles. Calls made during a frame draw in order
// after the colour grade; consecutive ones with the same texture and clip become one draw.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

class Texture;
class ShaderLibrary;
class ShaderProgram;
struct RenderStats;

/// Pixels: x, y of the top-left corner, width, height.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct OverlayVertex {
  Vec2 position{0};  // pixels
  Vec2 uv{0};
  Color color{1};
};

class Overlay {
 public:
  explicit Overlay(ShaderLibrary& shaders);
  ~Overlay();
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  /// Later calls are clipped to `rect` (pixels, whole ones), or not at all with nullopt.
  void SetClip(std::optional<PixelRect> rect);
  /// A rectangle; without a texture it is plain colour. `uv` is u, v of the top-left, width, height.
  void Rect(const PixelRect& rect, const Color& color, const Texture* texture = nullptr,
            const Vec4& uv = Vec4(0, 0, 1, 1));
  /// Triangles given by three indices each into `vertices`.
  void Triangles(std::span<const OverlayVertex> vertices, std::span<const uint16_t> indices,
                 const Texture* texture = nullptr);
  size_t PendingDraws() const { return batches_.size(); }

  // For the renderer: draws everything into the bound framebuffer of the given size, then forgets it.
  void Flush(int width, int height, const Texture& white, RenderStats& stats);
  void Discard();

 private:
  struct Batch {
    const Texture* texture;
    std::optional<PixelRect> clip;
    uint32_t firstIndex, indexCount;
  };
  Batch& BatchFor(const Texture* texture);

  ShaderProgram* program_ = nullptr;
  std::optional<PixelRect> clip_;
  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace stagor
