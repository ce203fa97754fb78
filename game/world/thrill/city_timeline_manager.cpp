/*
 * Turns story and level requests into music changes, a short freeze of the game and end effects. A
 * story request runs to its end inside one call, from PlayStory to TimelinePlayed_Normal. A level
 * request can go on as a coroutine, from PlayLevel through playTimeline to TimelinePlayed_Police,
 * and then finishes later. Whichever path stops the time scale and hides the canvas must reach
 * Resume afterwards, or the game stays frozen.
 */
#include "game/world/thrill/city_timeline_manager.h"

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_file.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/game_links.h"
#include "game/framework/player_link.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"
#include "game/screens/ui_manager.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/world/tasks/game_date.h"
#include "game/world/thrill/thrill_manager.h"

namespace stagor {

namespace {
constexpr int kBreadSound = 7;

// The array is indexed by the enum's number, so its order must follow PlayableType. No kind has
// the number 7; the "7" fills that slot so that 8 still gives BossDeerStand. A number outside 0 to
// 9 gives "?".
const char* KindName(PlayableType kind) {
  static const char* names[] = {"Other", "Robo",       "Gun", "BossDog",       "Bread",
                                "AKIRA", "TimeTravel", "7",   "BossDeerStand", "BossDeerEnd"};
  const int index = int(kind);
  return index >= 0 && index < int(std::size(names)) ? names[index] : "?";
}

const char* LevelName(DisasterLevel level) {
  static const char* names[] = {"E", "D", "C", "B", "A", "S"};
  return names[int(level)];
}

void SetInput(bool enabled) { PlayerLink::EnableInput(enabled); }

// Undoes the pair TimeScaleManager::ToZero and CanvasEnabled(false); both end handlers call it
// before their own effects.
void Resume() {
  TimeScaleManager::ToOne();
  UIManager::CanvasEnabled(true);
}
}  // namespace

void NormalPlayable::Describe(Type<NormalPlayable>& type) {
  type.Field("kind", &NormalPlayable::kind).Field("director", &NormalPlayable::director);
}

void CityTimelineManager::Describe(Type<CityTimelineManager>& type) {
  type.Extends<Behaviour>()
      .Field("NormalPlayables", &CityTimelineManager::NormalPlayables)
      .Field("bossDogGate", &CityTimelineManager::bossDogGate)
      .Field("bossDeerGate", &CityTimelineManager::bossDeerGate)
      .Field("LoadBlack", &CityTimelineManager::LoadBlack)
      .Field("BossDog", &CityTimelineManager::BossDog)
      .Field("AKIRA", &CityTimelineManager::AKIRA)
      .Field("CurrentVehicle", &CityTimelineManager::CurrentVehicle)
      .Method("SkipTimeline", &CityTimelineManager::SkipTimeline)
      .Method("PlayStory", &CityTimelineManager::PlayStory)
      .Method("PlayLevel", &CityTimelineManager::PlayLevel);
}

void CityTimelineManager::OnStart() { BGMManager::InitBGM_Normal(); }

// The first entry of the kind wins, and an entry whose director is gone gives null just as a
// missing entry does.
PlayableDirector* CityTimelineManager::Director(PlayableType kind) const {
  for (const NormalPlayable& playable : NormalPlayables)
    if (playable.kind == kind) return playable.director.Get();
  return nullptr;
}

void CityTimelineManager::PlayTimeline(PlayableType playableType) {
  if (CityTimelineManager* manager = Instance()) manager->PlayStory(playableType);
}

void CityTimelineManager::PlayTimeline(DisasterLevel disasterLevel) {
  if (CityTimelineManager* manager = Instance()) manager->PlayLevel(disasterLevel);
}

// With kSkipMargin at 0.1, a 12-second sequence jumps to 11.9, and one shorter than 0.1 goes to 0
// instead of a negative time. Without a current sequence nothing moves.
void CityTimelineManager::SkipTimeline() {
  Log::Info("スキップする");
  if (PlayableDirector* director = currentTimeline.Get())
    director->SetTime(std::max(0.0f, director->Duration() - kSkipMargin));
}

void CityTimelineManager::BGMCheck(PlayableType playableType) {
  if (playableType == PlayableType::BossDog) BGMManager::PlayBGM_BossDog();
}

void CityTimelineManager::PlayStory(PlayableType kind) {
  BGMCheck(kind);
  Log::Info("Play ; {}", KindName(kind));
  TimeScaleManager::ToZero();
  UIManager::CanvasEnabled(false);
  // These are the four kinds that have an end effect in TimelinePlayed_Normal. A new effect there
  // needs its kind added here too, because the others resume and return before reaching it.
  const bool timed = kind == PlayableType::BossDog || kind == PlayableType::Bread ||
                     kind == PlayableType::AKIRA || kind == PlayableType::BossDeerEnd;
  if (!timed) {
    Log::Info("直接恢复正常");
    Resume();
    return;
  }
  Log::Info("有时间判断的时候");
  PlayableDirector* director = Director(kind);
  // A scene without the sequence still gets its game back and the request's end: a missing director is
  // logged and skipped.
  if (!director) Log::Warn("no sequence for {} in this scene", KindName(kind));
  currentTimeline = director;
  TimelinePlayed_Normal(kind);
}

// Resume comes first, so that time runs again before BossDeerEnd loads another scene.
void CityTimelineManager::TimelinePlayed_Normal(PlayableType kind) {
  Log::Info("进来没");
  Resume();
  currentTimeline = nullptr;
  if (kind == PlayableType::Bread) SoundManager::PlaySound(kBreadSound);
  // The task and the boss dog depend on the stored "LV" being 1; with another value the sequence
  // ends with nothing more than the resume.
  if (kind == PlayableType::BossDog && Preferences::GetInt("LV") == 1) {
    GameDate::TaskEnter(TaskKind::KeJi);
    if (BossDog) BossDog->SetActive(true);
  }
  // The vehicle is used once: clearing the reference keeps a later AKIRA sequence from riding it
  // again unless it has been set anew.
  if (kind == PlayableType::AKIRA && CurrentVehicle) {
    CurrentVehicle->RideOnly();
    CurrentVehicle = nullptr;
  }
  if (kind == PlayableType::BossDeerEnd) SceneChanger::Load("City Future");
}

// Stops the music, then decides by era and level what plays before the sequence. In the Normal
// era, E ends here once TimeTraveled is saved, A hides the dog's gate and stays silent until
// TimelinePlayed_Police, and the other levels start their music at once. In the Future era, E gets
// just its music. Whatever has not returned by then starts the coroutine.
void CityTimelineManager::PlayLevel(DisasterLevel level) {
  BGMManager::StopBGM();
  const EraType era = GameLinks::CurrentEra();
  if (era == EraType::Normal) {
    if (level == DisasterLevel::E && SaveFile::Main().Get<bool>(SaveKeyUtility::TimeTraveled, false)) return;
    if (level == DisasterLevel::A) {
      if (bossDogGate) bossDogGate->SetActive(false);
    } else if (level != DisasterLevel::E) {
      BGMManager::PlayBGM(level);
    }
  }
  if (level == DisasterLevel::E && era == EraType::Future) {
    BGMManager::PlayBGM(level);
    return;
  }
  StartRoutine(playTimeline(level));
}

// E shows the black screen until the end of the frame; other levels block input for 0.3 seconds,
// counted in real time so that the time scale cannot stretch the wait. LoadBlack is tested again
// after the wait because the object may have gone meanwhile.
Routine CityTimelineManager::playTimeline(DisasterLevel level) {
  Log::Info("Play ; {}", LevelName(level));
  if (level == DisasterLevel::E) {
    if (LoadBlack) LoadBlack->SetActive(true);
    co_await EndOfFrame();
    if (LoadBlack) LoadBlack->SetActive(false);
  } else {
    SetInput(false);
    co_await RealSeconds(kLevelInputPause);
    SetInput(true);
  }
  TimeScaleManager::ToZero();
  UIManager::CanvasEnabled(false);
  TimelinePlayed_Police();
}

// Takes the level from ThrillManager and not from the request, so a level that changed during the
// coroutine's wait gets the right gate and music. Without a ThrillManager it counts as E. The
// BossDeer era has its own music whatever the level.
void CityTimelineManager::TimelinePlayed_Police() {
  BGMManager::ResumeBGM();
  Resume();
  currentTimeline = nullptr;
  const EraType era = GameLinks::CurrentEra();
  ThrillManager* thrill = ThrillManager::Instance();
  const DisasterLevel current = thrill ? thrill->CurrentDisasterLV : DisasterLevel::E;
  if (current == DisasterLevel::A) {
    if (era == EraType::Normal && bossDogGate) bossDogGate->SetActive(true);
    if (era == EraType::Future && bossDeerGate) bossDeerGate->SetActive(true);
  }
  if (era == EraType::BossDeer)
    BGMManager::PlayBGM_BossDeer();
  else
    BGMManager::PlayBGM(current);
}

void PlayableBGMController::Describe(Type<PlayableBGMController>& type) {
  type.Extends<Behaviour>()
      .Field("disasterLevel", &PlayableBGMController::disasterLevel)
      .Method("PlayBGM", &PlayableBGMController::PlayBGM)
      .Method("StopBGM", &PlayableBGMController::StopBGM)
      .Method("ResumeBGM", &PlayableBGMController::ResumeBGM);
}

// Uses the level stored on this object, which need not be the meter's current one.
void PlayableBGMController::PlayBGM() { BGMManager::PlayBGM(disasterLevel); }
void PlayableBGMController::StopBGM() { BGMManager::StopBGM(); }
void PlayableBGMController::ResumeBGM() { BGMManager::ResumeBGM(); }

}  // namespace stagor
