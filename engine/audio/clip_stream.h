#pragma once
// Plays a long clip on one OpenAL source by keeping a few chunks queued, refilled from the file as they
// are used up. Looping continues reading from the start inside the same chunk, so the seam has no gap.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/sound_file.h"

namespace stagor {

class AudioClip;

class ClipStream {
 public:
  /// Chunks kept queued and their length in frames: about 1.5 s at 44.1 kHz, which rides out slow frames.
  static constexpr int kChunks = 4;
  static constexpr int kChunkFrames = 16384;

  /// Opens the clip's file for `source`. Returns false with error set when the file cannot be read.
  bool Open(unsigned source, const AudioClip& clip, std::string& error);
  ~ClipStream();

  /// Drops what is queued and queues from `frame` on; the source is left stopped.
  void Restart(int64_t frame, bool loop);
  /// Queues new chunks in place of played ones; restarts the source after an underrun.
  void Update(bool shouldPlay);
  void SetLoop(bool loop) { loop_ = loop; }
  /// True once the file has ended (without looping) and every queued chunk has been heard.
  bool Finished() const;
  /// The frame of the clip being heard now.
  int64_t Frame() const;

 private:
  struct Chunk {
    unsigned buffer;
    int64_t startFrame;
  };
  bool Fill(unsigned buffer, int64_t& startFrame);
  void UnqueueAll();

  SoundFile file_;
  unsigned source_ = 0;
  int format_ = 0;
  std::vector<unsigned> free_;
  std::deque<Chunk> queued_;
  std::vector<int16_t> scratch_;
  int64_t readFrame_ = 0;
  bool loop_ = false;
  bool ended_ = false;
};

}  // namespace stagor
