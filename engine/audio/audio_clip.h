#pragma once
// A sound to play. Short clips are decoded into memory; long ones (music) are read from their file in
// chunks while they play, so that a long track costs a few hundred kilobytes instead of tens of megabytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stagor {

class AudioClip {
 public:
  /// Clips longer than this, in seconds, stream from their file.
  static constexpr double kStreamAboveSeconds = 10.0;

  /// Reads a WAV or Ogg file. Returns null and sets error when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string& error);
  /// A clip made from interleaved 16-bit samples (generated sounds, tests).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int sampleRate);

  /// The path it was loaded from, or the given name.
  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t Frames() const { return frames_; }
  /// Seconds at pitch 1.
  double Length() const { return double(frames_) / sampleRate_; }
  bool Streamed() const { return streamed_; }
  /// Interleaved samples; empty for a streamed clip.
  const std::vector<int16_t>& Samples() const { return samples_; }

 private:
  friend class AlDevice;

  std::string name_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  int64_t frames_ = 0;
  bool streamed_ = false;
  std::vector<int16_t> samples_;
  // The copy of the samples on the device that plays them, made at the first play there.
  mutable std::shared_ptr<struct DeviceBuffer> deviceBuffer_;
};

}  // namespace stagor
