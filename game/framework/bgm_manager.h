#pragma once
// The background music on one source: the disaster level's track, the boss, warp, title and jukebox
// tracks from the effect data's music record. A track change is instant. Full-level tracks (the level-E
// "normal" track, the koala and the two bosses) always play at the source's authored volume; the others
// can be faded, over one second of game time, down to a quiet level and back.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

struct BGM;

class BGMManager : public SingletonBehaver<BGMManager> {
 public:
  static void Describe(Type<BGMManager>& type);
  static constexpr float audioVolumeSilent = 0.03f;

  static const stagor::BGM* BGM();
  /// The music source on the manager's object; its volume when first fetched is the full level.
  static AudioSource* BGMAudioSource();
  static void InitBGM_Normal();
  static void PlayBGM(const std::string& audioClip);
  static void PlayBGM(DisasterLevel disasterLevel);
  static void PlayBGM_WARP();
  static void PlayBGM_Title();
  static void PlayBGM_KOALA();
  static void PlayBGM_BossDog();
  static void PlayBGM_BossDeer();
  static void PlayBGM_KOALA_DIED();
  static void StopBGM();
  static void ResumeBGM();
  static void PlayInDead();
  static void PlayJuke();
  static void StopJuke();

  void ChangeBGMVolume(float volume);
  void ChangeBGMVolume_Original() { ChangeBGMVolume(audioVolumeOriginal); }
  void ChangeBGMVolume_Silent() { ChangeBGMVolume(audioVolumeSilent); }
  /// True while the source holds a full-level track.
  bool IsOriginalVolume() const;
  /// The title track, for scene events.
  void PlayTitle() { PlayBGM_Title(); }

  float fadeTime = 1;  // seconds of game time
  Signal<> BGMChanged;
  std::string BGM_Normal;
  static inline float audioVolumeOriginal = 1;

 private:
  static BGMManager* Live();
  static void PlayTrack(std::string stagor::BGM::*track);
  Routine Fade(float from, float to);
  void StopFade();
  static inline Ref<AudioSource> _audioSource;
  RoutineId fade_;
};

}  // namespace stagor
