/*
 * Plays one-shot effects and keeps the mixer in step with pause and scene loads. Every play call
 * ends in PlayOn, which picks the soft or normal source of the live manager; index forms first
 * turn the index into a clip through ClipAt. VolumeChange stores the effects level in Volume, and
 * OnFrame writes that level back when the time scale leaves 0. SceneLoadStart mutes the listener
 * and OnSceneLoaded unmutes it, so the manager must be enabled when the load completes.
 */
#include "game/framework/sound_manager.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/framework/data_assets.h"

namespace stagor {

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("Volume", &SoundManager::Volume)
      .Field("pool_OneShot", &SoundManager::pool_OneShot)
      .Field("pool_OneShot_Soft", &SoundManager::pool_OneShot_Soft);
}

SoundManager* SoundManager::Live() {
  SoundManager* manager = Instance();
  return Alive(manager) ? manager : nullptr;
}

const std::string* SoundManager::ClipAt(int index) {
  EffectDataScriptable* data = DatassetManager::EffectData();
  if (!data) return nullptr;
  // With three clips, index 2 gives the last, 3 gives null without a log line, and -1 is logged.
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0) {
    Log::Warn("sound effect index {} is below 0", index);
    return nullptr;
  }
  if (size_t(index) >= data->SFXList.size()) return nullptr;
  return &data->SFXList[size_t(index)];
}

void SoundManager::PlayOn(bool soft, const std::string& clip) {
  SoundManager* manager = Live();
  if (!manager) {
    Log::Warn("no SoundManager to play {}", clip);
    return;
  }
  Ref<AudioSource>& player = soft ? manager->pool_OneShot_Soft : manager->pool_OneShot;
  if (!Alive(player)) {
    Log::Warn("the SoundManager has no {} player", soft ? "soft" : "normal");
    return;
  }
  player->PlayOneShot(clip);
}

void SoundManager::PlaySound(int index, float, Vec3) {
  // Checked here although PlayOn checks too: without a manager PlayOn would log a warning, while
  // index calls stay quiet.
  if (!Live()) return;
  if (const std::string* clip = ClipAt(index)) PlayOn(false, *clip);
}
void SoundManager::PlaySound(const std::string& clip, float, Vec3) { PlayOn(false, clip); }
void SoundManager::PlaySound_Soft(int index, float, Vec3) {
  if (!Live()) return;
  if (const std::string* clip = ClipAt(index)) PlayOn(true, *clip);
}
void SoundManager::PlaySound_Soft(const std::string& clip, float, Vec3) { PlayOn(true, clip); }
void SoundManager::PlaySound_PitchRandom(int index, float, Vec3 pos) { PlaySound(index, 1, pos); }
void SoundManager::PlaySound_PitchRandom(const std::string& clip, float, Vec3 pos) {
  PlaySound(clip, 1, pos);
}
void SoundManager::PlaySound_PitchRandom_Soft(int index, float, Vec3 pos) { PlaySound_Soft(index, 1, pos); }
void SoundManager::PlaySound_PitchRandom_Soft(const std::string& clip, float, Vec3 pos) {
  PlaySound_Soft(clip, 1, pos);
}

void SoundManager::PlaySound_OneShot(const std::string& clip) {
  if (Live() && !clip.empty()) PlayOn(false, clip);
}
void SoundManager::PlaySound_OneShot_Soft(const std::string& clip) {
  if (Live() && !clip.empty()) PlayOn(true, clip);
}

void SoundManager::SetAudioMixer(AudioSource* audioSource) {
  if (Live() && audioSource) audioSource->SetGroup(ConstantScriptable::Sound_SE);
}

void SoundManager::VolumeChange(const std::string& soundName, float volume) {
  SoundManager* manager = Live();
  if (!manager) return;
  // Volume 0.5 gives -20 + 20 x 0.5 = -10 dB; 0.05 gives -19, which is below -18 and becomes -80.
  float db = Volume_MIN + (Volume_MAX - Volume_MIN) * volume;
  if (db < kSilentBelowDb) db = kSilentDb;
  Audio::SetMixerFloat(soundName, db);
  if (soundName == ConstantScriptable::Sound_SE) manager->Volume = db;
}

void SoundManager::SceneLoadStart() {
  Log::Info("SceneLoadStart");
  Audio::SetListenerVolume(0);
}

void SoundManager::OnEnable() { World::SceneLoaded().Connect(this, &SoundManager::OnSceneLoaded); }
void SoundManager::OnDisable() { World::SceneLoaded().Disconnect(this, &SoundManager::OnSceneLoaded); }

void SoundManager::OnFrame() {
  float scale = Time::Scale();
  // The mixer is written only when the scale changes: 1 to 0 sets -80 dB, 0 to 1 restores Volume.
  if (scale == lastTimeScale) return;
  lastTimeScale = scale;
  Audio::SetMixerFloat(ConstantScriptable::Sound_SE, scale == 0 ? kSilentDb : Volume);
}

void SoundManager::OnSceneLoaded(const SceneInfo&, LoadMode mode) {
  Log::Info("SceneLoaded");
  // An additive load returns before the unmute, so a mute set by SceneLoadStart stays.
  if (mode == LoadMode::Additive) {
    Log::Info("SceneLoaded Additive");
    return;
  }
  Log::Info("SceneLoaded Single");
  Audio::SetListenerVolume(1);
  if (AudioEngine* engine = Audio::Engine()) engine->ReleaseUnusedClips();
}

void SoundEvent::Describe(Type<SoundEvent>& type) { type.Method("Play", &SoundEvent::Play); }

}  // namespace stagor
