/*
 * Converts between UTF-8 bytes and code points, one at a time, with whole-string versions that
 * loop over the single steps. Sanitizing is a decode followed by an encode, so whatever the
 * decoder replaced comes out as a valid replacement character.
 */
#include "engine/ui/utf8.h"

namespace stagor::ui {

char32_t DecodeUtf8(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return uint8_t(text[i]); };
  // Reads without a bounds check, so `at` must be less than the text's size.
  uint8_t lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length;
  char32_t code;
  uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    ++at;
    return kReplacementCharacter;
  }
  size_t i = at + 1;
  for (int n = 1; n < length; ++n, ++i) {
    uint8_t lo = n == 1 ? low : 0x80, hi = n == 1 ? high : 0xBF;
    // The offending byte is not consumed, so it is decoded on its own next: E2 82 41 gives one
    // replacement character and then 'A'.
    if (i >= text.size() || byte(i) < lo || byte(i) > hi) {
      at = i;  // the valid prefix counts as one malformed sequence
      return kReplacementCharacter;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code = (code << 6) | (byte(i) & 0x3F);
  }
  at = i;
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so this is always enough room.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) out.push_back(DecodeUtf8(text, at));
  return out;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) AppendUtf8(out, code);
  return out;
}

std::string SanitizeUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

}  // namespace stagor::ui
