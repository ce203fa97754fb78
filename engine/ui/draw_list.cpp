/*
 * Keeps texture pixels on the CPU with a record of what changed, and gathers triangles into
 * batches. A write grows or restarts one dirty rectangle and raises the version; TakeDirty hands
 * that rectangle over and empties it. Geometry joins the last batch when texture and clip match,
 * so the order of Add calls stays the drawing order.
 */
#include "engine/ui/draw_list.h"

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace stagor::ui {

namespace {
uint64_t NextTextureId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(int width, int height, bool coverage)
    : width_(width),
      height_(height),
      coverage_(coverage),
      pixels_(size_t(width) * size_t(height) * (coverage ? 1 : 4), 0),
      id_(NextTextureId()),
      dirty0x_(0),
      dirty0y_(0),
      dirty1x_(width),
      dirty1y_(height) {}

// Delegates with an empty size so that the pixel count is checked before the vector is moved in;
// the whole image then starts out dirty.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba) : Texture(0, 0, false) {
  if (rgba.size() != size_t(width) * size_t(height) * 4)
    throw std::invalid_argument("pixel count and size differ");
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  dirty1x_ = width;
  dirty1y_ = height;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  int bytes = coverage_ ? 1 : 4;
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
      pixels.size() < size_t(width) * size_t(height) * size_t(bytes))
    throw std::out_of_range("a write outside the texture");
  for (int row = 0; row < height; ++row)
    std::memcpy(&pixels_[(size_t(y + row) * width_ + x) * bytes], &pixels[size_t(row) * width * bytes],
                size_t(width) * bytes);
  // An empty area is replaced, not merged: TakeDirty resets it to zeros, and a union with those
  // would stretch a write at (100, 50) back to the corner.
  if (dirty0x_ >= dirty1x_) {
    dirty0x_ = x, dirty0y_ = y, dirty1x_ = x + width, dirty1y_ = y + height;
  } else {
    dirty0x_ = std::min(dirty0x_, x), dirty0y_ = std::min(dirty0y_, y);
    dirty1x_ = std::max(dirty1x_, x + width), dirty1y_ = std::max(dirty1y_, y + height);
  }
  ++version_;
}

void Texture::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  dirty0x_ = dirty0y_ = 0;
  dirty1x_ = width_;
  dirty1y_ = height_;
  ++version_;
}

std::optional<Rect> Texture::TakeDirty() const {
  if (dirty0x_ >= dirty1x_ || dirty0y_ >= dirty1y_) return std::nullopt;
  Rect area{float(dirty0x_), float(dirty0y_), float(dirty1x_ - dirty0x_), float(dirty1y_ - dirty0y_)};
  dirty0x_ = dirty1x_ = dirty0y_ = dirty1y_ = 0;
  return area;
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const Texture* texture, const std::optional<Rect>& clip) {
  if (indices.empty()) return;
  // Only the last batch is compared, so textures A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
    batches_.push_back({texture, clip, uint32_t(indices_.size()), 0});
  // The caller's indices count from its own first vertex: with 4 vertices already stored, index 2
  // becomes 6.
  uint32_t base = uint32_t(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t index : indices)
    if (index < vertices.size()) indices_.push_back(base + index);
  batches_.back().indexCount = uint32_t(indices_.size()) - batches_.back().firstIndex;
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace stagor::ui
