/*
 * Connects the emitters, the mixer and the listener to one device. Emitters take the device from
 * here for their voices, and a mixer change or a frame update is passed on to every registered
 * emitter. Listener values are stored first and then sent together, so they are kept even without
 * a device.
 */
#include "engine/audio/audio_engine.h"

#include <AL/al.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_emitter.h"
#include "engine/core/log.h"

namespace stagor {

AudioEngine::AudioEngine(const AudioSettings& settings) {
  std::string error;
  device_ = AlDevice::Open(settings.output, settings.loopbackRate, error);
  if (!device_) Log::Warn("audio: {}; the game runs silent", error);
  // A changed group level reaches sounds that are already playing, because each emitter recomputes
  // its gain in Refresh.
  mixer_.SetOnChange([this] {
    for (AudioEmitter* emitter : emitters_) emitter->Refresh();
  });
  ApplyListener();
}

AudioEngine::~AudioEngine() {
  // Sources go before the buffers they play, and both before the device.
  for (AudioEmitter* emitter : emitters_) emitter->Detach();
  // The emitters themselves live on, owned elsewhere; their engine pointer is null by now, so
  // their destructors do not come back to this list.
  emitters_.clear();
  clips_.clear();
}

int AudioEngine::SampleRate() const { return device_ ? device_->SampleRate() : 0; }

void AudioEngine::ApplyListener() {
  if (!device_) return;
  // The engine is left-handed with +Z forward, OpenAL right-handed with -Z forward: flip Z.
  Vec3 forward = listenerRotation_ * Vec3(0, 0, 1);
  Vec3 up = listenerRotation_ * Vec3(0, 1, 0);
  // OpenAL takes six floats here, the forward vector and then the up vector.
  float orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListener3f(AL_POSITION, listenerPosition_.x, listenerPosition_.y, -listenerPosition_.z);
  alListener3f(AL_VELOCITY, listenerVelocity_.x, listenerVelocity_.y, -listenerVelocity_.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, listenerVolume_);
  CheckAl("placing the listener");
}

void AudioEngine::SetListener(const Vec3& position, const Quat& rotation) {
  listenerPosition_ = position;
  listenerRotation_ = glm::normalize(rotation);
  ApplyListener();
}

void AudioEngine::SetListenerVelocity(const Vec3& velocity) {
  listenerVelocity_ = velocity;
  ApplyListener();
}

void AudioEngine::SetListenerVolume(float volume) {
  listenerVolume_ = math::Clamp01(volume);
  ApplyListener();
}

std::shared_ptr<const AudioClip> AudioEngine::LoadClip(const std::string& path, const std::string& user) {
  auto found = clips_.find(path);
  if (found != clips_.end()) return found->second;
  std::string error;
  std::shared_ptr<const AudioClip> clip = AudioClip::Load(path, error);
  // A failure is not kept in the map, so the next request for the path tries the file again and
  // logs again.
  if (!clip) {
    Log::Error("audio: {}{}", user.empty() ? "" : user + ": ", error);
    return nullptr;
  }
  clips_.emplace(path, clip);
  return clip;
}

void AudioEngine::ReleaseUnusedClips() {
  // A count of 1 is the map's own reference; a clip held by an emitter or a caller counts higher
  // and stays.
  std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AudioEngine::Update(double seconds) {
  for (AudioEmitter* emitter : emitters_) emitter->Update(seconds);
}

void AudioEngine::Render(std::span<float> interleavedStereo) {
  // Two floats make a frame, so a span of 960 floats asks for 480 frames.
  if (device_ && device_->IsLoopback())
    device_->Render(interleavedStereo.data(), int(interleavedStereo.size() / 2));
  else
    std::fill(interleavedStereo.begin(), interleavedStereo.end(), 0.0f);
}

void AudioEngine::Attach(AudioEmitter* emitter) { emitters_.push_back(emitter); }

void AudioEngine::Detach(AudioEmitter* emitter) { std::erase(emitters_, emitter); }

}  // namespace stagor
