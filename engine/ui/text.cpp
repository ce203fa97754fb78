/*
 * Lays out text for the object's rectangle and draws it as quads textured from the glyph atlas.
 * Draw calls Layout, which settles the font size through FitSize and then gets the glyphs from
 * LayoutFor. Both helpers keep their last result with the inputs it was made from, so public
 * fields can be set freely and the next call notices the difference. PreferredSize stands apart
 * and leaves these caches alone.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <map>

#include "engine/core/scene_object.h"
#include "engine/ui/mesh_builder.h"

namespace stagor::ui {

void Text::Describe(Type<Text>& type) {
  type.Extends<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("bold", &Text::bold)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("richText", &Text::richText)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Method("SetText", &Text::SetText);
}

// The returned reference is to the single cached layout, which the next call with other inputs
// overwrites.
const TextLayout& Text::LayoutFor(float size, float width, float height, float scale, bool wrap,
                                  bool truncate) {
  // Placed glyphs hold atlas slots, so a new atlas generation must miss the cache. The generation
  // is read before laying out; if that work changes it, the next call lays out again.
  Key key{text,           size, lineSpacing, width, height,   scale,
          int(alignment), bold, richText,    wrap,  truncate, GlyphAtlas::Shared().Generation()};
  if (key == key_) return layout_;
  TextStyle style;
  style.size = size;
  style.bold = bold;
  auto styled = ParseRichText(text, style, richText);
  LayoutOptions options{width, height, scale, alignment, wrap, truncate, lineSpacing};
  layout_ = LayOutText(styled, Font::Default(), options);
  key_ = std::move(key);
  return layout_;
}

float Text::FitSize(float width, float height, float scale) {
  if (!bestFit) return fontSize;
  // The trial size is not an input of the search, so minSize takes its place in the key; maxSize
  // has no slot there and is compared through fitMax_.
  Key key{text,           minSize,
          lineSpacing,    width,
          height,         scale,
          int(alignment), bold,
          richText,       horizontalOverflow == HorizontalWrap::Wrap,
          false,          GlyphAtlas::Shared().Generation()};
  if (key == fitKey_ && maxSize == fitMax_) return fitSize_;
  // The largest whole size that fits, found by halving the range.
  int low = int(std::ceil(std::max(1.0f, minSize))), high = int(std::floor(std::max(minSize, maxSize)));
  bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
  // From 10..40 the first trial is 25: overflow leaves 10..24, a fit leaves 25..40. The middle
  // rounds up, because with 10..11 left a middle of 10 that fits would repeat forever. The lowest
  // size is accepted without a trial, so text may still overflow at it.
  while (low < high) {
    int middle = (low + high + 1) / 2;
    if (LayoutFor(float(middle), width, height, scale, wrap, false).overflow)
      high = middle - 1;
    else
      low = middle;
  }
  fitKey_ = std::move(key);
  fitMax_ = maxSize;
  return fitSize_ = float(low);
}

const TextLayout& Text::Layout() {
  const RectTransform* rect = GetComponent<RectTransform>();
  Rect screen = rect ? rect->ScreenRect() : Rect{};
  float scale = rect && rect->PixelScale() > 0 ? rect->PixelScale() : 1.0f;
  // Must come before the LayoutFor below, since the trials of the search overwrite layout_.
  shownSize_ = FitSize(screen.width, screen.height, scale);
  return LayoutFor(shownSize_, screen.width, screen.height, scale, horizontalOverflow == HorizontalWrap::Wrap,
                   verticalOverflow == VerticalWrap::Truncate);
}

float Text::ShownSize() {
  Layout();
  return shownSize_;
}

Vec2 Text::PreferredSize(float width) {
  const RectTransform* rect = GetComponent<RectTransform>();
  float scale = rect && rect->PixelScale() > 0 ? rect->PixelScale() : 1.0f;
  bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
  // Best fit depends on a box, and there is none here, so the largest size is measured.
  float size = bestFit ? maxSize : fontSize;
  // Measured apart from the drawn layout, whose box differs.
  TextLayout measured =
      LayOutText(ParseRichText(text, {Color(1), size, bold}, richText), Font::Default(),
                 {wrap ? width * scale : INFINITY, INFINITY, scale, alignment, wrap, false, lineSpacing});
  // Only the size is usable: aligning in a box of infinite height gives no finite vertical
  // positions. At scale 2, a wrapping width of 100 is measured as 200 pixels, and a result of 180
  // by 60 comes back as 90 by 30.
  return measured.size / scale;
}

void Text::Draw(const DrawContext& context) {
  Color base = DrawColor();
  base.a *= context.alpha;
  if (base.a <= 0 || text.empty()) return;
  const TextLayout& layout = Layout();
  Rect screen = context.rect->ScreenRect();
  // Glyph pens are whole pixels already; rounding the origin too keeps atlas pixels lined up with
  // screen pixels.
  Vec2 origin(std::round(screen.x), std::round(screen.y));
  Color tint = Tint();
  // One mesh per atlas page, in the order the pages first appear.
  std::vector<std::pair<const Texture*, MeshBuilder>> meshes;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const AtlasSlot& slot = placed.glyph.slot;
    auto it =
        std::find_if(meshes.begin(), meshes.end(), [&](auto& entry) { return entry.first == slot.page; });
    if (it == meshes.end()) it = meshes.insert(meshes.end(), {slot.page, MeshBuilder()});
    Color color = base;
    // A tagged colour replaces the text's own but still takes the tint and the fade: tag alpha 0.5
    // under base alpha 0.5 draws at 0.25.
    if (placed.colored) color = Color(Vec3(placed.color * tint), placed.color.a * base.a);
    float page = float(GlyphAtlas::kPageSize);
    // y runs down, so the glyph's top is subtracted from the baseline: origin 100, pen 20 and top
    // 15 start the quad at 105.
    Rect quad{origin.x + placed.pen.x + float(placed.glyph.left),
              origin.y + placed.pen.y - float(placed.glyph.top), float(slot.width), float(slot.height)};
    it->second.Quad(
        quad,
        {float(slot.x) / page, float(slot.y) / page, float(slot.width) / page, float(slot.height) / page},
        color);
  }
  for (auto& [page, mesh] : meshes) context.out->Add(mesh.vertices, mesh.indices, page, context.clip);
}

}  // namespace stagor::ui
