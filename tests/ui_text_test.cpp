// Text: UTF-8 that never fails, style tags, line breaking for Latin, Chinese and Japanese, best fit and
// missing glyphs.
#include <gmock/gmock.h>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/ui_fixture.h"

namespace stagor::testing {
namespace {

using ui::kReplacementCharacter;

// Follows text through its stages: bytes become code points, tags become a style for each
// character, styled characters are broken into lines, and a Text component picks its own size. The
// first stages take plain values and need no world; the last runs in the UI fixture. Bad input is
// no error: malformed bytes turn into replacement characters and unknown tags stay as text.
TEST(UiText, MalformedUtf8BecomesOneReplacementPerBadSequence) {
  const char32_t R = kReplacementCharacter;
  struct Case {
    std::string bytes;
    std::u32string decoded;
  };
  // Decoding resumes at the byte after a bad one: ED fails, then A0 and 80 each stand alone, which
  // makes three. A valid start cut short, E9 B9, counts once.
  for (const Case& c : std::vector<Case>{
           {"a\xe9\xb9\xbf", U"a鹿"},
           {"\x80z", {R, U'z'}},                // stray continuation byte
           {"\xc0\xaf", {R, R}},                // overlong slash
           {"\xed\xa0\x80", {R, R, R}},         // a surrogate
           {"\xf4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
           {"ok\xe9\xb9", {U'o', U'k', R}},     // cut off at the end
       }) {
    EXPECT_EQ(ui::DecodeUtf8(c.bytes), c.decoded) << c.bytes;
    EXPECT_EQ(ui::DecodeUtf8(ui::SanitizeUtf8(c.bytes)), c.decoded);
  }
}

TEST(UiText, TagsSetColourSizeAndBoldAndBadTagsStayAsWritten) {
  ui::TextStyle base;
  auto styled =
      ui::ParseRichText("<color=#FF0000>红</color><size=40>大</size><b>粗</b></i><size=x>", base, true);
  std::u32string codes;
  for (auto& c : styled) codes += c.code;
  EXPECT_EQ(codes, U"红大粗</i><size=x>");
  // Accepted tags leave no characters behind, so indices 0 to 2 are the Chinese characters and 3
  // is the bracket that opens the stray closing tag.
  EXPECT_TRUE(styled[0].style.colored);
  EXPECT_EQ(styled[0].style.color, Color(1, 0, 0, 1));
  EXPECT_EQ(styled[1].style.size, 40);
  EXPECT_FALSE(styled[1].style.colored);
  EXPECT_TRUE(styled[2].style.bold);
  EXPECT_FALSE(styled[3].style.bold);
  EXPECT_EQ(ui::ParseRichText("<b>x</b>", base, false).size(), 8u);  // plain text keeps its tags
}

// Lays out untagged text at 24 px in a box too high to matter and returns the characters of each
// line. Spaces and line breaks at a line's end are dropped, and each line's width is checked on
// the way.
std::vector<std::u32string> Lines(const std::string& text, float width) {
  auto styled = ui::ParseRichText(text, ui::TextStyle{Color(1), 24}, false);
  ui::TextLayout layout = ui::LayOutText(styled, ui::Font::Default(), {width, 1000});
  std::vector<std::u32string> lines;
  for (const ui::TextLine& line : layout.lines) {
    std::u32string chars;
    for (size_t i = line.begin; i < line.end; ++i) chars += styled[i].code;
    while (!chars.empty() && (chars.back() == U' ' || chars.back() == U'\n')) chars.pop_back();
    lines.push_back(chars);
    EXPECT_LE(line.width, width + 0.5f);
  }
  return lines;
}

TEST(UiText, WrapsLatinAtSpacesAndChineseAndJapaneseBetweenCharactersKeepingPunctuation) {
  // Whole words only: the lines joined by one space give the text back.
  auto latin = Lines("the quick brown fox jumps", 130);
  EXPECT_GT(latin.size(), 1u);
  std::u32string joined;
  for (const auto& line : latin) joined += (joined.empty() ? U"" : U" ") + line;
  EXPECT_EQ(joined, U"the quick brown fox jumps");

  // 24 px characters, 5 to a line: the comma and full stop never start a line.
  for (const std::string text : {"鹿角越长，城市越乱。大家快跑。", "今日の任務：街で大暴れしよう！"}) {
    auto lines = Lines(text, 24 * 5 + 2);
    ASSERT_GT(lines.size(), 2u) << text;
    for (const auto& line : lines) {
      EXPECT_LE(line.size(), 6u);
      // The Japanese text has its colon in sixth place, so a plain cut after five characters would
      // open the second line with it.
      EXPECT_EQ(std::u32string(U"，。！：").find(line.front()), std::u32string::npos) << text;
    }
  }
}

class UiTextFit : public UiTest {};

TEST_F(UiTextFit, BestFitShrinksUntilTheTextFitsAndMissingGlyphsDrawAReplacement) {
  SceneObject& box = World::CreateObject("Label", &canvasObject->GetTransform());
  auto* rect = box.AddComponent<ui::RectTransform>();
  rect->sizeDelta = Vec2(200, 60);
  auto* text = box.AddComponent<ui::Text>();
  text->bestFit = true;
  text->minSize = 8;
  text->maxSize = 40;
  text->text = "短";
  ui().UpdateLayout();
  EXPECT_EQ(text->ShownSize(), 40);
  text->text = "一段很长很长的中文文字，需要缩小才能放进这个小框里。";
  // No UpdateLayout comes between, so the component itself has to notice the new text.
  float shrunk = text->ShownSize();
  EXPECT_LT(shrunk, 40);
  EXPECT_GE(shrunk, 8);
  // Tells a size that fits from one that merely stopped at minSize.
  EXPECT_FALSE(text->Layout().overflow);

  ui::Font& font = ui::Font::Default();
  // The checks below mean something only for a character the font lacks.
  ASSERT_FALSE(font.HasGlyph(0x10FFFD));
  const ui::Glyph& missing = font.GetGlyph(0x10FFFD, 24);
  EXPECT_GT(missing.slot.width, 0);  // something visible is drawn
  // Without an advance the next character would be drawn on top of it.
  EXPECT_GT(missing.advance, 0);
}

}  // namespace
}  // namespace stagor::testing
