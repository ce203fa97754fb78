#pragma once
// The one place that story moments and disaster levels go through. A story request names a kind of
// sequence; a level request comes from the thrill meter. Each request switches the music, briefly
// pauses the game with the HUD hidden, and applies its end effects: a task entering the chain, the boss
// dog appearing, the return to the future, the boss gates opening at level A.
// The manager starts no sequence director itself.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/routine.h"
#include "engine/timeline/director.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

class VehicleChanger;

enum class PlayableType {
  Other = 0,
  Robo = 1,
  Gun = 2,
  BossDog = 3,
  Bread = 4,
  AKIRA = 5,
  TimeTravel = 6,
  BossDeerStand = 8,
  BossDeerEnd = 9
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<PlayableType> kPlayableTypeNames[] = {{PlayableType::Other, "Other"},
                                                               {PlayableType::Robo, "Robo"},
                                                               {PlayableType::Gun, "Gun"},
                                                               {PlayableType::BossDog, "BossDog"},
                                                               {PlayableType::Bread, "Bread"},
                                                               {PlayableType::AKIRA, "AKIRA"},
                                                               {PlayableType::TimeTravel, "TimeTravel"},
                                                               {PlayableType::BossDeerStand, "BossDeerStand"},
                                                               {PlayableType::BossDeerEnd, "BossDeerEnd"}};
static_assert(EnumRowsDistinct(kPlayableTypeNames));

/// One story sequence of the scene: its kind and the object of its director.
struct NormalPlayable {
  static void Describe(Type<NormalPlayable>& type);
  PlayableType kind = PlayableType::Other;
  Ref<PlayableDirector> director;
};

class CityTimelineManager : public SingletonSerializedBehaver<CityTimelineManager> {
 public:
  static void Describe(Type<CityTimelineManager>& type);
  static constexpr float kLevelInputPause = 0.3f;  // real seconds
  static constexpr float kSkipMargin = 0.1f;       // a skip lands this far before the sequence's end

  std::vector<NormalPlayable> NormalPlayables;
  Ref<PlayableDirector> currentTimeline;
  /// The boss dog waiting at its gate, and the future deer's gate; shown and hidden by the level.
  Ref<SceneObject> bossDogGate, bossDeerGate;
  Ref<SceneObject> LoadBlack;
  Ref<SceneObject> BossDog;
  Ref<SceneObject> AKIRA;
  /// The vehicle to ride when the hero-bike sequence ends; the vehicle sets it.
  Ref<VehicleChanger> CurrentVehicle;

  bool IsTimelinePlaying() const { return bool(currentTimeline); }
  /// A story request; nothing without a manager in the scene.
  static void PlayTimeline(PlayableType playableType);
  /// A level request; nothing without a manager in the scene.
  static void PlayTimeline(DisasterLevel disasterLevel);
  void SkipTimeline();
  void BGMCheck(PlayableType playableType);
  /// Content-facing forms of the two requests.
  void PlayStory(PlayableType playableType);
  void PlayLevel(DisasterLevel disasterLevel);

  void OnStart() override;

 private:
  PlayableDirector* Director(PlayableType kind) const;
  void TimelinePlayed_Normal(PlayableType kind);
  void TimelinePlayed_Police();
  Routine playTimeline(DisasterLevel level);
};

/// Music calls for sequence signals.
class PlayableBGMController : public Behaviour {
 public:
  static void Describe(Type<PlayableBGMController>& type);
  DisasterLevel disasterLevel = DisasterLevel::E;
  void PlayBGM();
  void StopBGM();
  void ResumeBGM();
};

}  // namespace stagor
