#pragma once
// Reads WAV and Ogg files through libsndfile as 16-bit interleaved frames.
#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace stagor {

class SoundFile {
 public:
  /// Limits of a readable sound: the file's size, the sample rate, and the length it may claim.
  static constexpr uint64_t kMaxFileBytes = uint64_t(256) << 20;
  static constexpr int kMinRate = 1000, kMaxRate = 192000, kMaxSeconds = 3600;

  /// Opens a file for reading. Returns false and sets error when it cannot be read, holds no audio, or
  /// passes the limits.
  bool Open(const std::string& path, std::string& error);
  bool IsOpen() const { return file_ != nullptr; }

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t Frames() const { return frames_; }

  /// Reads up to `frames` frames into `out` (frames * Channels() samples); returns the frames read.
  int64_t Read(int16_t* out, int64_t frames);
  /// Moves the read position to a frame from the start. Returns false when the file cannot seek there.
  bool Seek(int64_t frame);

 private:
  struct Closer {
    void operator()(SNDFILE* file) const;
  };
  std::unique_ptr<SNDFILE, Closer> file_;
  int channels_ = 0;
  int sampleRate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace stagor
