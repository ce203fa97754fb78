#pragma once
// The audio engine in scenes: AudioSource plays a clip (a content path such as "sounds/coin.wav") and
// one-shots from its object's place through a mixer group; AudioListener hears for the player. The one
// engine is made at start-up (silent in headless runs) and reached through Audio::Engine().
#include <memory>
#include <span>
#include <string>

#include "engine/core/component.h"

namespace stagor {

class AudioEngine;
class AudioEmitter;
class AudioClip;

class Audio {
 public:
  /// The running engine; nullptr before start-up and after shutdown.
  static AudioEngine* Engine();
  /// A clip by content path, or nullptr (with the engine's error) when it cannot be found or read.
  /// The clip of a content path, or nothing with an error that names the file and `user` (the path of
  /// the object that plays it, when there is one).
  static std::shared_ptr<const AudioClip> Clip(const std::string& contentPath, const std::string& user = "");
  static void SetListenerVolume(float volume);
  static float ListenerVolume();
  /// Sets an exposed mixer level in decibels; false for an unknown name or without an engine.
  static bool SetMixerFloat(const std::string& name, float decibels);
  static bool GetMixerFloat(const std::string& name, float& decibels);

  /// Starts the engine: silent, or on the system's output. With a `recordPath` the mix goes to a loopback
  /// device instead and is recorded into that WAV file, written at Stop.
  static void Start(bool silent, const std::string& recordPath = "");
  static void Stop();
};

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);
  AudioSource();
  ~AudioSource() override;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  /// Changing the clip stops the one that plays. Empty: none.
  void SetClip(const std::string& contentPath);
  const std::string& Clip() const { return clip; }
  void SetVolume(float value);
  float Volume() const { return volume; }
  void SetLoop(bool value);
  void SetGroup(const std::string& value);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Plays a clip once over whatever else plays here. An empty path plays nothing.
  void PlayOneShot(const std::string& contentPath, float volumeScale = 1);
  /// True while the clip or a one-shot is heard; false while paused.
  bool IsPlaying();
  bool IsPaused() const { return paused_; }
  double Time();
  void SetTime(double seconds);
  int OneShotCount() const;

  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  std::string group;        // mixer group: "BGM", "SE", "SE_Timeline"; empty goes to the listener
  float spatialBlend = 0;   // 0 flat, 1 positional
  float minDistance = 1;    // metres
  float maxDistance = 500;  // metres

 private:
  AudioEmitter* Emitter();
  void Apply();
  std::unique_ptr<AudioEmitter> emitter_;
  bool awoken_ = false;
  bool paused_ = false;
};

/// Where the sound is heard from; the last enabled one wins.
class AudioListener : public Component {
 public:
  void OnLateFrame() override;
  /// The spectrum of what it hears (AudioEngine::Spectrum); zeros without an engine or for a bad size
  /// or channel, which is logged once.
  void GetSpectrumData(std::span<float> bins, int channel);

 private:
  bool warned_ = false;
};

}  // namespace stagor
