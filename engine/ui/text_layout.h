#pragma once
// Lays styled text out in a box of screen pixels: line breaks at spaces, between Chinese and Japanese
// characters (keeping closing punctuation off the start of a line and opening punctuation off its end),
// and inside words too long for a line; then aligns the lines. Glyph positions are whole pixels.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"

namespace stagor::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<TextAnchor> kTextAnchorNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}};
static_assert(EnumRowsDense(kTextAnchorNames));

struct LayoutOptions {
  float width = 0, height = 0;  // the box in pixels
  float scale = 1;              // pixels per canvas unit
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = false;  // drop the lines that do not fit the box's height
  float lineSpacing = 1;
};

struct PlacedGlyph {
  Glyph glyph;
  Vec2 pen{0};  // on the baseline, pixels from the box's top left (y down)
  Color color{1};
  bool colored = false;  // from a colour tag
  size_t source = 0;     // index of the character in the styled input
};

struct TextLine {
  size_t begin = 0, end = 0;  // characters of the input, end exclusive (spaces and the break included)
  float left = 0;             // pixels from the box's left
  float width = 0;            // without trailing spaces
  float top = 0, baseline = 0, height = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size{0};                 // of the text itself, pixels
  bool overflow = false;        // some lines were dropped, or the text is wider or taller than the box
  std::vector<float> charLeft;  // per input character: its pen x (pixels from the box's left)
  std::vector<int> charLine;    // per input character: its line, or -1 when dropped
  /// Where a caret before character `index` stands: x and the line's top (pixels), and its height.
  Vec3 Caret(size_t index) const;
  /// The character index nearest to a point in the box (pixels).
  size_t IndexAt(const Vec2& point) const;
};

TextLayout LayOutText(const std::vector<StyledChar>& text, Font& font, const LayoutOptions& options);

}  // namespace stagor::ui
