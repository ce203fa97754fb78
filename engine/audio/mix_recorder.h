#pragma once
// Records the real mix of a loopback device into a WAV file: each frame renders as many sample frames as
// the frame's real seconds hold, so that under a play script (1/60 s a frame) sample n of the file is
// heard at n / rate seconds after the first frame. The file (32-bit float stereo) is written at Finish.
#include <string>
#include <vector>

namespace stagor {

class AudioEngine;

class MixRecorder {
 public:
  MixRecorder(std::string path, int rate) : path_(std::move(path)), rate_(rate) {}

  /// Renders `seconds` of the engine's mix onto the end of the recording.
  void Advance(AudioEngine& engine, double seconds);
  /// Writes the file; false (with an error logged) when it cannot be written.
  bool Finish() const;

  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string path_;
  int rate_;
  double owed_ = 0;  // sample frames due but not yet rendered (the fraction of a frame's worth)
  std::vector<float> samples_;
};

}  // namespace stagor
