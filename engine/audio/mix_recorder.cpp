/*
 * Turns elapsed seconds into whole stereo frames pulled from the engine and gathers them in
 * samples_, which Finish writes out in one go behind a 44-byte WAV header.
 */
#include "engine/audio/mix_recorder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>

#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"

namespace stagor {

void MixRecorder::Advance(AudioEngine& engine, double seconds) {
  owed_ += seconds * rate_;
  size_t frames = size_t(std::floor(owed_));
  if (frames == 0) return;
  // The fraction carries over, so rounding does not add up: at 44100 Hz, calls of 0.125 s owe
  // 5512.5 frames and render 5512, then 5513.
  owed_ -= double(frames);
  size_t at = samples_.size();
  samples_.resize(at + frames * 2);
  // The span is taken after the resize, which may have moved the samples.
  engine.Render(std::span<float>(samples_).subspan(at, frames * 2));
}

bool MixRecorder::Finish() const {
  std::FILE* file = std::fopen(path_.c_str(), "wb");
  if (!file) {
    Log::Error("cannot write the mix to {}", path_);
    return false;
  }
  auto put32 = [file](uint32_t v) { std::fwrite(&v, 4, 1, file); };
  auto put16 = [file](uint16_t v) { std::fwrite(&v, 2, 1, file); };
  const uint32_t bytes = uint32_t(samples_.size() * sizeof(float));
  std::fwrite("RIFF", 1, 4, file);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  put32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, file);
  put32(16);
  put16(3);  // IEEE float
  put16(2);
  put32(uint32_t(rate_));
  put32(uint32_t(rate_) * 2 * sizeof(float));
  put16(2 * sizeof(float));
  put16(32);
  std::fwrite("data", 1, 4, file);
  put32(bytes);
  std::fwrite(samples_.data(), sizeof(float), samples_.size(), file);
  bool written = std::fclose(file) == 0;
  if (!written) Log::Error("cannot write the mix to {}", path_);
  return written;
}

}  // namespace stagor
