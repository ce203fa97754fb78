#pragma once
// A score (content/music/*.score): JSON with comments, written in C major or A minor and moved to its key.
//
//   tempo (beats a minute), meter (beats a bar, 4), key ("C", "Eb", "F#m"...), swing (0..1: off-beats late
//   by up to a triplet), loop (true), gain (dB), tail (seconds left to ring out),
//   tracks      {name: {program (General MIDI, 0-based), volume, pan (-64..63), reverb, chorus (0..127),
//                velocity (90), octave (4; where chord tones sit), step (8: the note value of one token),
//                legato (0.9)}; a drum track has "drums": true and may pick a "kit"}
//   patterns    {name: "tokens"} for pitched tracks, one token a step. A token is a note (c4, f#3, bb2), a
//               chord tone of the section's chord (1 3 5 7 its own tones, 2 4 6 8 9 steps above the root;
//               ' raises and , lowers an octave), * (the whole chord), several joined with +, then ! for
//               an accent or ? for a soft note. "-" holds the last note a step more, "." is a rest and "|"
//               checks that a bar ends there.
//               Drum patterns are {"step": 16, "kick": "x...x...", "snare": "....X..."}: x a hit, X an
//               accent, o a ghost note, . nothing, | a bar check.
//   sections    {name: {bars, chords ("Am F C G": spread evenly), transpose, and per track a list of
//               patterns ("verse*2 turn"), repeated to fill the section}}
//   form        the sections in order; a looping score loops the whole form.
#include <string>
#include <vector>

namespace stagor::music {

struct ChannelSetup {
  int channel = 0;
  int program = 0;
  int bank = 0;  // 128 for drums
  int volume = 100, pan = 64, reverb = 40, chorus = 0;
};

struct Note {
  double start;     // seconds
  double duration;  // seconds
  int channel;
  int key;
  int velocity;
};

struct Song {
  double length = 0;  // seconds of the form; the loop point
  double tail = 3;    // seconds rendered after the end for the last notes to ring
  bool loop = true;
  float gain = 0;  // dB
  std::vector<ChannelSetup> channels;
  std::vector<Note> notes;  // sorted by start
};

/// Reads and expands a score. Throws std::runtime_error naming the section, track or pattern at fault.
Song ParseScore(const std::string& text);

}  // namespace stagor::music
