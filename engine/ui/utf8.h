#pragma once
// UTF-8 decoding that never fails: every malformed sequence (stray continuation bytes, overlong forms,
// surrogates, values past U+10FFFF, a cut-off end) becomes one U+FFFD.
#include <string>
#include <string_view>
#include <vector>

namespace stagor::ui {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes one code point at `at` and moves `at` past it (by at least one byte).
char32_t DecodeUtf8(std::string_view text, size_t& at);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string EncodeUtf8(std::u32string_view text);
/// The text with malformed sequences replaced, as valid UTF-8.
std::string SanitizeUtf8(std::string_view text);

}  // namespace stagor::ui
