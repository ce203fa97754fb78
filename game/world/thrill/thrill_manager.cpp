/*
 * Adds up thrill and turns the total into a disaster level, a badge and a fill bar. OnStart must
 * copy the era's thresholds into NecessaryThrill first, since the level check and the bar read
 * them from there. AddThrill then checks the total, and a rise goes through DisasterLVUp to
 * SetDisasterLV, which stores the level before it asks for the sequence and raises the level's
 * event. Thrill is never reset on a rise, so thresholds are totals and not amounts per level.
 */
#include "game/world/thrill/thrill_manager.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/game_links.h"
#include "game/framework/save_keys.h"
#include "game/player/stagor_manager.h"
#include "game/screens/tutorial.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "game/world/time/time_manager.h"

namespace stagor {

void ThrillLevel::Describe(Type<ThrillLevel>& type) {
  type.Field("NecessaryThrill", &ThrillLevel::NecessaryThrill).Field("Hour", &ThrillLevel::Hour);
}

void ThrillManager::Describe(Type<ThrillManager>& type) {
  type.Extends<Behaviour>()
      .Field("CurrentDisasterLV", &ThrillManager::CurrentDisasterLV)
      .Field("CurrentThrill", &ThrillManager::CurrentThrill)
      .Field("NecessaryThrill", &ThrillManager::NecessaryThrill)
      .Field("maxLevel", &ThrillManager::maxLevel)
      .Field("EnemySpawnList", &ThrillManager::EnemySpawnList)
      .Field("EnemySpawnList_Future", &ThrillManager::EnemySpawnList_Future)
      .Field("AlphabetSprites", &ThrillManager::AlphabetSprites)
      .Field("AlphabetColors", &ThrillManager::AlphabetColors)
      .Field("DisasterLVImage_Front", &ThrillManager::DisasterLVImage_Front)
      .Field("DisasterLVImage_Front2", &ThrillManager::DisasterLVImage_Front2)
      .Field("DisasterLVImage_Back", &ThrillManager::DisasterLVImage_Back)
      .Field("DisasterLVLetter", &ThrillManager::DisasterLVLetter)
      .Field("LevelApplied", &ThrillManager::LevelApplied)
      .Method("AddThrill", &ThrillManager::AddThrill)
      .Method("SetDisasterLV", &ThrillManager::SetDisasterLV)
      .Method("SetDisasterLVOnly", &ThrillManager::SetDisasterLVOnly);
}

// Every era but Normal shares the second list, BossDeer included.
const std::vector<ThrillLevel>& ThrillManager::SpawnList() const {
  return GameLinks::CurrentEra() == EraType::Normal ? EnemySpawnList : EnemySpawnList_Future;
}

// The index is clamped, so a level beyond the list uses the last threshold; an empty list gives 0.
float ThrillManager::Threshold(int index) const {
  if (NecessaryThrill.empty()) return 0;
  return NecessaryThrill[size_t(std::clamp(index, 0, int(NecessaryThrill.size()) - 1))];
}

void ThrillManager::OnStart() {
  NecessaryThrill.clear();
  for (const ThrillLevel& level : SpawnList()) NecessaryThrill.push_back(level.NecessaryThrill);
  SetDisasterLV(CurrentDisasterLV);
  ThirillBarUpdate();
}

// Thrill is ignored at the top level, during the tutorial and while the player is dead, so none of
// it is saved up for later.
void ThrillManager::AddThrill(float addThrill) {
  if (CurrentDisasterLV == maxLevel) return;
  if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->IsPlayingTutorial)
    return;
  if (StagorManager::CurrentSTATEValue() == DSTATE::Dead) return;
  if (DisasterLVImage_Back) {
    Ref<Transform> back = &DisasterLVImage_Back->Owner().GetTransform();
    // The scale is put back to exactly 1 at the end, so overlapping punches cannot leave the badge
    // enlarged. The captured Ref is tested because the image may be destroyed before the tween
    // ends.
    Tween::PunchScale(back, Vec3(kPunch), kPunchSeconds, 1, 0).OnComplete(this, [back] {
      if (back) back->SetLocalScale(Vec3(1));
    });
  }
  CurrentThrill += addThrill;
  if (DisasterLVUpCheck()) DisasterLVUp();
  ThirillBarUpdate();
}

