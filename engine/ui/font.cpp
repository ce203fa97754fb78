/*
 * Turns code points into coverage bitmaps in the shared atlas and caches the placed glyphs by
 * code, pixel size and weight. GetGlyph clamps the size, drops its cache if the atlas has started
 * over, and renders only on a miss. Rendering falls back from the wanted glyph to the replacement
 * character and then to a drawn box. Measuring and rendering share one FreeType face, so each sets
 * the face's size before reading from it.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/ui/utf8.h"

namespace stagor::ui {

namespace {
const char* const kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Bold is drawn by thickening outlines by this fraction of the pixel size.
constexpr float kBoldStrength = 0.04f;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    // A throw leaves the static uninitialised, so a later call tries again.
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType could not start");
    return made;
  }();
  return library;
}

// The parts do not overlap: code points stay below bit 32 and clamped sizes need at most 9 bits
// from there. A bold 'A' (0x41) at 32 px gives 0x0001002000000041.
uint64_t Key(char32_t code, int pixels, bool bold) {
  return uint64_t(code) | (uint64_t(pixels) << 32) | (uint64_t(bold) << 48);
}
}  // namespace

struct Font::Impl {
  FT_Face face = nullptr;
  std::string path;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<int, FontMetrics> metrics;
  uint64_t generation = 0;  // of the atlas when the glyphs were made
  int currentPixels = 0;

  void SetPixels(int pixels) {
    if (pixels == currentPixels) return;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) != 0)
      throw std::runtime_error(path + ": cannot be drawn at " + std::to_string(pixels) + " px");
    // Recorded only once FreeType has accepted the size, so a failed size is not taken for the
    // current one next time.
    currentPixels = pixels;
  }

  // A hollow box, for a code point that neither the face nor its replacement glyph covers.
  Glyph Box(int pixels) {
    FontMetrics m = Measure(pixels);
    int width = std::max(3, pixels / 2), height = std::max(4, int(m.ascender * 0.8f));
    int stroke = std::max(1, pixels / 16);
    std::vector<uint8_t> coverage(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (x < stroke || y < stroke || x >= width - stroke || y >= height - stroke)
          coverage[size_t(y) * width + x] = 255;
    Glyph glyph;
    glyph.slot = GlyphAtlas::Shared().Add(width, height, coverage.data());
    // At 32 px the box is 16 wide with a stroke of 2 and a margin of 2 on each side, so it
    // advances 20; its top equals its height, which stands it on the baseline.
    glyph.left = std::max(1, pixels / 12);
    glyph.top = height;
    glyph.advance = float(width + 2 * glyph.left);
    return glyph;
  }

  FontMetrics Measure(int pixels) {
    if (auto it = metrics.find(pixels); it != metrics.end()) return it->second;
    SetPixels(pixels);
    const FT_Size_Metrics& m = face->size->metrics;
    // FreeType gives these in 1/64 pixel, so 1200 is 18.75 px. Its descender is negative below the
    // baseline, hence the sign change.
    FontMetrics result{float(m.ascender) / 64.0f, float(-m.descender) / 64.0f, float(m.height) / 64.0f};
    metrics[pixels] = result;
    return result;
  }

  Glyph Render(char32_t code, int pixels, bool bold) {
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    if (index == 0 && code != kReplacementCharacter) index = FT_Get_Char_Index(face, kReplacementCharacter);
    if (index == 0) return Box(pixels);
    SetPixels(pixels);
    // Embedded bitmaps are refused so that scalable faces yield outlines, which the bold step
    // needs.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
      return Box(pixels);
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // In 1/64 pixel: at 32 px this is 81, about 1.27 px of extra width, and half of that in
      // height.
      extra = FT_Pos(kBoldStrength * float(pixels) * 64.0f);
      FT_Outline_EmboldenXY(&slot->outline, extra, extra / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return Box(pixels);
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Thickening the outline leaves the slot's advance alone, so the extra width is added here.
    glyph.advance = float(slot->advance.x + extra) / 64.0f;
    if (bitmap.width > 0 && bitmap.rows > 0) {
      int width = int(bitmap.width), height = int(bitmap.rows);
      std::vector<uint8_t> coverage(size_t(width) * height);
      // Copied row by row because the bitmap's pitch may differ from its width, while the atlas
      // expects packed rows.
      for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.buffer + ptrdiff_t(y) * bitmap.pitch, width,
                    coverage.begin() + ptrdiff_t(y) * width);
      glyph.slot = GlyphAtlas::Shared().Add(width, height, coverage.data());
    }
    return glyph;
  }
};

Font::Font(const std::string& path, int faceIndex) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  if (FT_New_Face(Library(), path.c_str(), faceIndex, &impl_->face) != 0)
    throw std::runtime_error(path + ": not a readable font");
}

Font::~Font() {
  if (impl_->face) FT_Done_Face(impl_->face);
}

Font& Font::Default() {
  static Font font([] {
    const char* chosen = std::getenv("STAGOR_UI_FONT");
    // A variable that is set but empty counts as unset. It is read once, at the first call.
    return std::string(chosen && *chosen ? chosen : kDefaultFontFile);
  }());
  return font;
}

const Glyph& Font::GetGlyph(char32_t code, int pixels, bool bold) {
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // Slots from an older generation point at emptied or freed pages. The metrics are kept, as they
  // do not depend on the atlas.
  if (impl_->generation != atlas.Generation()) {
    impl_->glyphs.clear();
    impl_->generation = atlas.Generation();
  }
  uint64_t key = Key(code, pixels, bold);
  if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
  // Map references survive later insertions but not the clear above, so a returned glyph must not
  // be held across atlas generations.
  return impl_->glyphs.emplace(key, impl_->Render(code, pixels, bold)).first->second;
}

FontMetrics Font::Metrics(int pixels) { return impl_->Measure(std::clamp(pixels, kMinPixels, kMaxPixels)); }

bool Font::HasGlyph(char32_t code) const { return FT_Get_Char_Index(impl_->face, FT_ULong(code)) != 0; }

}  // namespace stagor::ui
