/*
 * Switches one audio source between music tracks and fades its volume. The static calls look up
 * the live manager, the music record and the source each time, and give up quietly when one they
 * need is missing. Track requests end in PlayBGM(const std::string&), which swaps the clip, ends
 * the running fade and brings the volume back. BGM_Normal holds the track for level E:
 * InitBGM_Normal chooses it by era and the jukebox overrides it, so it must be set before level E
 * is requested.
 */
#include "game/framework/bgm_manager.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/sound_manager.h"

namespace stagor {

namespace {
constexpr int kDeathSound = 1;
}

void BGMManager::Describe(Type<BGMManager>& type) {
  type.Field("fadeTime", &BGMManager::fadeTime).Method("PlayTitle", &BGMManager::PlayTitle);
}

BGMManager* BGMManager::Live() {
  BGMManager* manager = Instance();
  return Alive(manager) ? manager : nullptr;
}

const BGM* BGMManager::BGM() {
  EffectDataScriptable* data = DatassetManager::EffectData();
  return data ? &data->BGM : nullptr;
}

// The cache is static and is refilled when the cached source has died. The full volume is read
// only at that moment, so a source authored at 0.6 makes audioVolumeOriginal 0.6. Code that
// changes the source's volume before this first fetch would have its value taken for the full
// level.
AudioSource* BGMManager::BGMAudioSource() {
  if (!Alive(_audioSource)) {
    BGMManager* manager = Live();
    AudioSource* source = manager ? manager->GetComponent<AudioSource>() : nullptr;
    if (!source) return nullptr;
    _audioSource = source;
    audioVolumeOriginal = source->Volume();
  }
  return _audioSource.Get();
}

// Compares the clip with BGM_Normal as it is now, so the jukebox track counts as full-level while
// PlayJuke has it stored there.
bool BGMManager::IsOriginalVolume() const {
  const stagor::BGM* music = BGM();
  AudioSource* source = BGMAudioSource();
  if (!music || !source) return false;
  const std::string& clip = source->Clip();
  return clip == BGM_Normal || clip == music->BGM_KOALA || clip == music->BGM_BossDog ||
         clip == music->BGM_BossDeer;
}

void BGMManager::InitBGM_Normal() {
  BGMManager* manager = Live();
  const stagor::BGM* music = BGM();
  if (!manager || !music) return;
  manager->BGM_Normal = GameLinks::CurrentEra() == EraType::Future ? music->BGM_Future : music->BGM_E;
}

void BGMManager::PlayBGM(const std::string& audioClip) {
  BGMManager* manager = Live();
  AudioSource* source = BGMAudioSource();
  if (!manager || !source) return;
  // A repeated request for the playing track changes nothing, so it neither restarts the music nor
  // ends a fade.
  if (source->Clip() == audioClip && source->IsPlaying()) return;
  // Raised before the clip is replaced, so listeners can still read the old track from the source.
  manager->BGMChanged.Raise();
  source->SetClip(audioClip);
  // A fade begun for the last track would carry on over this one.
  manager->StopFade();
  // Has to follow SetClip, because IsOriginalVolume judges the new clip. A full-level track gets
  // its volume at once; another one fades up from wherever the volume stands, for instance from
  // 0.03.
  manager->ChangeBGMVolume_Original();
  source->SetTime(0);
  source->Play();
}

void BGMManager::PlayBGM(DisasterLevel disasterLevel) {
  BGMManager* manager = Live();
  const stagor::BGM* music = BGM();
  if (!manager || !music) return;
  switch (disasterLevel) {
    case DisasterLevel::E:
      // PlayBGM takes a reference and still reads it after raising BGMChanged. The copy keeps the
      // name intact if a listener reassigns BGM_Normal.
      return PlayBGM(std::string(manager->BGM_Normal));
    case DisasterLevel::D:
      return PlayBGM(music->BGM_D);
    case DisasterLevel::C:
      return PlayBGM(music->BGM_C);
    case DisasterLevel::B:
      return PlayBGM(music->BGM_B);
    case DisasterLevel::A:
      return PlayBGM(music->BGM_A);
    case DisasterLevel::S:
      return;  // the A track goes on
  }
  Log::Warn("no music for disaster level {}", int(disasterLevel));
}

void BGMManager::PlayTrack(std::string stagor::BGM::*track) {
  const stagor::BGM* music = BGM();
  if (music && Live()) PlayBGM(std::string(music->*track));
}

void BGMManager::PlayBGM_WARP() { PlayTrack(&BGM::BGM_WARP); }
void BGMManager::PlayBGM_Title() { PlayTrack(&BGM::BGM_Title); }
void BGMManager::PlayBGM_KOALA() { PlayTrack(&BGM::BGM_KOALA); }
void BGMManager::PlayBGM_BossDog() { PlayTrack(&BGM::BGM_BossDog); }
void BGMManager::PlayBGM_BossDeer() { PlayTrack(&BGM::BGM_BossDeer); }

// Acts only while the koala track is the current clip. With no enemies left it plays level E
// whatever the level is; with three left at level C it plays the C track. An unknown enemy count
// changes nothing, and an unknown level counts as E.
void BGMManager::PlayBGM_KOALA_DIED() {
  const stagor::BGM* music = BGM();
  AudioSource* source = BGMAudioSource();
  if (!Live() || !music || !source || source->Clip() != music->BGM_KOALA) return;
  std::optional<int> enemies = GameLinks::enemyCount ? GameLinks::enemyCount() : std::nullopt;
  if (!enemies) return;
  if (GameLinks::hideBossHealthBar) GameLinks::hideBossHealthBar();
  if (*enemies <= 0) return PlayBGM(DisasterLevel::E);
  std::optional<DisasterLevel> level =
      GameLinks::currentDisasterLevel ? GameLinks::currentDisasterLevel() : std::nullopt;
  PlayBGM(level.value_or(DisasterLevel::E));
}

void BGMManager::StopBGM() {
  if (AudioSource* source = Live() ? BGMAudioSource() : nullptr) source->Pause();
}

void BGMManager::ResumeBGM() {
  AudioSource* source = Live() ? BGMAudioSource() : nullptr;
  if (!source || source->IsPlaying()) return;
  // A paused source continues from its position, while a stopped one has to be started.
  if (source->IsPaused())
    source->UnPause();
  else
    source->Play();
}

void BGMManager::PlayInDead() {
  AudioSource* source = Live() ? BGMAudioSource() : nullptr;
  if (!source) return;
  source->SetClip("");
  SoundManager::PlaySound(kDeathSound, 1, {});
}

void BGMManager::PlayJuke() {
  BGMManager* manager = Live();
  const stagor::BGM* music = BGM();
  if (!manager || !music) return;
  // Replacing BGM_Normal, not just the clip, makes later level-E requests keep the jukebox track.
  manager->BGM_Normal = music->BGM_Juke;
  PlayBGM(std::string(manager->BGM_Normal));
}

void BGMManager::StopJuke() {
  BGMManager* manager = Live();
  if (!manager) return;
  // Must come before PlayBGM, or BGM_Normal would still name the jukebox track.
  InitBGM_Normal();
  PlayBGM(std::string(manager->BGM_Normal));
}

void BGMManager::ChangeBGMVolume(float volume) {
  AudioSource* source = BGMAudioSource();
  if (!source) return;
  StopFade();
  // Full-level tracks ignore the requested volume: asking for 0.03 during the koala track sets
  // audioVolumeOriginal.
  if (IsOriginalVolume()) {
    source->SetVolume(audioVolumeOriginal);
    return;
  }
  fade_ = StartRoutine(Fade(source->Volume(), volume));
}

void BGMManager::StopFade() {
  if (fade_) StopRoutine(fade_);
  fade_ = {};
}

// Runs from the volume at the call, so a fade that replaces another starts without a jump. From
// 0.6 to 0.2 over one second, it stands at 0.4 after half a second. A fadeTime of 0 or less skips
// the loop and sets the target directly.
Routine BGMManager::Fade(float from, float to) {
  float elapsed = 0;
  while (elapsed < fadeTime) {
    co_await NextFrame();
    elapsed += Time::Delta();
    if (AudioSource* source = BGMAudioSource())
      source->SetVolume(math::Lerp(from, to, fadeTime > 0 ? elapsed / fadeTime : 1.0f));
  }
  // The last frame rarely lands exactly on fadeTime, so the target is set once more.
  if (AudioSource* source = BGMAudioSource()) source->SetVolume(to);
  fade_ = {};
}

}  // namespace stagor
