#pragma once
// Building blocks of the synthesiser: a repeatable random source, band-limited oscillators, noise colours and
// filters. Everything works on float samples at one sample rate.
#include <cstdint>
#include <string>

namespace stagor::sfx {

/// The same numbers on every machine for the same seed.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t Next();
  /// Uniform in [0, 1).
  float Unit() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
  /// Uniform in [-1, 1).
  float Signed() { return Unit() * 2 - 1; }

 private:
  uint64_t state_;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown };
/// Throws std::invalid_argument for an unknown name.
Wave ParseWave(const std::string& name);

/// One voice of a wave. Pitched waves take their frequency per sample; noise with a frequency steps to a new
/// random value that many times a second and glides between them, which darkens and roughens it.
class Oscillator {
 public:
  Oscillator(Wave wave, uint64_t seed, float duty = 0.5f) : wave_(wave), duty_(duty), random_(seed) {}
  /// The next sample for a frequency in Hz (0 for plain noise) and a phase offset in cycles (for FM).
  float Next(float hz, float phaseOffset, float sampleRate);

 private:
  float Noise();
  Wave wave_;
  float duty_;
  Random random_;
  double phase_ = 0;
  float pink_[7] = {};
  float brown_ = 0;
  float held_ = 0, target_ = 0;
};

enum class FilterType { Lowpass, Highpass, Bandpass, Peak, OnePoleLow, OnePoleHigh };
FilterType ParseFilterType(const std::string& name);

/// A biquad (or one-pole) whose cutoff may move while it runs.
class Filter {
 public:
  Filter(FilterType type, float q, float gainDb) : type_(type), q_(q), gainDb_(gainDb) {}
  /// Filters one sample at a cutoff in Hz.
  float Process(float x, float hz, float sampleRate);

 private:
  void Design(float hz, float sampleRate);
  FilterType type_;
  float q_, gainDb_;
  float designedHz_ = -1;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Soft clipping: `amount` 0 leaves the signal alone, larger values saturate harder at the same peak.
float Drive(float x, float amount);

}  // namespace stagor::sfx
