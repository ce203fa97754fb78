/*
 * Makes and shapes sound one sample at a time: Oscillator::Next draws its randomness from the
 * seeded Random and corrects the jumps of saw and square with PolyBlep, while Filter::Process and
 * Drive alter a sample passed to them. Oscillator and Filter carry state from call to call, so
 * each instance must serve a single signal, fed in order. The Parse functions match names exactly
 * and throw on others.
 */
#include "tools/bake_sounds/dsp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace stagor::sfx {

namespace {
constexpr double kTau = 6.283185307179586;

// Smooths the step of a saw or square across one sample so that high notes do not alias.
float PolyBlep(double t, double dt) {
  // Just after the wrap the result rises from -1 to 0, just before it from 0 to 1, so a saw meets
  // at 0 on both sides. A dt of 0 takes neither branch, which avoids dividing by it.
  if (t < dt) {
    t /= dt;
    return float(t + t - t * t - 1);
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return float(t * t + t + t + 1);
  }
  return 0;
}
}  // namespace

// Each call moves the state on, so one draw added or dropped shifts all later numbers of this
// instance.
uint32_t Random::Next() {
  // SplitMix64: tiny, fast and good enough for sound.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return uint32_t((z ^ (z >> 31)) >> 32);
}

Wave ParseWave(const std::string& name) {
  static const std::pair<const char*, Wave> kNames[] = {
      {"sine", Wave::Sine},   {"square", Wave::Square}, {"saw", Wave::Saw},     {"triangle", Wave::Triangle},
      {"noise", Wave::Noise}, {"pink", Wave::Pink},     {"brown", Wave::Brown},
  };
  for (const auto& [text, wave] : kNames)
    if (name == text) return wave;
  throw std::invalid_argument("unknown wave \"" + name + "\"");
}

float Oscillator::Noise() {
  float white = random_.Signed();
  switch (wave_) {
    case Wave::Pink: {
      // Paul Kellet's economical pink filter.
      float* b = pink_;
      b[0] = 0.99886f * b[0] + white * 0.0555179f;
      b[1] = 0.99332f * b[1] + white * 0.0750759f;
      b[2] = 0.96900f * b[2] + white * 0.1538520f;
      b[3] = 0.86650f * b[3] + white * 0.3104856f;
      b[4] = 0.55000f * b[4] + white * 0.5329522f;
      b[5] = -0.7616f * b[5] - white * 0.0168980f;
      // b[6] still holds the share of the previous white sample here, so it must be updated after
      // the sum.
      float pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + white * 0.5362f;
      b[6] = white * 0.115926f;
      return pink * 0.11f;
    }
    case Wave::Brown:
      // The factor 0.998 leaks the running sum, which keeps it from wandering without bound.
      brown_ = (brown_ + 0.02f * white) * 0.998f;
      return brown_ * 3.5f;
    default:
      return white;
  }
}

