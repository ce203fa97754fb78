/*
 * Owns the one engine and the optional mix recorder, and drives both from a system that runs once
 * a frame. An AudioSource keeps its settings in public fields and creates its emitter when first
 * needed; until then setters change the fields alone. Content paths are resolved to files here
 * before the engine loads them. Audio::Start must run before sources can sound, and Audio::Stop
 * takes things down in the reverse order.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_emitter.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/mix_recorder.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
// Empty until Audio::Start fills it and empty again after Audio::Stop, so callers check for null.
std::unique_ptr<AudioEngine>& TheEngine() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}
std::unique_ptr<MixRecorder>& TheRecorder() {
  static std::unique_ptr<MixRecorder> recorder;
  return recorder;
}

// Feeds the streams once a frame, in real time: sound goes on while the game is paused.
class AudioSystem : public EngineSystem {
 public:
  void OnFrame() override {
    auto& engine = TheEngine();
    if (!engine) return;
    engine->Update(Time::RealDelta());
    // The recorder advances after the voices have been updated, by the same real time step.
    if (auto& recorder = TheRecorder()) recorder->Advance(*engine, Time::RealDelta());
  }
};
AudioSystem& System() {
  static AudioSystem system;
  return system;
}
}  // namespace

AudioEngine* Audio::Engine() { return TheEngine().get(); }

std::shared_ptr<const AudioClip> Audio::Clip(const std::string& contentPath, const std::string& user) {
  AudioEngine* engine = Engine();
  if (!engine || contentPath.empty()) return nullptr;
  auto file = Content::Resolve(contentPath);
  std::string who = user.empty() ? "" : user + ": ";
  if (!file) {
    Log::Error("{}there is no sound \"{}\"", who, contentPath);
    return nullptr;
  }
  return engine->LoadClip(file->string(), user);
}

void Audio::SetListenerVolume(float volume) {
  if (AudioEngine* engine = Engine()) engine->SetListenerVolume(volume);
}

// Full level is reported when there is no engine to ask.
float Audio::ListenerVolume() { return Engine() ? Engine()->ListenerVolume() : 1.0f; }

bool Audio::SetMixerFloat(const std::string& name, float decibels) {
  return Engine() && Engine()->GetMixer().SetFloat(name, decibels);
}

bool Audio::GetMixerFloat(const std::string& name, float& decibels) {
  return Engine() && Engine()->GetMixer().GetFloat(name, decibels);
}

void Audio::Start(bool silent, const std::string& recordPath) {
  AudioSettings settings;
  if (silent) settings.output = AudioOutput::None;
  // Set after the silent case, so a record path wins when both are given: the mix has to be
  // rendered to be recorded.
  if (!recordPath.empty()) settings.output = AudioOutput::Loopback;
  TheEngine() = std::make_unique<AudioEngine>(settings);
  if (!recordPath.empty()) {
    // The engine exists even when its device failed to open, so the device is checked separately;
    // without one the game goes on and nothing is recorded.
    if (TheEngine()->HasDevice())
      TheRecorder() = std::make_unique<MixRecorder>(recordPath, settings.loopbackRate);
    else
      Log::Error("no loopback device to record the mix to {}", recordPath);
  }
  World::AddSystem(&System());
}

void Audio::Stop() {
  // The system goes first so that no frame runs on a half-closed engine. The recorder is finished
  // while the engine still exists, and the engine is destroyed last.
  World::RemoveSystem(&System());
  if (auto& recorder = TheRecorder()) recorder->Finish();
  TheRecorder().reset();
  TheEngine().reset();
}

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("group", &AudioSource::group)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
// Defined here because destroying the unique_ptr needs the full AudioEmitter type, which the
// header only declares.
AudioSource::~AudioSource() = default;

AudioEmitter* AudioSource::Emitter() {
  AudioEngine* engine = Audio::Engine();
  if (!engine) return nullptr;
  // The emitter is assigned before Apply, which does nothing without one. The clip is loaded at
  // this point too, so a source that is never used reads no file.
  if (!emitter_) {
    emitter_ = std::make_unique<AudioEmitter>(*engine);
    Apply();
    emitter_->SetClip(Audio::Clip(clip, Path()));
  }
  return emitter_.get();
}

// The fields are public and can be written without a setter, so Play calls this again to pick up
// such changes.
void AudioSource::Apply() {
  if (!emitter_) return;
  emitter_->SetVolume(volume);
  emitter_->SetPitch(pitch);
  emitter_->SetLoop(loop);
  emitter_->SetGroup(group);
  emitter_->SetSpatialBlend(spatialBlend);
  emitter_->SetDistances(minDistance, maxDistance);
  emitter_->SetPosition(GetTransform().Position());
}

void AudioSource::OnEnable() {
  if (playOnAwake && !awoken_) Play();
  // Set even when nothing was played: enabling the object a second time does not restart the
  // sound, nor does turning playOnAwake on after the first enable.
  awoken_ = true;
}

void AudioSource::OnDisable() {
  // Stops the one-shots too, so a disabled object falls silent at once.
  if (emitter_) emitter_->Stop();
  paused_ = false;
}

void AudioSource::OnLateFrame() {
  // Flat sounds have no use for a position, which saves a refresh per frame; Play and PlayOneShot
  // send the current one themselves.
  if (emitter_ && spatialBlend > 0) emitter_->SetPosition(GetTransform().Position());
}

void AudioSource::SetClip(const std::string& contentPath) {
  clip = contentPath;
  paused_ = false;
  if (emitter_) emitter_->SetClip(Audio::Clip(clip, Path()));
}

void AudioSource::SetVolume(float value) {
  volume = value;
  if (emitter_) emitter_->SetVolume(volume);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  if (emitter_) emitter_->SetLoop(loop);
}

void AudioSource::SetGroup(const std::string& value) {
  group = value;
  if (emitter_) emitter_->SetGroup(group);
}

void AudioSource::Play() {
  paused_ = false;
  if (AudioEmitter* emitter = Emitter()) {
    Apply();
    emitter->Play();
  }
}

void AudioSource::Stop() {
  paused_ = false;
  if (emitter_) emitter_->Stop();
}

void AudioSource::Pause() {
  // Kept here as well as in the emitter, so IsPaused answers even before there is an emitter.
  paused_ = true;
  if (emitter_) emitter_->Pause();
}

void AudioSource::UnPause() {
  paused_ = false;
  if (emitter_) emitter_->UnPause();
}

void AudioSource::PlayOneShot(const std::string& contentPath, float volumeScale) {
  if (contentPath.empty()) return;
  if (AudioEmitter* emitter = Emitter()) {
    // Only the position is brought up to date. Volume, pitch and group stay as last passed to the
    // emitter.
    emitter->SetPosition(GetTransform().Position());
    if (auto one = Audio::Clip(contentPath, Path())) emitter->PlayOneShot(one, volumeScale);
  }
}

bool AudioSource::IsPlaying() { return !paused_ && emitter_ && emitter_->IsPlaying(); }
double AudioSource::Time() { return emitter_ ? emitter_->Time() : 0.0; }
void AudioSource::SetTime(double seconds) {
  // Creates the emitter if needed, so a time set before the first Play is remembered as its
  // starting point.
  if (AudioEmitter* emitter = Emitter()) emitter->SetTime(seconds);
}
int AudioSource::OneShotCount() const { return emitter_ ? emitter_->OneShotCount() : 0; }

void AudioListener::OnLateFrame() {
  // Each listener that runs overwrites the same pose in the engine, so the last one called in a
  // frame decides.
  if (AudioEngine* engine = Audio::Engine())
    engine->SetListener(GetTransform().Position(), GetTransform().Rotation());
}

}  // namespace stagor
