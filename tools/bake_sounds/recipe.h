#pragma once
// A sound effect recipe (content/sounds/*.sfx): JSON with comments. Times are seconds, levels decibels,
// frequencies Hz. A "curve" is a number or a list of [time, value] points (frequencies glide on a log scale,
// everything else in a straight line; held before the first and after the last point).
//
//   length, rate (44100), seed (1), peak (-1 dB: the loudest sample), loop (false) with loopFade (0.05 s),
//   drive, filters and echo {time, feedback, mix} on the sum, and layers, each:
//     wave       sine | square | saw | triangle | noise | pink | brown
//     freq       curve; for noise, how often a new random value is taken (0: every sample)
//     start, length (to the end), gain, duty (square), drive
//     env        {attack, hold, decay, sustain, release}: decay falls 60 dB in that time toward sustain
//     (0..1);
//                the last `release` seconds fade to silence. Or amp: a curve of linear levels.
//     vibrato    {rate, depth (semitones), shape}; tremolo {rate, depth (0..1), shape}
//     fm         {ratio, index}: phase modulation by a sine at ratio times the frequency; index is a curve
//     filters    [{type (lowpass | highpass | bandpass | peak | onepole-low | onepole-high), freq, q, gain}]
//     repeat     {count, every, jitter, pitchJitter (fraction), gainJitter, decay (dB per repeat)}
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake_sounds/dsp.h"

namespace stagor::sfx {

class Curve {
 public:
  Curve(float value = 0) : points_{{0, value}} {}
  Curve(std::vector<std::pair<float, float>> points, bool logarithmic);
  float At(float t) const;

 private:
  std::vector<std::pair<float, float>> points_;
  bool logarithmic_ = false;
};

struct Envelope {
  float attack = 0.002f, hold = 0, decay = 0, sustain = 1, release = 0.01f;
};

struct Lfo {
  float rate = 0, depth = 0;
  Wave shape = Wave::Sine;
};

struct FilterSpec {
  FilterType type = FilterType::Lowpass;
  Curve freq{1000};
  float q = 0.7071f;
  float gain = 0;
};

struct Repeat {
  int count = 1;
  float every = 0.1f, jitter = 0, pitchJitter = 0, gainJitter = 0, decay = 0;
};

struct Layer {
  Wave wave = Wave::Sine;
  Curve freq{440};
  float start = 0;
  float length = -1;  // to the end of the sound
  float gain = 0;
  float duty = 0.5f;
  float drive = 0;
  Envelope env;
  std::optional<Curve> amp;
  Lfo vibrato, tremolo;
  float fmRatio = 0;
  Curve fmIndex{0};
  std::vector<FilterSpec> filters;
  Repeat repeat;
};

struct Echo {
  float time = 0, feedback = 0, mix = 0;
};

struct Recipe {
  float length = 0;
  int rate = 44100;
  uint64_t seed = 1;
  float peak = -1;
  bool loop = false;
  float loopFade = 0.05f;
  float drive = 0;
  std::vector<FilterSpec> filters;
  Echo echo;
  std::vector<Layer> layers;
};

/// Reads a recipe from its text. Throws std::runtime_error naming the place of a mistake.
Recipe ParseRecipe(const std::string& text);

}  // namespace stagor::sfx
