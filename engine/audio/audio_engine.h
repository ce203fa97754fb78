#pragma once
// The sound of the game: the output device, the listener, the mixer groups and the clips by path.
// Emitters register with it; Update, once a frame with real seconds, keeps streams fed. Audio follows real
// time, so sounds go on at time scale 0 unless code pauses them. Without a device everything works and is
// silent. One engine is live at a time (OpenAL has one current context).
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/al_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/math.h"

namespace stagor {

class AudioClip;
class AudioEmitter;

struct AudioSettings {
  AudioOutput output = AudioOutput::System;
  int loopbackRate = 48000;  // frames per second of a loopback device
};

class AudioEngine {
 public:
  explicit AudioEngine(const AudioSettings& settings = {});
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  bool HasDevice() const { return device_ != nullptr; }
  /// Frames per second of the device; 0 without one.
  int SampleRate() const;

  Mixer& GetMixer() { return mixer_; }

  /// The listener's pose in the world: where it is and where it looks (+Z of the rotation).
  void SetListener(const Vec3& position, const Quat& rotation);
  void SetListenerVelocity(const Vec3& velocity);
  /// The level of everything, linear 0..1.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listenerVolume_; }

  /// A clip by file path, read once and kept. Null (and an error logged) when it cannot be read.
  /// Loads (once) the sound file at `path`; a failure is an error naming the file and `user`.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& path, const std::string& user = "");
  /// Forgets the kept clips that nothing else holds.
  void ReleaseUnusedClips();
  int ClipCount() const { return int(clips_.size()); }

  /// Advances every emitter by real seconds.
  void Update(double seconds);
  /// The spectrum of what the listener hears, with or without a device: `bins.size()` magnitudes (a
  /// power of two, 64 to 8192) of one channel (0 left, 1 right) over the last 2 × bins samples, with a
  /// rectangular window, bin i centred on i × rate ÷ (2 × bins). Streamed clips (music longer than
  /// AudioClip::kStreamAboveSeconds) are not held in memory and add nothing. False (bins zero) for a size
  /// that is not such a power of two or a channel other than 0 and 1.
  bool Spectrum(std::span<float> bins, int channel);

  /// Renders the mix into interleaved stereo floats (loopback output only).
  void Render(std::span<float> interleavedStereo);

  /// For emitters.
  const std::shared_ptr<AlDevice>& Device() const { return device_; }
  void Attach(AudioEmitter* emitter);
  void Detach(AudioEmitter* emitter);

 private:
  void ApplyListener();

  std::shared_ptr<AlDevice> device_;
  Mixer mixer_;
  std::vector<AudioEmitter*> emitters_;  // registered, not owned
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
  Vec3 listenerPosition_{0};
  Quat listenerRotation_{1, 0, 0, 0};
  Vec3 listenerVelocity_{0};
  float listenerVolume_ = 1;
};

}  // namespace stagor
