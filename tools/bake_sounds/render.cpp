/*
 * Mixes a recipe's layers into one mono buffer, then shapes, folds and scales that buffer. Render
 * works out start, pitch, gain and length for each repeat of a layer, and RenderLayer adds that
 * sounding into the shared mix. The recipe's own filters, drive and echo then run over the whole
 * mix, including a loop's overhang, because filters and echo carry state from sample to sample.
 * Scaling to the peak comes last, since the earlier steps can change the level.
 */
#include "tools/bake_sounds/render.h"

#include <algorithm>
#include <cmath>

namespace stagor::sfx {

namespace {

constexpr float kSixtyDb = 6.9078f;  // ln(1000): e^-x falls 60 dB at x = this

// Amplitude ratio, so 20 dB is a factor of ten: -20 gives 0.1 and 0 gives 1.
float DbToGain(float db) { return std::pow(10.0f, db / 20); }

// Stays in -1..1. The triangle starts at its low point: cycle 0 gives -1, 0.25 gives 0, 0.5 gives
// 1.
float LfoValue(const Lfo& lfo, float t) {
  double cycle = lfo.rate * double(t);
  cycle -= std::floor(cycle);
  switch (lfo.shape) {
    case Wave::Triangle:
      return float(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Wave::Square:
      return cycle < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      return float(2 * cycle - 1);
    default:
      return float(std::sin(6.283185307179586 * cycle));
  }
}

float EnvelopeAt(const Envelope& env, float t, float length) {
  float level;
  // With no attack this is false from t = 0 on, so the division by zero is never reached.
  if (t < env.attack)
    level = t / env.attack;
  else if (t < env.attack + env.hold || env.decay <= 0)
    level = 1;
  else
    level = env.sustain + (1 - env.sustain) * std::exp(-(t - env.attack - env.hold) * kSixtyDb / env.decay);
  float untilEnd = length - t;
  // The release lies inside the length, not after it: with length 1 and release 0.2, t = 0.9
  // halves the level.
  if (env.release > 0 && untilEnd < env.release) level *= std::max(0.0f, untilEnd / env.release);
  return level;
}

// One sounding of a layer, added into `out` from sample `offset` on.
void RenderLayer(const Layer& layer, float pitch, float gain, int64_t offset, float length, uint64_t seed,
                 int rate, std::vector<float>& out) {
  Oscillator oscillator(layer.wave, seed, layer.duty);
  std::vector<Filter> filters;
  for (const FilterSpec& spec : layer.filters) filters.emplace_back(spec.type, spec.q, spec.gain);
  double modulatorPhase = 0;
  int64_t count = int64_t(length * rate);
  for (int64_t i = 0; i < count; ++i) {
    int64_t at = offset + i;
    // A sounding that starts before the buffer loses its head, but i still advances, so the
    // envelope is already under way at sample 0.
    if (at < 0) continue;
    if (at >= int64_t(out.size())) break;
    float t = float(i) / rate;
    float hz = layer.freq.At(t) * pitch;
    // Depth is in semitones: a depth of 12 doubles the pitch at the top of the swing.
    if (layer.vibrato.depth != 0) hz *= std::exp2(layer.vibrato.depth * LfoValue(layer.vibrato, t) / 12);
    float phaseOffset = 0;
    if (layer.fmRatio > 0) {
      phaseOffset = layer.fmIndex.At(t) * float(std::sin(6.283185307179586 * modulatorPhase)) / 6.2831853f;
      // Phase is summed step by step, so a gliding pitch bends the modulator without a jump.
      modulatorPhase += double(hz) * layer.fmRatio / rate;
      modulatorPhase -= std::floor(modulatorPhase);
    }
    float x = oscillator.Next(hz, phaseOffset, float(rate));
    for (size_t f = 0; f < filters.size(); ++f)
      x = filters[f].Process(x, layer.filters[f].freq.At(t) * pitch, float(rate));
    x = Drive(x, layer.drive);
    // An amp curve replaces the envelope entirely, release included.
    float level = layer.amp ? layer.amp->At(t) : EnvelopeAt(layer.env, t, length);
    if (layer.tremolo.depth != 0)
      level *= 1 - layer.tremolo.depth * (0.5f + 0.5f * LfoValue(layer.tremolo, t));
    // Adds rather than assigns, because soundings overlap in the mix.
    out[at] += x * level * gain;
  }
}

void ApplyEcho(const Echo& echo, int rate, std::vector<float>& out) {
  size_t delay = size_t(echo.time * rate);
  if (delay == 0 || echo.mix <= 0) return;
  std::vector<float> line(delay, 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    // The slot is read before it is overwritten, so it still holds the value from `delay` samples
    // ago.
    float delayed = line[i % delay];
    line[i % delay] = out[i] + delayed * echo.feedback;
    out[i] += delayed * echo.mix;
  }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
  const int rate = recipe.rate;
  size_t frames = size_t(std::lround(double(recipe.length) * rate));
  // A loop renders on past its end; the overhang is folded back over its start below.
  size_t fade = recipe.loop ? size_t(recipe.loopFade * rate) : 0;
  std::vector<float> mix(frames + fade, 0.0f);
  float total = float(mix.size()) / rate;

  Random jitter(recipe.seed);
  for (size_t index = 0; index < recipe.layers.size(); ++index) {
    const Layer& layer = recipe.layers[index];
    for (int r = 0; r < layer.repeat.count; ++r) {
      // Start, pitch and gain draw from one generator in this order, so an added draw or repeat
      // shifts the jitter of all later soundings.
      float start = layer.start + r * layer.repeat.every + layer.repeat.jitter * jitter.Unit();
      float pitch = 1 + layer.repeat.pitchJitter * jitter.Signed();
      float gain = DbToGain(layer.gain - r * layer.repeat.decay + layer.repeat.gainJitter * jitter.Signed());
      float length = layer.length > 0 ? layer.length : total - start;
      uint64_t seed = recipe.seed * 7919 + index * 104729 + uint64_t(r);
      RenderLayer(layer, pitch, gain, int64_t(start * rate), length, seed, rate, mix);
    }
  }

  std::vector<Filter> filters;
  for (const FilterSpec& spec : recipe.filters) filters.emplace_back(spec.type, spec.q, spec.gain);
  for (size_t i = 0; i < mix.size(); ++i) {
    float t = float(i) / rate;
    for (size_t f = 0; f < filters.size(); ++f)
      mix[i] = filters[f].Process(mix[i], recipe.filters[f].freq.At(t), float(rate));
    mix[i] = Drive(mix[i], recipe.drive);
  }
  ApplyEcho(recipe.echo, rate, mix);

  // The sample after the end is where the overhang goes on: blend it over the start so the seam is
  // continuous.
  for (size_t i = 0; i < fade; ++i) {
    float u = float(i) / float(fade);
    mix[i] = mix[frames + i] * (1 - u) + mix[i] * u;
  }
  mix.resize(frames);

  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::abs(v));
  // A silent mix stays as it is, which avoids dividing by zero.
  if (peak > 0) {
    float scale = DbToGain(recipe.peak) / peak;
    for (float& v : mix) v *= scale;
  }
  return mix;
}

}  // namespace stagor::sfx
