#pragma once
// The texture pages that glyphs are rasterised into on demand, packed in shelves. Every page starts
// with a block of full coverage that plain shapes sample, so that shapes and text share batches.
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/draw_list.h"

namespace stagor::ui {

/// A packed area of a page.
struct AtlasSlot {
  const Texture* page = nullptr;
  int x = 0, y = 0, width = 0, height = 0;  // texels
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;  // texels square
  /// Pages beyond this are allowed within a frame; the next frame starts over from an empty atlas.
  static constexpr int kMaxPages = 4;

  /// The one atlas all fonts share.
  static GlyphAtlas& Shared();

  /// Packs a coverage bitmap (rows from the top) and returns where it went.
  AtlasSlot Add(int width, int height, const uint8_t* coverage);
  /// A texel of full coverage on the first page, as a UV (the middle of the block).
  const Texture& WhitePage();
  Vec2 WhiteUv() const;

  /// Called between frames: when too many pages were used, empties the atlas. Glyphs found before are
  /// then stale, which Generation() tells their caches.
  void TrimBetweenFrames();
  uint64_t Generation() const { return generation_; }
  const std::vector<std::unique_ptr<Texture>>& Pages() const { return pages_; }

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int top = 0;  // first free row below the shelves
  };
  void AddPage(std::unique_ptr<Texture> page);
  std::optional<AtlasSlot> Place(size_t page, int width, int height);

  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Page> layout_;
  uint64_t generation_ = 1;
};

}  // namespace stagor::ui
