#pragma once
// The thrill meter: destruction raises it, and passing the current disaster level's threshold raises the
// level (E up to the scene's highest). A new level changes the HUD badge, sets the day clock to the
// level's hour in the present, records the progress flags and asks the city sequence manager for the
// level's sequence. Thrill and level live with their scene; only the flags are saved.
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// What the meter takes from one disaster level's record.
struct ThrillLevel {
  static void Describe(Type<ThrillLevel>& type);
  float NecessaryThrill = 0;  // total thrill at which the level is left
  int Hour = 8;               // the clock's hour when the level is applied in the present
};

class ThrillManager : public SingletonBehaver<ThrillManager> {
 public:
  static void Describe(Type<ThrillManager>& type);
  static constexpr float kPunch = 0.7f, kPunchSeconds = 0.1f, kFrontLag = 0.05f;

  DisasterLevel CurrentDisasterLV = DisasterLevel::E;
  float CurrentThrill = 0;
  std::vector<float> NecessaryThrill;
  DisasterLevel maxLevel = DisasterLevel::A;
  /// One record per level, lowest first: the present's and the other eras'.
  std::vector<ThrillLevel> EnemySpawnList, EnemySpawnList_Future;
  /// The badge's letter and colour per level, indexed by the level's number.
  std::vector<std::string> AlphabetSprites;
  std::vector<Color> AlphabetColors;
  Ref<ui::Image> DisasterLVImage_Front, DisasterLVImage_Front2, DisasterLVImage_Back;
  Ref<ui::Text> DisasterLVLetter;
  /// Raised once for each level SetDisasterLV applies, the starting one too: entry i for level i (the
  /// scene binds the enemy waves here).
  std::vector<EventList> LevelApplied;

  void AddThrill(float addThrill);
  void SetDisasterLV(DisasterLevel disasterLV);
  void SetDisasterLVOnly(DisasterLevel disasterLV);

  void OnStart() override;

 private:
  const std::vector<ThrillLevel>& SpawnList() const;
  void ThirillBarUpdate();
  bool DisasterLVUpCheck() const;
  void DisasterLVUp();
  void SetTime(DisasterLevel level);
  void SetLVSprite(DisasterLevel level);
  float Threshold(int index) const;
};

}  // namespace stagor