bool ThrillManager::DisasterLVUpCheck() const {
  return CurrentThrill >= Threshold(int(CurrentDisasterLV)) && CurrentDisasterLV < maxLevel;
}

// Finds the level from the whole total, so one large amount can skip levels. With thresholds 100,
// 300 and 600, a total of 350 passes the first two and gives level 2, even from level 0; level 1
// is then never applied. The last threshold leads to no further level, and maxLevel caps the
// result.
void ThrillManager::DisasterLVUp() {
  int level = 0;
  for (int i = 0; i + 1 < int(NecessaryThrill.size()); ++i)
    if (CurrentThrill >= NecessaryThrill[size_t(i)]) level = i + 1;
  SetDisasterLV(DisasterLevel(std::min(level, int(maxLevel))));
}

// Shows progress within the current level. At level 1 with thresholds 100 and 300, a total of 150
// gives (150 - 100) / 200 = 0.25; the second image shows 0.25 and the first 0.20, lagging by
// kFrontLag. A span of zero or less counts as full, which avoids the division.
void ThrillManager::ThirillBarUpdate() {
  const int lv = int(CurrentDisasterLV);
  const float previous = lv >= 1 ? Threshold(lv - 1) : 0;
  const float span = Threshold(lv) - previous;
  const float fill = span > 0 ? (CurrentThrill - previous) / span : 1;
  if (DisasterLVImage_Front) DisasterLVImage_Front->fillAmount = std::clamp(fill - kFrontLag, 0.f, 1.f);
  if (DisasterLVImage_Front2) DisasterLVImage_Front2->fillAmount = std::clamp(fill, 0.f, 1.f);
}

// The level must be stored first, because the sequence's end handler reads CurrentDisasterLV. A
// level without a LevelApplied entry raises no event.
void ThrillManager::SetDisasterLV(DisasterLevel disasterLV) {
  SetDisasterLVOnly(disasterLV);
  CityTimelineManager::PlayTimeline(CurrentDisasterLV);
  if (size_t(disasterLV) < LevelApplied.size()) LevelApplied[size_t(disasterLV)].Invoke();
}

void ThrillManager::SetDisasterLVOnly(DisasterLevel disasterLV) {
  CurrentDisasterLV = disasterLV;
  SetLVSprite(disasterLV);
  SetTime(disasterLV);
  if (disasterLV == DisasterLevel::B) SaveKeyUtility::IsReachedLV_B(true);
  // The flag follows the scene's maxLevel, not the letter A; in the BossDeer era neither flag is
  // written.
  if (disasterLV == maxLevel) {
    const EraType era = GameLinks::CurrentEra();
    if (era == EraType::Normal) SaveFile::Main().Set<bool>(SaveKeyUtility::ReachedLV_A, true);
    if (era == EraType::Future) SaveFile::Main().Set<bool>(SaveKeyUtility::ReachedLV_A_Future, true);
  }
}

// Other eras leave the clock alone. In the present it jumps to the full hour of the level's
// record.
void ThrillManager::SetTime(DisasterLevel level) {
  if (GameLinks::CurrentEra() != EraType::Normal) return;
  const size_t index = size_t(level);
  if (index < EnemySpawnList.size()) TimeManager::ChangeTime(EnemySpawnList[index].Hour, 0);
}

// The badge shows the level's letter over bars in the level's colour.
void ThrillManager::SetLVSprite(DisasterLevel level) {
  const size_t index = size_t(level);
  if (DisasterLVLetter)
    DisasterLVLetter->SetText(index < AlphabetSprites.size() ? AlphabetSprites[index] : "");
  if (index >= AlphabetColors.size()) return;
  const Color colour = AlphabetColors[index];
  if (DisasterLVImage_Front) DisasterLVImage_Front->color = colour;
  // The second bar is mixed halfway to white and the back is darkened: a channel of 0.2 becomes
  // 0.6 here and 0.07 on the back.
  if (DisasterLVImage_Front2) DisasterLVImage_Front2->color = Color(Vec3(colour) * 0.5f + 0.5f, colour.a);
  if (DisasterLVImage_Back) DisasterLVImage_Back->color = Color(Vec3(colour) * 0.35f, 0.9f);
}

}  // namespace stagor
