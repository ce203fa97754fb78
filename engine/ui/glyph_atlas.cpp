#include "engine/ui/glyph_atlas.h"

#include <stdexcept>

namespace stagor::ui {

namespace {
constexpr int kPadding = 1;    // empty texels between glyphs, so that filtering never bleeds
constexpr int kWhiteSize = 4;  // the solid block at the top left of each page
// A shelf takes glyphs up to this much shorter than itself before a new one is opened.
constexpr float kShelfSlack = 1.35f;
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::AddPage(std::unique_ptr<Texture> page) {
  std::vector<uint8_t> white(kWhiteSize * kWhiteSize, 255);
  page->Write(0, 0, kWhiteSize, kWhiteSize, white);
  pages_.push_back(std::move(page));
  layout_.push_back({{{0, kWhiteSize + kPadding, kWhiteSize + kPadding}}, kWhiteSize + kPadding});
}

const Texture& GlyphAtlas::WhitePage() {
  if (pages_.empty()) AddPage(std::make_unique<Texture>(kPageSize, kPageSize, true));
  return *pages_.front();
}

Vec2 GlyphAtlas::WhiteUv() const { return Vec2(kWhiteSize * 0.5f / kPageSize); }

std::optional<AtlasSlot> GlyphAtlas::Place(size_t index, int width, int height) {
  Page& page = layout_[index];
  int w = width + kPadding, h = height + kPadding;
  for (Shelf& shelf : page.shelves) {
    if (h <= shelf.height && float(shelf.height) <= float(h) * kShelfSlack && shelf.used + w <= kPageSize) {
      AtlasSlot slot{pages_[index].get(), shelf.used, shelf.y, width, height};
      shelf.used += w;
      return slot;
    }
  }
  if (page.top + h > kPageSize || w > kPageSize) return std::nullopt;
  page.shelves.push_back({page.top, h, w});
  page.top += h;
  return AtlasSlot{pages_[index].get(), 0, page.shelves.back().y, width, height};
}

AtlasSlot GlyphAtlas::Add(int width, int height, const uint8_t* coverage) {
  if (width <= 0 || height <= 0) return {};
  if (width + kPadding > kPageSize || height + kPadding > kPageSize)
    throw std::invalid_argument("a glyph larger than an atlas page");
  WhitePage();
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) AddPage(std::make_unique<Texture>(kPageSize, kPageSize, true));
    if (std::optional<AtlasSlot> slot = Place(i, width, height)) {
      pages_[i]->Write(slot->x, slot->y, width, height, std::span(coverage, size_t(width) * size_t(height)));
      return *slot;
    }
  }
}

void GlyphAtlas::TrimBetweenFrames() {
  if (int(pages_.size()) <= kMaxPages) return;
  // Keep the first page's texture (and its id) so that drawers need not reallocate it.
  std::unique_ptr<Texture> first = std::move(pages_.front());
  pages_.clear();
  layout_.clear();
  first->Clear();
  AddPage(std::move(first));
  ++generation_;
}

}  // namespace stagor::ui
