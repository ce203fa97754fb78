#pragma once
// What the UI draws in a frame: coloured, textured triangles in screen pixels (top left origin, y down),
// in batches that share a texture and a clip rectangle. The textures are pixels on the CPU; whoever
// draws the list uploads them when their version changes.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"

namespace stagor::ui {

/// Pixels the UI samples: glyph atlas pages (coverage, one byte a pixel, drawn as white with that
/// alpha) and sprites (RGBA). Rows from the top.
class Texture {
 public:
  Texture(int width, int height, bool coverage);
  Texture(int width, int height, std::vector<uint8_t> rgba);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Coverage() const { return coverage_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  /// Unique for the life of the process, so that a drawer can key its GPU copies on it.
  uint64_t Id() const { return id_; }
  /// Rises with every change.
  uint64_t Version() const { return version_; }

  /// Copies a block of coverage or RGBA rows into the texture and notes the changed area.
  void Write(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  void Clear();
  /// The area changed since the last TakeDirty (x, y, width, height), or nothing.
  std::optional<Rect> TakeDirty() const;

 private:
  int width_, height_;
  bool coverage_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint64_t version_ = 1;
  mutable int dirty0x_, dirty0y_, dirty1x_, dirty1y_;  // changed area, empty when x0 >= x1
};

struct Vertex {
  Vec2 position{0};  // screen pixels
  Vec2 uv{0};
  Color color{1};
};

struct Batch {
  const Texture* texture = nullptr;
  std::optional<Rect> clip;  // screen pixels
  uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  /// Triangles by three indices each into `vertices`, which are appended.
  void Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Texture* texture,
           const std::optional<Rect>& clip);
  void Clear();

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace stagor::ui
