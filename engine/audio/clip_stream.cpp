/*
 * Cycles a small set of OpenAL buffers between free_ and queued_, decoding the file into them
 * ahead of what is heard. Open has to succeed first; Restart then seeks and queues, and Update
 * must run often enough that the queue does not run dry. Fill moves readFrame_, the decoding
 * position, while Frame works out the heard position from the oldest queued chunk.
 */
#include "engine/audio/clip_stream.h"

#include <AL/al.h>

#include "engine/audio/al_device.h"
#include "engine/audio/audio_clip.h"

namespace stagor {

bool ClipStream::Open(unsigned source, const AudioClip& clip, std::string& error) {
  if (!file_.Open(clip.Name(), error)) return false;
  source_ = source;
  format_ = file_.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  free_.resize(kChunks);
  alGenBuffers(kChunks, free_.data());
  scratch_.resize(size_t(kChunkFrames) * file_.Channels());
  return CheckAl("making stream buffers");
}

ClipStream::~ClipStream() {
  if (!source_) return;
  alSourceStop(source_);
  UnqueueAll();
  alDeleteBuffers(ALsizei(free_.size()), free_.data());
  // Reading the error clears it, so a failure during teardown is not blamed on a later call.
  alGetError();
}

void ClipStream::UnqueueAll() {
  alSourceStop(source_);
  for (const Chunk& chunk : queued_) {
    ALuint buffer = chunk.buffer;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    free_.push_back(chunk.buffer);
  }
  queued_.clear();
  alSourcei(source_, AL_BUFFER, 0);
  // A stopped source counts everything queued on it as played; a rewound one counts nothing.
  alSourceRewind(source_);
}

// Decodes one chunk and reports the clip frame it starts at. In a looping clip of 10000 frames the
// first chunk holds frames 0 to 9999 and then 0 to 6383, so the next one starts at 6384.
bool ClipStream::Fill(unsigned buffer, int64_t& startFrame) {
  if (ended_) return false;
  startFrame = readFrame_;
  int64_t filled = 0;
  while (filled < kChunkFrames) {
    int64_t read = file_.Read(scratch_.data() + filled * file_.Channels(), kChunkFrames - filled);
    filled += read;
    readFrame_ += read;
    if (filled == kChunkFrames) break;
    // The file ended inside this chunk: wrap for a loop, or finish.
    if (!loop_ || !file_.Seek(0) || (read == 0 && readFrame_ == 0)) {
      // A read of nothing at frame 0 also ends here; without that test a looping file that yields
      // no frames would wrap for ever.
      ended_ = true;
      break;
    }
    readFrame_ = 0;
  }
  if (filled == 0) return false;
  alBufferData(buffer, format_, scratch_.data(), ALsizei(filled * file_.Channels() * sizeof(int16_t)),
               file_.SampleRate());
  return true;
}

void ClipStream::Restart(int64_t frame, bool loop) {
  UnqueueAll();
  loop_ = loop;
  ended_ = false;
  readFrame_ = file_.Seek(frame) ? frame : 0;
  if (readFrame_ == 0) file_.Seek(0);
  Update(false);
}

void ClipStream::Update(bool shouldPlay) {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  // Used buffers leave the queue before any restart below, because playing a stopped source begins
  // at the head of its queue.
  for (; processed > 0 && !queued_.empty(); --processed) {
    ALuint buffer = queued_.front().buffer;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    queued_.pop_front();
    free_.push_back(buffer);
  }
  while (!free_.empty()) {
    int64_t startFrame = 0;
    if (!Fill(free_.back(), startFrame)) break;
    ALuint buffer = free_.back();
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back({free_.back(), startFrame});
    free_.pop_back();
  }
  if (shouldPlay && !queued_.empty()) {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && state != AL_PAUSED) alSourcePlay(source_);
  }
  CheckAl("streaming a clip");
}

bool ClipStream::Finished() const {
  if (!ended_) return false;
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED || queued_.empty();
}

int64_t ClipStream::Frame() const {
  if (queued_.empty()) return readFrame_;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the head of the queue and can run past the clip's end inside a looped
  // chunk: start 6384 plus offset 5000 in a 10000-frame clip gives frame 1384.
  return (queued_.front().startFrame + offset) % file_.Frames();
}

}  // namespace stagor
