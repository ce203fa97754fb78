/*
 * Draws a screen cover as coloured rectangles on an overlay: either a panel over the whole window
 * or a strip along its bottom edge. Paint takes its rectangles from the same two functions that
 * callers can ask, so what is drawn and what is reported agree, and it writes the control's
 * rectangle back into the cover. Text is built from a table of block glyphs, one rectangle for
 * each lit block. Sizes are meant for a window 720 pixels high; they grow with a taller window and
 * do not shrink with a lower one.
 */
#include "engine/render/cover_painter.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace stagor {

namespace {
constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
// The strip at 720 lines: under the lowest row of a window (which ends 24 px above the bottom) and
// between the stick's corner and the action buttons' (which leave the middle 420 px of 1280 free).
constexpr float kStripWidth = 420, kStripHeight = 24;

// 5x7 block glyphs, one byte a row, the top row first, bit 4 the left column.
struct Glyph {
  char c;
  uint8_t rows[kGlyphHeight];
};
// The first row of 'A', 0x0E, is 01110 in five bits and lights columns 1 to 3; 0x11 is 10001 and
// lights columns 0 and 4. Letters stand here in upper case only, because Find raises the character
// before it compares.
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
};

const Glyph* Find(char c) {
  // toupper is undefined for negative values other than EOF, and char may be signed, so the byte
  // passes through unsigned char first.
  c = char(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& glyph : kGlyphs)
    if (glyph.c == c) return &glyph;
  // A character without a glyph, the space among them, ends here.
  return nullptr;
}

float TextWidth(const std::string& text, float cell) {
  // A character takes six blocks, five for the glyph and one for the gap, and the gap after the
  // last is taken off: two characters at cell 2 are 2 * 6 * 2 - 2 = 22 pixels wide.
  return float(text.size()) * (kGlyphWidth + 1) * cell - cell;
}

// A line of block text centred on x, its top at y; `cell` is the size of one block in pixels.
void Text(Overlay& overlay, const std::string& text, float centreX, float top, float cell,
          const Color& color) {
  float x = centreX - TextWidth(text, cell) / 2;
  for (char c : text) {
    if (const Glyph* glyph = Find(c)) {
      // The mask 0x10 >> column runs from bit 4 at column 0 down to bit 0 at column 4.
      for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
          if (glyph->rows[row] & (0x10 >> column))
            overlay.Rect({x + column * cell, top + row * cell, cell, cell}, color);
    }
    // The step is taken for characters without a glyph too, so they leave a blank of full width
    // and the centring by TextWidth still holds.
    x += (kGlyphWidth + 1) * cell;
  }
}

const Color kPanel{0.12f, 0.1f, 0.16f, 1};
const Color kStrip{0.12f, 0.1f, 0.16f, 0.88f};
const Color kInk{1, 0.97f, 0.9f, 1};
const Color kAccent{1, 0.72f, 0.25f, 1};
const Color kButton{0.95f, 0.42f, 0.35f, 1};
}  // namespace

PixelRect CoverPainter::ControlRect(const ScreenCover& cover, int width, int height) {
  // The scale is 1.5 at 1080 lines and stays 1 below 720. StripRect and Paint use the same
  // formula; if one changed alone, the text would no longer fit its box.
  float scale = std::max(1.0f, float(height) / 720);
  if (!cover.full || cover.control.empty()) return {};
  float w = 180 * scale, h = 64 * scale;
  // The top right corner: at 1280 by 720 the rectangle starts at x = 1280 - 180 - 24 = 1076, y =
  // 24.
  return {float(width) - w - 24 * scale, 24 * scale, w, h};
}

PixelRect CoverPainter::StripRect(const ScreenCover& cover, int width, int height) {
  if (cover.full) return {};
  float scale = std::max(1.0f, float(height) / 720);
  // A window narrower than the strip gets one of its own width. At 1280 by 720 the strip is 420
  // wide and starts at x = 430, y = 696.
  float w = std::min(kStripWidth * scale, float(width)), h = kStripHeight * scale;
  return {(float(width) - w) / 2, float(height) - h, w, h};
}

void CoverPainter::Paint(ScreenCover& cover, Overlay& overlay, int width, int height) {
  if (!cover.active) return;
  float scale = std::max(1.0f, float(height) / 720);
  float w = float(width), h = float(height);
  if (!cover.full) {
    // One line, the title and then the detail, centred together.
    PixelRect strip = StripRect(cover, width, height);
    float cell = 2 * scale, gap = 6 * cell;
    float titleWidth = TextWidth(cover.title, cell),
          lineWidth = titleWidth + gap + TextWidth(cover.detail, cell);
    float left = strip.x + (strip.width - lineWidth) / 2,
          top = strip.y + (strip.height - kGlyphHeight * cell) / 2;
    overlay.Rect(strip, kStrip);
    // Text centres on the x it is given, so each part gets the middle of its own span; lineWidth
    // less the title and the gap is the detail's width.
    Text(overlay, cover.title, left + titleWidth / 2, top, cell, kAccent);
    Text(overlay, cover.detail, left + titleWidth + gap + (lineWidth - titleWidth - gap) / 2, top, cell,
         kInk);
    return;
  }
  overlay.Rect({0, 0, w, h}, kPanel);
  // The inner box holds both lines: at 720 lines it runs from 216 to 475, the title from 259 to
  // 301 and the detail from 374 to 402.
  overlay.Rect({w * 0.2f, h * 0.3f, w * 0.6f, h * 0.36f}, Color{0.24f, 0.2f, 0.32f, 1});
  Text(overlay, cover.title, w / 2, h * 0.36f, 6 * scale, kAccent);
  Text(overlay, cover.detail, w / 2, h * 0.52f, 4 * scale, kInk);
  if (!cover.control.empty()) {
    PixelRect button = ControlRect(cover, width, height);
    // Written only for a full cover with a control; in the other cases the earlier values stay.
    cover.controlRect[0] = button.x;
    cover.controlRect[1] = button.y;
    cover.controlRect[2] = button.width;
    cover.controlRect[3] = button.height;
    overlay.Rect(button, kButton);
    Text(overlay, cover.control, button.x + button.width / 2, button.y + (button.height - 7 * 4 * scale) / 2,
         4 * scale, kInk);
  }
}

}  // namespace stagor
