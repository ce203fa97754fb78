/*
 * Turns an emitter's settings into voice parameters and passes them to its voices: one lasting
 * voice for the clip and a short-lived one per one-shot. Most setters store a value and call
 * Refresh, which rebuilds the parameters for the voices that exist. The engine holds a plain
 * pointer to the emitter from construction to destruction, unless it shuts down first and cuts the
 * tie through Detach.
 */
#include "engine/audio/audio_emitter.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"

namespace stagor {

AudioEmitter::AudioEmitter(AudioEngine& engine) : engine_(&engine) {
  engine.Attach(this);
  main_ = NewVoice();
}

AudioEmitter::~AudioEmitter() {
  if (engine_) engine_->Detach(this);
}

std::unique_ptr<Voice> AudioEmitter::NewVoice() const {
  return std::make_unique<Voice>(engine_ ? engine_->Device() : nullptr);
}

// Leaves a voice without a device in place of the old one, so main_ is never null and later calls
// need no check. Clearing engine_ keeps the destructor from calling back into an engine that is
// gone.
void AudioEmitter::Detach() {
  oneShots_.clear();
  main_ = std::make_unique<Voice>(nullptr);
  engine_ = nullptr;
}

VoiceParams AudioEmitter::Params(float scale) const {
  VoiceParams params;
  // The three levels multiply: volume 0.5, one-shot scale 0.5 and group gain 0.8 give 0.2.
  params.gain = volume_ * scale * (engine_ ? engine_->GetMixer().Gain(groupIndex_) : 0.0f);
  params.pitch = pitch_;
  params.spatial = spatialBlend_ > 0;
  params.rolloff = spatialBlend_;
  params.minDistance = minDistance_;
  params.maxDistance = maxDistance_;
  params.position = position_;
  params.velocity = velocity_;
  return params;
}

void AudioEmitter::Refresh() {
  main_->Apply(Params(1));
  for (OneShot& shot : oneShots_) shot.voice->Apply(Params(shot.scale));
}

void AudioEmitter::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  main_->Stop();
  startAt_ = 0;
}

void AudioEmitter::SetVolume(float volume) {
  volume_ = math::Clamp01(volume);
  Refresh();
}

void AudioEmitter::SetPitch(float pitch) {
  pitch_ = std::max(0.0f, pitch);
  Refresh();
}

void AudioEmitter::SetLoop(bool loop) {
  loop_ = loop;
  main_->SetLoop(loop);
}

void AudioEmitter::SetSpatialBlend(float blend) {
  spatialBlend_ = math::Clamp01(blend);
  Refresh();
}

void AudioEmitter::SetDistances(float min, float max) {
  minDistance_ = std::max(0.0f, min);
  // Keeps the range ordered: distances of 10 and 5 become 10 and 10.
  maxDistance_ = std::max(minDistance_, max);
  Refresh();
}

void AudioEmitter::SetGroup(std::string group) {
  group_ = std::move(group);
  groupIndex_ = -1;
  if (!group_.empty() && engine_) {
    groupIndex_ = engine_->GetMixer().Find(group_);
    if (groupIndex_ < 0) Log::Error("audio: no mixer group named {}", group_);
  }
  Refresh();
}

void AudioEmitter::SetPosition(const Vec3& position) {
  position_ = position;
  Refresh();
}

void AudioEmitter::SetVelocity(const Vec3& velocity) {
  velocity_ = velocity;
  Refresh();
}

void AudioEmitter::Play() {
  paused_ = false;
  // Parameters go in before the start, so the first sound already has the right gain and place.
  main_->Apply(Params(1));
  main_->Start(clip_, loop_, startAt_);
  startAt_ = 0;
}

void AudioEmitter::Stop() {
  paused_ = false;
  main_->Stop();
  oneShots_.clear();
  startAt_ = 0;
}

void AudioEmitter::Pause() {
  paused_ = true;
  main_->Pause();
  for (OneShot& shot : oneShots_) shot.voice->Pause();
}

void AudioEmitter::UnPause() {
  paused_ = false;
  main_->Resume();
  for (OneShot& shot : oneShots_) shot.voice->Resume();
}

void AudioEmitter::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !engine_) return;
  if (int(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
  OneShot shot{NewVoice(), std::max(0.0f, volumeScale)};
  shot.voice->Apply(Params(shot.scale));
  shot.voice->Start(std::move(clip), false, 0);
  // A one-shot added while paused is held at its start and sounds after UnPause.
  if (paused_) shot.voice->Pause();
  oneShots_.push_back(std::move(shot));
}

bool AudioEmitter::IsPlaying() {
  bool playing = main_->Playing();
  // The voice is asked first, so Playing runs on every one-shot even once the answer is known to
  // be true.
  for (OneShot& shot : oneShots_) playing = shot.voice->Playing() || playing;
  return playing;
}

void AudioEmitter::Sounding(std::vector<Heard>& out) {
  if (main_->Playing() && main_->Clip()) out.push_back({main_->Clip(), main_->Time(), loop_, Params(1)});
  for (OneShot& shot : oneShots_)
    if (shot.voice->Playing() && shot.voice->Clip())
      out.push_back({shot.voice->Clip(), shot.voice->Time(), false, Params(shot.scale)});
}

double AudioEmitter::Time() { return main_->Playing() || main_->Paused() ? main_->Time() : startAt_; }

void AudioEmitter::SetTime(double seconds) {
  // A stopped voice has no position to move, so the time waits in startAt_ for the next Play,
  // which uses it once.
  if (main_->Playing() || main_->Paused())
    main_->Seek(seconds);
  else if (clip_)
    startAt_ = std::clamp(seconds, 0.0, clip_->Length());
}

void AudioEmitter::Update(double seconds) {
  main_->Update(seconds);
  for (OneShot& shot : oneShots_) shot.voice->Update(seconds);
  // Paused voices are not playing either; without the second test a pause would drop them.
  std::erase_if(oneShots_, [](OneShot& shot) { return !shot.voice->Playing() && !shot.voice->Paused(); });
}

}  // namespace stagor