float Oscillator::Next(float hz, float phaseOffset, float sampleRate) {
  // Half a cycle per sample is the most a wave can carry; a negative frequency stands still.
  double dt = std::min(0.5, std::max(0.0, double(hz) / sampleRate));
  bool noise = wave_ == Wave::Noise || wave_ == Wave::Pink || wave_ == Wave::Brown;
  if (noise) {
    if (hz <= 0) return Noise();
    phase_ += dt;
    // Each wrap starts a new glide from the last target: 4410 Hz at a rate of 44100 gives a new
    // value about every ten samples.
    if (phase_ >= 1) {
      phase_ -= std::floor(phase_);
      held_ = target_;
      target_ = Noise();
    }
    return held_ + (target_ - held_) * float(phase_);
  }
  // The offset goes into a copy, so modulation never disturbs the running phase. The floor also
  // lifts negatives: -0.25 becomes 0.75.
  double t = phase_ + phaseOffset;
  t -= std::floor(t);
  float out = 0;
  switch (wave_) {
    case Wave::Sine:
      out = float(std::sin(kTau * t));
      break;
    case Wave::Saw:
      out = float(2 * t - 1) - PolyBlep(t, dt);
      break;
    case Wave::Square: {
      out = t < duty_ ? 1.0f : -1.0f;
      out += PolyBlep(t, dt);
      // The falling edge sits at duty_, so the phase is measured from there and wrapped: t 0.1
      // with duty 0.5 gives 0.6.
      double falling = t - duty_;
      out -= PolyBlep(falling - std::floor(falling), dt);
      break;
    }
    case Wave::Triangle:
      out = float(t < 0.5 ? 4 * t - 1 : 3 - 4 * t);
      break;
    default:
      break;
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return out;
}

FilterType ParseFilterType(const std::string& name) {
  static const std::pair<const char*, FilterType> kNames[] = {
      {"lowpass", FilterType::Lowpass},        {"highpass", FilterType::Highpass},
      {"bandpass", FilterType::Bandpass},      {"peak", FilterType::Peak},
      {"onepole-low", FilterType::OnePoleLow}, {"onepole-high", FilterType::OnePoleHigh},
  };
  for (const auto& [text, type] : kNames)
    if (name == text) return type;
  throw std::invalid_argument("unknown filter \"" + name + "\"");
}

void Filter::Design(float hz, float sampleRate) {
  // Keeps the requested value, not the clamped one, because Process compares against the request;
  // otherwise an out-of-range cutoff would be redesigned on every sample.
  designedHz_ = hz;
  float w = float(kTau) * std::clamp(hz, 10.0f, sampleRate * 0.45f) / sampleRate;
  if (type_ == FilterType::OnePoleLow || type_ == FilterType::OnePoleHigh) {
    float a = std::exp(-w);
    b0_ = 1 - a;
    a1_ = -a;
    b1_ = b2_ = a2_ = 0;
    return;
  }
  // The biquads of the audio-EQ cookbook.
  float cosw = std::cos(w), alpha = std::sin(w) / (2 * std::max(0.05f, q_));
  float a0 = 1 + alpha, b0 = 0, b1 = 0, b2 = 0, a1 = -2 * cosw, a2 = 1 - alpha;
  switch (type_) {
    case FilterType::Lowpass:
      b0 = b2 = (1 - cosw) / 2;
      b1 = 1 - cosw;
      break;
    case FilterType::Highpass:
      b0 = b2 = (1 + cosw) / 2;
      b1 = -(1 + cosw);
      break;
    case FilterType::Bandpass:  // 0 dB at the centre
      b0 = alpha;
      b2 = -alpha;
      break;
    default: {  // peak
      // Divided by 40, not 20, because the factor acts in both numerator and denominator and so
      // counts twice at the centre: 6 dB gives about 1.41, squared about 2.
      float gain = std::pow(10.0f, gainDb_ / 40);
      b0 = 1 + alpha * gain;
      b1 = -2 * cosw;
      b2 = 1 - alpha * gain;
      a0 = 1 + alpha / gain;
      a2 = 1 - alpha / gain;
      break;
    }
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

// designedHz_ starts at -1, making the threshold negative, so the first call designs the filter.
// The sample history survives a redesign.
float Filter::Process(float x, float hz, float sampleRate) {
  // Redesigning only on a noticeable change keeps sweeps smooth and cheap.
  if (std::abs(hz - designedHz_) > designedHz_ * 0.002f) Design(hz, sampleRate);
  if (type_ == FilterType::OnePoleLow || type_ == FilterType::OnePoleHigh) {
    y1_ = b0_ * x - a1_ * y1_;
    return type_ == FilterType::OnePoleLow ? y1_ : x - y1_;
  }
  float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

float Drive(float x, float amount) {
  if (amount <= 0) return x;
  // Dividing by tanh(k) maps 1 back to 1: amount 3 lifts 0.1 to about 0.38.
  float k = 1 + amount;
  return std::tanh(k * x) / std::tanh(k);
}

}  // namespace stagor::sfx
