/*
 * Runs one clip through Stopped, Playing and Paused on one of three back ends: a ClipStream for
 * streamed clips, a single OpenAL buffer for the others, or the plain clock cursor_ when source_
 * is 0. Start picks the back end and falls back to the clock when a source, file or buffer cannot
 * be had. Update must be called regularly, since it refills streams, moves the clock and turns a
 * finished clip into Stopped.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/al_device.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_stream.h"
#include "engine/core/log.h"

namespace stagor {

namespace {
// OpenAL is right-handed with -Z forward; the engine is left-handed with +Z forward.
void SetVector(unsigned source, ALenum what, const Vec3& v) { alSource3f(source, what, v.x, v.y, -v.z); }
}  // namespace

Voice::Voice(std::shared_ptr<AlDevice> device) : device_(std::move(device)) {}

Voice::~Voice() { Release(); }

void Voice::Release() {
  // The stream's destructor still stops and unqueues the source, so it has to go before the source
  // is deleted.
  stream_.reset();
  if (device_) device_->DeleteSource(source_);
  source_ = 0;
}

void Voice::Start(std::shared_ptr<const AudioClip> clip, bool loop, double from) {
  Release();
  clip_ = std::move(clip);
  loop_ = loop;
  state_ = State::Stopped;
  cursor_ = 0;
  if (!clip_ || clip_->Frames() == 0) return;
  from = std::clamp(from, 0.0, clip_->Length());
  state_ = State::Playing;
  cursor_ = from;
  if (!device_) return;
  source_ = device_->NewSource();
  if (!source_) return;  // out of voices: carry on virtually
  // Parameters go in before playback, so the first samples already have the right gain and
  // position.
  Push();
  // A start at the clip's full length would be one frame too far: 2 s at 44100 Hz gives 88200,
  // held to 88199 in a clip of 88200 frames.
  int64_t frame = std::min(int64_t(from * clip_->SampleRate()), clip_->Frames() - 1);
  if (clip_->Streamed()) {
    stream_ = std::make_unique<ClipStream>();
    std::string error;
    if (!stream_->Open(source_, *clip_, error)) {
      Log::Error("audio: {}", error);
      // Giving up the source leaves state_ at Playing, so the voice carries on by its clock.
      Release();
      return;
    }
    stream_->Restart(frame, loop_);
    stream_->Update(true);
    return;
  }
  unsigned buffer = device_->BufferFor(*clip_);
  if (!buffer) {
    Release();
    return;
  }
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcei(source_, AL_SAMPLE_OFFSET, ALint(frame));
  alSourcePlay(source_);
  CheckAl("starting a clip");
}

void Voice::Stop() {
  Release();
  state_ = State::Stopped;
  cursor_ = 0;
}

void Voice::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (Heard()) alSourcePause(source_);
}

void Voice::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (Heard()) alSourcePlay(source_);
}

void Voice::SetLoop(bool loop) {
  loop_ = loop;
  if (stream_)
    stream_->SetLoop(loop);
  else if (Heard())
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Apply(const VoiceParams& params) {
  params_ = params;
  // With 0 as the first argument, std::max also turns a NaN into 0.
  params_.pitch = std::max(0.0f, params.pitch);
  params_.gain = std::max(0.0f, params.gain);
  if (Heard()) Push();
}

void Voice::Push() {
  alSourcef(source_, AL_GAIN, params_.gain);
  alSourcef(source_, AL_PITCH, params_.pitch);
  if (params_.spatial) {
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
    SetVector(source_, AL_POSITION, params_.position);
    SetVector(source_, AL_VELOCITY, params_.velocity);
    alSourcef(source_, AL_ROLLOFF_FACTOR, params_.rolloff);
    alSourcef(source_, AL_REFERENCE_DISTANCE, std::max(1e-3f, params_.minDistance));
    alSourcef(source_, AL_MAX_DISTANCE, std::max(params_.minDistance, params_.maxDistance));
  } else {
    // Flat: pinned to the listener, so neither distance nor motion changes it.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    alSource3f(source_, AL_VELOCITY, 0, 0, 0);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  }
  CheckAl("setting a voice");
}

// Not const, because asking is also how the end is noticed: once the source or stream has run out,
// the voice moves to Stopped here.
bool Voice::Playing() {
  if (state_ != State::Playing) return false;
  if (Heard() && !stream_) {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) Stop();
  } else if (stream_ && stream_->Finished()) {
    Stop();
  }
  return state_ == State::Playing;
}

double Voice::Time() {
  if (state_ == State::Stopped || !clip_) return 0;
  // While a source is held, cursor_ stays at the last start or seek point, so a heard voice asks
  // OpenAL or its stream instead.
  if (!Heard()) return cursor_;
  if (stream_) return double(stream_->Frame()) / clip_->SampleRate();
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return double(offset) / clip_->SampleRate();
}

void Voice::Seek(double seconds) {
  if (state_ == State::Stopped || !clip_) return;
  seconds = std::clamp(seconds, 0.0, clip_->Length());
  cursor_ = seconds;
  if (!Heard()) return;
  int64_t frame = std::min(int64_t(seconds * clip_->SampleRate()), clip_->Frames() - 1);
  if (stream_) {
    stream_->Restart(frame, loop_);
    // A paused stream stays queued but silent until Resume plays the source.
    if (state_ == State::Playing) stream_->Update(true);
    return;
  }
  alSourcei(source_, AL_SAMPLE_OFFSET, ALint(frame));
  CheckAl("seeking");
}

void Voice::Update(double seconds) {
  if (state_ != State::Playing) return;
  if (stream_) {
    stream_->Update(true);
    Playing();
    return;
  }
  if (Heard()) {
    Playing();
    return;
  }
  // At 1.9 s of a 2 s loop, 0.15 s at pitch 2 gives 2.2, which wraps to 0.2; without looping the
  // voice stops.
  cursor_ += seconds * params_.pitch;
  double length = clip_->Length();
  if (cursor_ < length) return;
  if (loop_)
    cursor_ = std::fmod(cursor_, length);
  else
    Stop();
}

}  // namespace stagor
