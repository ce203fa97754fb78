/*
 * Computes the listener's spectrum without reading anything back from the device. Every emitter
 * reports the clips it is sounding, with their time and parameters; the latest stretch of each is
 * resampled from memory into one block, scaled by its level at the listener. A Fourier transform
 * then turns the block into magnitudes. The block is twice as long as the bins, as the upper half
 * of a real signal's transform mirrors the lower.
 */
#include "engine/audio/audio_spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_emitter.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace stagor {

namespace {

constexpr size_t kMinBins = 64, kMaxBins = 8192;
// The rate at which the mix is sampled for its spectrum when there is no device to name one.
constexpr int kSilentRate = 48000;

/// In-place radix-2 transform; `data.size()` is a power of two.
void Fourier(std::vector<std::complex<float>>& data) {
  const size_t n = data.size();
  // Puts the data into bit-reversed order, with j counting from the top bit down: for n = 8 it
  // runs 4, 2, 6, 1, 5, 3, 7. The i < j test swaps each pair once; a second swap would undo the
  // first.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  // Joins neighbouring transforms of half the length into one, doubling until the whole block is
  // covered.
  for (size_t length = 2; length <= n; length <<= 1) {
    const float angle = -2 * std::numbers::pi_v<float> / float(length);
    const std::complex<float> step(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += length) {
      std::complex<float> turn(1);
      for (size_t k = 0; k < length / 2; ++k) {
        const std::complex<float> even = data[start + k], odd = data[start + k + length / 2] * turn;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
        turn *= step;
      }
    }
  }
}

/// The level at which a sound reaches the listener: its gain, and for positional ones the fall-off.
float LevelAt(const VoiceParams& params, const Vec3& listener) {
  float level = params.gain;
  if (params.spatial) {
    const float distance = std::clamp(glm::distance(params.position, listener), params.minDistance,
                                      std::max(params.maxDistance, params.minDistance));
    const float falloff = params.minDistance / std::max(distance, 1e-4f);
    // Blends between full level and the fall-off. With rolloff 0.5, minimum distance 1 and a
    // listener 4 away, the fall-off is 0.25 and the factor 0.5 + 0.5 × 0.25 = 0.625.
    level *= 1 - params.rolloff + params.rolloff * falloff;
  }
  return level;
}

}  // namespace

// A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
bool IsSpectrumSize(size_t bins) { return bins >= kMinBins && bins <= kMaxBins && (bins & (bins - 1)) == 0; }

void SpectrumOf(std::span<const float> samples, std::span<float> bins) {
  std::vector<std::complex<float>> data(samples.begin(), samples.end());
  Fourier(data);
  // Dividing by the block length makes levels independent of its size; a sine of amplitude 1
  // centred on a bin reads 0.5.
  const float scale = 1.0f / float(samples.size());
  for (size_t i = 0; i < bins.size(); ++i) bins[i] = std::abs(data[i]) * scale;
}

bool AudioEngine::Spectrum(std::span<float> bins, int channel) {
  std::fill(bins.begin(), bins.end(), 0.0f);
  if (!IsSpectrumSize(bins.size()) || channel < 0 || channel > 1) return false;
  std::vector<AudioEmitter::Heard> heard;
  for (AudioEmitter* emitter : emitters_) emitter->Sounding(heard);
  const int rate = HasDevice() && SampleRate() > 0 ? SampleRate() : kSilentRate;
  std::vector<float> mix(bins.size() * 2, 0.0f);
  for (const AudioEmitter::Heard& sound : heard) {
    const AudioClip& clip = *sound.clip;
    if (clip.Streamed() || clip.Frames() == 0) continue;
    const float level = LevelAt(sound.params, listenerPosition_) * listenerVolume_ / 32768.0f;
    // A mono clip gives its single channel to both left and right.
    const int from = std::min(channel, clip.Channels() - 1);
    // The block ends at the sound's present; each of its samples reads the clip's nearest frame.
    const double step = double(sound.params.pitch) * clip.SampleRate() / rate;
    const double end = sound.time * clip.SampleRate();
    for (size_t i = 0; i < mix.size(); ++i) {
      // A 44100 Hz clip at pitch 1 and a 48000 Hz rate moves 0.91875 frames per sample; one second
      // in, the last sample reads frame 44099.
      int64_t frame = int64_t(std::floor(end - double(mix.size() - i) * step));
      // The remainder of a negative number is negative in C++, hence the added length: frame -1 of
      // 100 becomes 99, the end of the previous round.
      if (sound.loop)
        frame = ((frame % clip.Frames()) + clip.Frames()) % clip.Frames();
      else if (frame < 0 || frame >= clip.Frames())
        continue;
      mix[i] += float(clip.Samples()[size_t(frame) * size_t(clip.Channels()) + size_t(from)]) * level;
    }
  }
  SpectrumOf(mix, bins);
  return true;
}

void AudioListener::GetSpectrumData(std::span<float> bins, int channel) {
  AudioEngine* engine = Audio::Engine();
  if (!engine) {
    std::fill(bins.begin(), bins.end(), 0.0f);
    return;
  }
  // Spectrum is called first, so the bins are filled or zeroed on every call and warned_ limits
  // just the message.
  if (!engine->Spectrum(bins, channel) && !warned_) {
    warned_ = true;
    Log::Warn(
        "AudioListener: a spectrum takes 64 to 8192 bins, a power of two, of channel 0 or 1 (asked {} "
        "of channel {})",
        bins.size(), channel);
  }
}

}  // namespace stagor
