#pragma once
// The one player of sound effects: by index into the effect data's clip list, or by clip, each played
// once on one of two players (normal and soft). Pitch and position arguments are accepted and have no
// effect. It also owns the mixer levels: volumes 0..1 become decibels, effects are silent while the time
// scale is 0, and everything is muted from the start of a scene change until the next single-mode load.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "game/framework/singleton.h"

namespace stagor {

struct SceneInfo;
enum class LoadMode;

class SoundManager : public SingletonBehaver<SoundManager> {
 public:
  static void Describe(Type<SoundManager>& type);
  static constexpr float Volume_MIN = -20;  // decibels of volume 0
  static constexpr float Volume_MAX = 0;    // decibels of volume 1
  static constexpr float kSilentDb = -80;
  static constexpr float kSilentBelowDb = -18;  // volumes under 0.1 are silence

  // Index forms do nothing without a live manager or for an index past the list; a negative index is
  // logged and skipped. Clip forms without a manager are logged and skipped.
  static void PlaySound(int index, float pitch = 1, Vec3 pos = {});
  static void PlaySound(const std::string& clip, float pitch = 1, Vec3 pos = {});
  static void PlaySound_Soft(int index, float pitch = 1, Vec3 pos = {});
  static void PlaySound_Soft(const std::string& clip, float pitch = 1, Vec3 pos = {});
  static void PlaySound_PitchRandom(int index, float randomPercent, Vec3 pos = {});
  static void PlaySound_PitchRandom(const std::string& clip, float randomPercent, Vec3 pos = {});
  static void PlaySound_PitchRandom_Soft(int index, float randomPercent, Vec3 pos = {});
  static void PlaySound_PitchRandom_Soft(const std::string& clip, float randomPercent, Vec3 pos = {});
  static void PlaySound_OneShot(const std::string& clip);
  static void PlaySound_OneShot_Soft(const std::string& clip);
  /// The clip at an index of the effect data's list; null past the list or without the data.
  static const std::string* ClipAt(int index);
  /// Routes a source through the effects group.
  static void SetAudioMixer(AudioSource* audioSource);
  /// Sets a mixer level from a 0..1 volume: -20 + 20 x volume dB, silence below 0.1.
  static void VolumeChange(const std::string& soundName, float volume);
  /// Mutes everything until the next single-mode load.
  static void SceneLoadStart();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  float Volume = 1;  // decibels last set for "SE"
  Ref<AudioSource> pool_OneShot;
  Ref<AudioSource> pool_OneShot_Soft;
  float lastTimeScale = 1;

 private:
  static SoundManager* Live();
  static void PlayOn(bool soft, const std::string& clip);
  void OnSceneLoaded(const SceneInfo& scene, LoadMode mode);
};

/// Lets animation events play a sound effect by index.
class SoundEvent : public Behaviour {
 public:
  static void Describe(Type<SoundEvent>& type);
  void Play(int i) { SoundManager::PlaySound(i, 1, {}); }
};

}  // namespace stagor
