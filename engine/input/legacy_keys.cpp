/*
 * Translates legacy key codes to the engine's key and mouse names and back, and answers whether
 * the key or button of a code is down, held or up. Everything rests on one table of code and name
 * pairs, built on first use, sorted by code and not changed afterwards. State queries first turn
 * the code into a name, then ask Input's mouse functions when the name carries the mouse prefix
 * and its key functions otherwise.
 */
#include "engine/input/legacy_keys.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"

namespace stagor {

namespace {

// Has to match the start of the mouse names in the table, since Ask tells buttons from keys by it
// alone.
constexpr const char* kMousePrefix = "mouse ";

// Codes without a pattern are written out, while digits, letters and function keys are added by
// the loops below. No code and no name may appear twice: Name and Code each return a single match.
std::vector<std::pair<int, std::string>> MakeTable() {
  std::vector<std::pair<int, std::string>> table = {{8, "Backspace"},
                                                    {9, "Tab"},
                                                    {12, "Clear"},
                                                    {13, "Return"},
                                                    {19, "Pause"},
                                                    {27, "Escape"},
                                                    {32, "Space"},
                                                    {33, "!"},
                                                    {34, "\""},
                                                    {35, "#"},
                                                    {36, "$"},
                                                    {37, "%"},
                                                    {38, "&"},
                                                    {39, "'"},
                                                    {40, "("},
                                                    {41, ")"},
                                                    {42, "*"},
                                                    {43, "+"},
                                                    {44, ","},
                                                    {45, "-"},
                                                    {46, "."},
                                                    {47, "/"},
                                                    {58, ":"},
                                                    {59, ";"},
                                                    {60, "<"},
                                                    {61, "="},
                                                    {62, ">"},
                                                    {63, "?"},
                                                    {64, "@"},
                                                    {91, "["},
                                                    {92, "\\"},
                                                    {93, "]"},
                                                    {94, "^"},
                                                    {95, "_"},
                                                    {96, "`"},
                                                    {127, "Delete"},
                                                    {266, "Keypad ."},
                                                    {267, "Keypad /"},
                                                    {268, "Keypad *"},
                                                    {269, "Keypad -"},
                                                    {270, "Keypad +"},
                                                    {271, "Keypad Enter"},
                                                    {272, "Keypad ="},
                                                    {273, "Up"},
                                                    {274, "Down"},
                                                    {275, "Right"},
                                                    {276, "Left"},
                                                    {277, "Insert"},
                                                    {278, "Home"},
                                                    {279, "End"},
                                                    {280, "PageUp"},
                                                    {281, "PageDown"},
                                                    {300, "Numlock"},
                                                    {301, "CapsLock"},
                                                    {302, "ScrollLock"},
                                                    {303, "Right Shift"},
                                                    {304, "Left Shift"},
                                                    {305, "Right Ctrl"},
                                                    {306, "Left Ctrl"},
                                                    {307, "Right Alt"},
                                                    {308, "Left Alt"},
                                                    {309, "Right GUI"},
                                                    {310, "Left GUI"},
                                                    {315, "Help"},
                                                    {316, "PrintScreen"},
                                                    {317, "SysReq"},
                                                    {319, "Menu"},
                                                    {323, "mouse left"},
                                                    {324, "mouse right"},
                                                    {325, "mouse middle"}};
  // Each digit has two codes, one for the main row and one for the keypad: 7 gives 55 "7" and 263
  // "Keypad 7".
  for (int digit = 0; digit <= 9; ++digit) {
    table.emplace_back(48 + digit, std::string(1, char('0' + digit)));
    table.emplace_back(256 + digit, "Keypad " + std::to_string(digit));
  }
  // The codes are those of the small letters but the names are capitals: 'C' gives 97 + 2 = 99,
  // named "C".
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    table.emplace_back(97 + (letter - 'A'), std::string(1, letter));
  // The function keys follow straight on PageDown's 281, so F1 is 282 and F15 is 296.
  for (int f = 1; f <= 15; ++f) table.emplace_back(281 + f, "F" + std::to_string(f));
  // The loops append out of order. Name's binary search needs rising codes, and All promises them
  // to its callers.
  std::sort(table.begin(), table.end());
  return table;
}

// A static local is built at the first call, so the table is ready even for a caller that runs
// during static initialization.
const std::vector<std::pair<int, std::string>>& Table() {
  static const std::vector<std::pair<int, std::string>> table = MakeTable();
  return table;
}

// The numbers are the engine's mouse buttons: 0 left, 1 right, 2 middle. The table holds no other
// name with the mouse prefix, so Ask never passes on the -1.
int MouseIndex(const std::string& name) {
  if (name == "mouse left") return 0;
  if (name == "mouse right") return 1;
  return name == "mouse middle" ? 2 : -1;
}

// Sends one question to the right kind of query: code 32 becomes key("Space"), code 324 becomes
// mouse(1). A code outside the table answers false without asking either.
template <class Key, class Mouse>
bool Ask(int code, Key key, Mouse mouse) {
  const std::string name = LegacyKeys::Name(code);
  if (name.empty()) return false;
  // With position 0, rfind can match only at the very start of the name.
  if (name.rfind(kMousePrefix, 0) == 0) return mouse(MouseIndex(name));
  return key(name);
}

}  // namespace

// The codes are copied out of the sorted table once, so they rise as well, and the returned
// reference stays valid for later calls.
const std::vector<int>& LegacyKeys::All() {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    for (const auto& [code, name] : Table()) all.push_back(code);
    return all;
  }();
  return codes;
}

// An empty text sorts before every name, so the search lands on the first entry whose code is not
// below the one asked for. Code 65 lands on 91 "[", which differs, so the result is empty; code
// 303 lands on its own entry.
std::string LegacyKeys::Name(int code) {
  const auto& table = Table();
  auto at = std::lower_bound(table.begin(), table.end(), std::make_pair(code, std::string()));
  return at != table.end() && at->first == code ? at->second : std::string();
}

// Walks the whole table, since it is sorted by code and not by name. The match is exact, capitals
// included: "A" gives 97 and "a" gives -1.
int LegacyKeys::Code(const std::string& name) {
  for (const auto& [code, entry] : Table())
    if (entry == name) return code;
  return -1;
}

// Down, Held and Up differ only in the pair of Input queries they hand to Ask, so keys and mouse
// buttons are treated alike and an unknown code is false in all three.
bool LegacyKeys::Down(int code) { return Ask(code, Input::GetKeyDown, Input::GetMouseButtonDown); }
bool LegacyKeys::Held(int code) { return Ask(code, Input::GetKey, Input::GetMouseButton); }
bool LegacyKeys::Up(int code) { return Ask(code, Input::GetKeyUp, Input::GetMouseButtonUp); }

}  // namespace stagor
