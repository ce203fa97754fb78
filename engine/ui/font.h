#pragma once
// A font face read through FreeType, whose glyphs are rasterised on demand at whole pixel sizes into the
// shared atlas. A code point the face lacks draws the replacement character (or a box if the face has
// none either).
#include <memory>
#include <string>

#include "engine/ui/glyph_atlas.h"

namespace stagor::ui {

struct Glyph {
  AtlasSlot slot;     // empty for glyphs with no ink (spaces)
  int left = 0;       // pixels from the pen to the bitmap's left edge
  int top = 0;        // pixels from the baseline up to the bitmap's top edge
  float advance = 0;  // pixels
};

struct FontMetrics {
  float ascender = 0;   // pixels above the baseline
  float descender = 0;  // pixels below it (positive)
  float lineHeight = 0;
};

class Font {
 public:
  /// The smallest and largest pixel sizes rasterised; others are clamped.
  static constexpr int kMinPixels = 4, kMaxPixels = 256;

  /// Opens a face of a font file (TTF, OTF or a TTC collection). Throws std::runtime_error.
  explicit Font(const std::string& path, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  /// The UI's font: WenQuanYi Micro Hei, with Latin, Chinese and Japanese glyphs. The file is found in
  /// the system's font folder; STAGOR_UI_FONT names another.
  static Font& Default();

  const Glyph& GetGlyph(char32_t code, int pixels, bool bold = false);
  FontMetrics Metrics(int pixels);
  bool HasGlyph(char32_t code) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stagor::ui
