/*
 * Turns styled characters into lines and placed glyphs in a pixel box. LayOutText measures every
 * character first, breaks lines on those advances, gives each line its height and baseline, and
 * finally aligns the lines and places the glyphs. All passes share the index of the input
 * character. charLeft and charLine keep the result per index, and Caret and IndexAt read them to
 * go from an index to a position and back.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace stagor::ui {

namespace {
constexpr int kTabSpaces = 4;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoLineStart(char32_t c) {
  static const std::u32string_view kClosing =
      U",.!?:;)]}%、。，．・：；？！ー）］｝」』】〕〉》’”〜…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
  static const std::u32string_view kOpening = U"([{（［｛「『【〔〈《‘“";
  return kOpening.find(c) != std::u32string_view::npos;
}

// Needs i >= 1. In "ab cd" a break is allowed before "c" but not before the space, so spaces stay
// at the end of the line they follow. The punctuation rules win even after a space.
bool CanBreakBefore(const std::vector<StyledChar>& text, size_t i) {
  char32_t before = text[i - 1].code, at = text[i].code;
  if (IsSpace(at) || NoLineStart(at) || NoLineEnd(before)) return false;
  return IsSpace(before) || BreaksAnywhere(before) || BreaksAnywhere(at);
}

struct Measured {
  Glyph glyph;
  // Kept for the line pass, where the largest size on a line sets its height.
  int pixels;
  float advance;
};
}  // namespace

TextLayout LayOutText(const std::vector<StyledChar>& text, Font& font, const LayoutOptions& options) {
  TextLayout layout;
  const size_t count = text.size();
  std::vector<Measured> measured(count);
  auto pixelsOf = [&](const TextStyle& style) { return int(std::lround(style.size * options.scale)); };
  for (size_t i = 0; i < count; ++i) {
    char32_t code = text[i].code;
    int pixels = pixelsOf(text[i].style);
    Measured& m = measured[i];
    m.pixels = pixels;
    if (code == '\t') {
      // A tab is a fixed width, not a stop at a column. Other control characters, the newline
      // among them, keep an advance of zero.
      m.advance = font.GetGlyph(' ', pixels).advance * kTabSpaces;
    } else if (code >= 0x20 && code != 0x7F) {
      m.glyph = font.GetGlyph(code, pixels, text[i].style.bold);
      m.advance = m.glyph.advance;
    }
  }

  // Break into lines.
  float maxWidth = options.wrap ? options.width : INFINITY;
  size_t lineStart = 0;
  // Running up to count itself gives empty text one line, and gives "a\n" an empty second line for
  // the caret.
  while (lineStart <= count) {
    size_t end = lineStart, lastBreak = 0;
    float x = 0;
    bool hardBreak = false;
    for (; end < count; ++end) {
      if (text[end].code == '\n') {
        hardBreak = true;
        break;
      }
      if (end > lineStart && CanBreakBefore(text, end)) lastBreak = end;
      // The first character is taken even if too wide, or a narrow box would never advance. Spaces
      // may hang past the edge. With advances of 10 and a width of 30, "ab cd" overflows at "c"
      // and breaks there.
      if (x + measured[end].advance > maxWidth && end > lineStart && !IsSpace(text[end].code)) {
        // With no break point on the line, the word is cut at the character that overflowed.
        if (lastBreak > lineStart) end = lastBreak;
        break;
      }
      x += measured[end].advance;
    }
    TextLine line;
    line.begin = lineStart;
    line.end = end;
    layout.lines.push_back(line);
    if (end >= count) break;
    lineStart = hardBreak ? end + 1 : end;
    // A wrapped line does not start with the spaces it broke at.
    if (!hardBreak)
      while (lineStart < count && IsSpace(text[lineStart].code)) ++lineStart;
    // The newline counts as part of the line it ends, so the ranges join up and its index gets a
    // caret position too.
    layout.lines.back().end = hardBreak ? end + 1 : lineStart;
    if (lineStart == count && !hardBreak) break;
  }

  // Measure lines, then place them.
  int basePixels = count ? measured[0].pixels : 16;
  float y = 0;
  // The extra entry is for the caret after the last character. Lines dropped later leave their
  // characters at -1.
  layout.charLeft.assign(count + 1, 0);
  layout.charLine.assign(count + 1, -1);
  for (TextLine& line : layout.lines) {
    FontMetrics metrics{};
    int pixels = line.begin < count ? measured[line.begin].pixels : basePixels;
    for (size_t i = line.begin; i < line.end; ++i) pixels = std::max(pixels, measured[i].pixels);
    metrics = font.Metrics(pixels);
    // Passes the size on to an empty last line, which has no character of its own to take it from.
    basePixels = pixels;
    float width = 0, x = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (text[i].code == '\n') continue;
      x += measured[i].advance;
      if (!IsSpace(text[i].code)) width = x;
    }
    line.width = width;
    line.height = std::round(metrics.lineHeight * options.lineSpacing);
    line.top = y;
    // Extra spacing is split above and below: line height 20 at spacing 1.5 gives 30, so an
    // ascender of 15 puts the baseline 20 below the top.
    line.baseline = std::round(y + metrics.ascender + (line.height - metrics.lineHeight) * 0.5f);
    y += line.height;
  }
  float textHeight = y, textWidth = 0;
  for (const TextLine& line : layout.lines) textWidth = std::max(textWidth, line.width);
  // Taken before truncation, so the size includes lines that are then dropped.
  layout.size = Vec2(textWidth, textHeight);

  int anchor = int(options.alignment);
  // Relies on the order of TextAnchor, three columns by three rows: MiddleRight is 5, so 5 % 3 = 2
  // gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle).
  float hAlign = float(anchor % 3) * 0.5f, vAlign = float(anchor / 3) * 0.5f;
  size_t kept = layout.lines.size();
  if (options.truncate) {
    kept = 0;
    while (kept < layout.lines.size() &&
           layout.lines[kept].top + layout.lines[kept].height <= options.height + 0.5f)
      ++kept;
    if (kept < layout.lines.size()) layout.overflow = true;
    layout.lines.resize(kept);
    textHeight = kept ? layout.lines.back().top + layout.lines.back().height : 0;
  }
  if (textWidth > options.width + 0.5f || textHeight > options.height + 0.5f) layout.overflow = true;
  // Negative when the text is taller than the box, so centred text sticks out evenly at both ends.
  float shiftY = std::round((options.height - textHeight) * vAlign);
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    TextLine& line = layout.lines[l];
    line.left = std::round((options.width - line.width) * hAlign);
    line.top += shiftY;
    line.baseline += shiftY;
    float x = line.left;
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.charLeft[i] = x;
      layout.charLine[i] = int(l);
      if (text[i].code == '\n') continue;
      // Characters without an atlas image place no glyph but still advance. Only the pen is
      // rounded; x keeps its fraction, so rounding errors do not add up along the line.
      if (measured[i].glyph.slot.page)
        layout.glyphs.push_back({measured[i].glyph, Vec2(std::round(x), line.baseline), text[i].style.color,
                                 text[i].style.colored, i});
      x += measured[i].advance;
    }
    if (line.end == count) {
      layout.charLeft[count] = x;
      layout.charLine[count] = int(l);
    }
  }
  return layout;
}

Vec3 TextLayout::Caret(size_t index) const {
  // An index past the end gives the caret after the last character. Needs a layout made by
  // LayOutText, which has at least one entry here.
  index = std::min(index, charLine.size() - 1);
  int l = charLine[index];
  if (l < 0) return Vec3(0);
  return Vec3(charLeft[index], lines[size_t(l)].top, lines[size_t(l)].height);
}

size_t TextLayout::IndexAt(const Vec2& point) const {
  if (lines.empty()) return 0;
  size_t l = 0;
  while (l + 1 < lines.size() && point.y >= lines[l].top + lines[l].height) ++l;
  const TextLine& line = lines[l];
  // The caret may stand before each character of the line, and after the last one on the last line.
  size_t last = l + 1 < lines.size() ? std::max(line.begin, line.end - 1) : line.end;
  size_t best = line.begin;
  float bestDistance = INFINITY;
  // On a line with another below it the search stops at end - 1, because end already belongs to
  // the next line. On a tie the earlier index wins.
  for (size_t i = line.begin; i <= last; ++i) {
    float distance = std::abs(point.x - charLeft[i]);
    if (distance < bestDistance) bestDistance = distance, best = i;
  }
  return best;
}

}  // namespace stagor::ui
