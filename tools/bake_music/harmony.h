#pragma once
// Pitch names, chord names and keys of the score format.
#include <string>
#include <vector>

namespace stagor::music {

/// "c4" is 60, "f#3" 54, "bb2" 46. Returns false when `text` is not a note name.
bool ParseNote(const std::string& text, int& key);

struct Chord {
  int root = 0;            // pitch class, 0 = C
  std::vector<int> tones;  // semitones above the root: root, third, fifth, then any seventh or ninth
};
/// "C", "F#m", "Bbmaj7", "Gsus4", "E5"... Throws std::invalid_argument for an unknown one.
Chord ParseChord(const std::string& name);

/// The semitones (-5..6) that move music written in C major (A minor for a minor key such as "F#m")
/// into `key`. Throws std::invalid_argument for an unknown key.
int KeyOffset(const std::string& key);

/// The MIDI key of a chord tone in a register: `degree` 1, 3, 5, 7 are the chord's own tones; 2, 4, 6, 8, 9
/// are steps above its root. The root lies within a fourth below to a fifth above C of `octave`.
int ChordTone(const Chord& chord, int degree, int octave);

}  // namespace stagor::music
