#pragma once
// Text in the object's rectangle, drawn sharp: glyphs are rasterised at the size they cover on the
// screen. Sizes are canvas units. Rich text takes <color=#RRGGBB>, <size=N> and <b> tags.
#include <string>

#include "engine/core/enum_table.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace stagor::ui {

enum class HorizontalWrap { Wrap, Overflow };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<HorizontalWrap> kHorizontalWrapNames[] = {{HorizontalWrap::Wrap, "Wrap"},
                                                                   {HorizontalWrap::Overflow, "Overflow"}};
static_assert(EnumRowsDense(kHorizontalWrapNames));
enum class VerticalWrap { Truncate, Overflow };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<VerticalWrap> kVerticalWrapNames[] = {{VerticalWrap::Truncate, "Truncate"},
                                                               {VerticalWrap::Overflow, "Overflow"}};
static_assert(EnumRowsDense(kVerticalWrapNames));

class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  std::string text;
  float fontSize = 28;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Overflow;
  bool richText = true;
  float lineSpacing = 1;
  /// Shrinks the size (between minSize and maxSize) until the text fits its rectangle.
  bool bestFit = false;
  float minSize = 10, maxSize = 40;

  void SetText(const std::string& value) { text = value; }
  /// The size the text wants, canvas units, when lines may be at most `width` wide (wrapping text).
  Vec2 PreferredSize(float width);
  /// This frame's layout, in pixels of the screen rectangle (for carets and tests).
  const TextLayout& Layout();
  /// The font size used after best fit.
  float ShownSize();

  void Draw(const DrawContext& context) override;

 private:
  struct Key {
    std::string text;
    float size, lineSpacing, width, height, scale;
    int alignment;
    bool bold, rich, wrap, truncate;
    uint64_t generation;
    bool operator==(const Key&) const = default;
  };
  const TextLayout& LayoutFor(float size, float width, float height, float scale, bool wrap, bool truncate);
  float FitSize(float width, float height, float scale);

  Key key_{};
  TextLayout layout_;
  float shownSize_ = 0;
  Key fitKey_{};  // what the best fit was found for
  float fitSize_ = 0, fitMax_ = 0;
};

}  // namespace stagor::ui
