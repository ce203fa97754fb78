#pragma once
// Helpers for audio tests: generated clips, a real mix rendered through the loopback device, and
// measurements on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_emitter.h"
#include "engine/audio/audio_engine.h"

namespace stagor::testing {

inline constexpr int kMixRate = 48000;

/// A mono sine at `level` of full scale.
inline std::vector<int16_t> SineSamples(float hz, double seconds, float level = 0.5f, int rate = kMixRate) {
  std::vector<int16_t> samples(size_t(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(std::lround(32767 * level * std::sin(2 * M_PI * hz * double(i) / rate)));
  return samples;
}

inline std::shared_ptr<AudioClip> Tone(float hz, double seconds, float level = 0.5f) {
  return AudioClip::FromSamples(fmt::format("tone {}", hz), SineSamples(hz, seconds, level), 1, kMixRate);
}

/// Writes 16-bit mono PCM as a WAV file.
inline void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples, int rate) {
  auto put32 = [](std::FILE* f, uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto put16 = [](std::FILE* f, uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  uint32_t bytes = uint32_t(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);
  put16(f, 1);
  put32(f, uint32_t(rate));
  put32(f, uint32_t(rate * 2));
  put16(f, 2);
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, bytes);
  std::fwrite(samples.data(), 2, samples.size(), f);
  std::fclose(f);
}

/// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("stagor-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                        getpid());
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Interleaved stereo.
struct Mix {
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / 2; }
  /// Root mean square of a channel (0 left, 1 right, -1 both summed) over frames [from, to).
  double Rms(int channel, size_t from = 0, size_t to = SIZE_MAX) const {
    to = std::min(to, Frames());
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
      double v = channel < 0 ? samples[2 * i] + samples[2 * i + 1] : samples[2 * i + channel];
      sum += v * v;
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
  }
  /// Strength of one frequency in the summed channels (Goertzel), over frames [from, to).
  double Strength(double hz, size_t from, size_t to) const {
    double coefficient = 2 * std::cos(2 * M_PI * hz / kMixRate), s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
      double s = samples[2 * i] + samples[2 * i + 1] + coefficient * s1 - s2;
      s2 = s1;
      s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - coefficient * s1 * s2) / double(to - from);
  }
  /// The frequency of a pure tone from its upward zero crossings in the left channel.
  double Frequency(size_t from, size_t to) const {
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from + 1; i < to; ++i) {
      if (samples[2 * (i - 1)] < 0 && samples[2 * i] >= 0) {
        if (crossings++ == 0) first = i;
        last = i;
      }
    }
    return crossings > 1 ? double(crossings - 1) * kMixRate / double(last - first) : 0;
  }
};

/// An engine on the loopback device, and a clock that renders and updates it in 10 ms steps.
class LoopbackTest : public ::testing::Test {
 protected:
  static constexpr int kStep = kMixRate / 100;

  /// Renders `seconds` of mix, updating the engine before every step as a frame would.
  Mix Render(double seconds) {
    Mix mix;
    size_t frames = size_t(seconds * kMixRate);
    mix.samples.resize(frames * 2);
    for (size_t at = 0; at < frames; at += kStep) {
      size_t count = std::min<size_t>(kStep, frames - at);
      engine.Update(double(count) / kMixRate);
      engine.Render(std::span<float>(mix.samples).subspan(at * 2, count * 2));
    }
    return mix;
  }
  static size_t At(double seconds) { return size_t(seconds * kMixRate); }

  AudioEngine engine{{AudioOutput::Loopback, kMixRate}};
};

}  // namespace stagor::testing
