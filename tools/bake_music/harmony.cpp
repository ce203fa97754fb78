/*
 * Turns note, chord and key names into semitone numbers. The three parsers share ReadPitchClass,
 * which moves the caller's position past the letter and accidental and leaves the rest for the
 * caller to judge. Notes start with a small letter, chords and keys with a capital. ParseNote
 * answers a bad name with false, while ParseChord and KeyOffset throw. ChordTone places a parsed
 * chord in a register.
 */
#include "tools/bake_music/harmony.h"

#include <cctype>
#include <stdexcept>
#include <utility>

namespace stagor::music {

namespace {
int PitchClass(char letter) {
  static const int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  return kClasses[letter - 'a'];
}

// Reads a letter and an optional sharp or flat from `text` at `at`; returns the pitch class or -1.
int ReadPitchClass(const std::string& text, size_t& at) {
  if (at >= text.size()) return -1;
  char letter = char(std::tolower(text[at]));
  if (letter < 'a' || letter > 'g') return -1;
  int pc = PitchClass(letter);
  ++at;
  if (at < text.size() && text[at] == '#') {
    ++pc;
    ++at;
  } else if (at < text.size() && text[at] == 'b') {  // no chord quality starts with b, so it is a flat
    --pc;
    ++at;
  }
  // Wraps C flat from -1 to 11 and B sharp from 12 to 0.
  return (pc + 12) % 12;
}
}  // namespace

bool ParseNote(const std::string& text, int& key) {
  size_t at = 0;
  if (text.empty() || !std::islower(text[0])) return false;
  int pc = ReadPitchClass(text, at);
  if (pc < 0 || at >= text.size()) return false;
  // Undo the wrap of a flattened C (cb4 is B3) and a sharpened B (b#3 is C4).
  int base = PitchClass(text[0]);
  // For cb4 this is 11 - 0, corrected to -1, so the key is 60 - 1 = 59.
  int shift = pc - base;
  if (shift > 6) shift -= 12;
  if (shift < -6) shift += 12;
  bool negative = text[at] == '-';
  if (negative) ++at;
  // Exactly one octave digit may follow, so "c10" is refused while "c-1" is key 0.
  if (at + 1 != text.size() || !std::isdigit(text[at])) return false;
  int octave = (text[at] - '0') * (negative ? -1 : 1);
  key = 12 * (octave + 1) + base + shift;
  return key >= 0 && key <= 127;
}

Chord ParseChord(const std::string& name) {
  static const std::pair<const char*, std::vector<int>> kQualities[] = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},        {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"5", {0, 7, 12}},       {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},
      {"9", {0, 4, 7, 10, 14}}, {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}},
  };
  size_t at = 0;
  if (name.empty() || !std::isupper(name[0])) throw std::invalid_argument("unknown chord \"" + name + "\"");
  // A capital beyond G returns -1 without moving `at`; the whole name then becomes the quality,
  // matches nothing and throws.
  int root = ReadPitchClass(name, at);
  std::string quality = name.substr(at);
  for (const auto& [text, tones] : kQualities)
    if (quality == text) return {root, tones};
  throw std::invalid_argument("unknown chord \"" + name + "\"");
}

int KeyOffset(const std::string& key) {
  size_t at = 0;
  int pc = key.empty() || !std::isupper(key[0]) ? -1 : ReadPitchClass(key, at);
  std::string rest = pc < 0 ? "?" : key.substr(at);
  if (rest != "" && rest != "m") throw std::invalid_argument("unknown key \"" + key + "\"");
  // Minor keys are measured from A (9): "F#m" gives 6 - 9 = -3, wrapped to 9 and returned as -3.
  int offset = (pc - (rest == "m" ? 9 : 0) + 12) % 12;
  return offset > 6 ? offset - 12 : offset;
}

int ChordTone(const Chord& chord, int degree, int octave) {
  int root = 12 * (octave + 1) + chord.root;
  // G sharp and above drop an octave: in octave 4, G is 67 but A is 57.
  if (chord.root > 7) root -= 12;
  auto tone = [&](size_t index, int fallback) {
    return index < chord.tones.size() ? chord.tones[index] : fallback;
  };
  switch (degree) {
    case 1:
      return root;
    case 3:
      return root + tone(1, 4);
    case 5:
      return root + tone(2, 7);
    case 7:
      // Without a fourth tone, a minor third brings a minor seventh (10), anything else a major
      // one (11).
      return root + tone(3, chord.tones.size() > 1 && chord.tones[1] == 3 ? 10 : 11);
    case 2:
      return root + 2;
    case 4:
      return root + 5;
    case 6:
      return root + 9;
    case 8:
      return root + 12;
    case 9:
      return root + 14;
    default:
      throw std::invalid_argument("no chord degree " + std::to_string(degree));
  }
}

}  // namespace stagor::music
