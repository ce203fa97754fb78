/*
 * Drives spawning through routines that sleep between steps, while deaths come back through the
 * two EnemyDied overloads. OnFrame compares the counts held by SpwanEmyContol with fixed limits
 * and starts a refill routine; a flag for each herd and for the boss blocks a second one until the
 * first has finished. EnemyCount goes up with wave and summon spawns and down with police deaths,
 * and herd spawns leave it alone. When it reaches zero, the music, the banner and the elapsed time
 * are updated together.
 */
#include "game/npc/enemy_manager.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/world/scene_helpers/spawn_folders.h"

namespace stagor {

namespace {
Enemy* RecordOf(EnemyType type) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  return data ? data->Record(type) : nullptr;
}

const char* TypeName(EnemyType type) {
  for (const EnumRow<EnemyType>& row : kEnemyTypeNames)
    if (row.value == type) return row.name;
  return "?";
}
}  // namespace

void EnemyManager::Describe(Type<EnemyManager>& type) {
  type.Field("EnemySpawnPositionList", &EnemyManager::EnemySpawnPositionList)
      .Field("EnemyCount", &EnemyManager::EnemyCount)
      .Field("ExtinctionAnimator", &EnemyManager::ExtinctionAnimator)
      .Field("ExtinctTime", &EnemyManager::ExtinctTime)
      .Field("BossJijia", &EnemyManager::BossJijia)
      .Field("BossHouGe", &EnemyManager::BossHouGe)
      .Field("IsBossCome", &EnemyManager::IsBossCome)
      .Method("EnemySpawn", &EnemyManager::EnemySpawn)
      .Method("RoamingBossCome", &EnemyManager::RoamingBossCome);
}

void EnemyManager::OnStart() {
  extinctStartTime = Time::RealNow();
  // Both bosses are objects placed in advance and hidden here; RoamingBossCome brings one in by
  // activating it, not by making a copy.
  if (BossJijia) BossJijia->SetActive(false);
  if (BossHouGe) BossHouGe->SetActive(false);
}

SceneObject* EnemyManager::EnemyStencilFromType(EnemyType enemyType) {
  Enemy* record = RecordOf(enemyType);
  return record ? record->EnemyStencil.Get() : nullptr;
}

bool EnemyManager::IsPolice(EnemyType enemyType) {
  Enemy* record = RecordOf(enemyType);
  return record && record->IsPolice;
}

Transform* EnemyManager::SpawnFolder(bool herd) const {
  SpawnParentManager* folders = SpawnParentManager::Instance();
  if (!folders) return nullptr;
  return herd ? folders->OtherEms.Get() : folders->Enemies.Get();
}

void EnemyManager::EnemySpawn(DisasterLevel disasterLevel) { StartRoutine(WaveRoutine(disasterLevel)); }

Routine EnemyManager::WaveRoutine(DisasterLevel level) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  if (!data) co_return;
  const EraType era = GameLinks::CurrentEra();
  if (era == EraType::BossDeer) co_return;
  std::vector<stagor::EnemySpawn>& waves =
      era == EraType::Normal ? data->EnemySpawnList : data->EnemySpawnList_Future;
  if (size_t(level) >= waves.size()) co_return;
  // A reference, so the counts written below land in the enemy data itself. Only the first entry
  // of levels D, C and B is set; further entries and other levels keep the counts from the data.
  stagor::EnemySpawn& wave = waves[size_t(level)];
  if (era == EraType::Normal && !wave.EnemySpawnCountList.empty()) {
    if (level == DisasterLevel::D) wave.EnemySpawnCountList[0].Count = kWaveCountD;
    if (level == DisasterLevel::C) wave.EnemySpawnCountList[0].Count = kWaveCountC;
    if (level == DisasterLevel::B) wave.EnemySpawnCountList[0].Count = kWaveCountB;
  }
  const size_t points = EnemySpawnPositionList.size();
  if (points == 0) {
    Log::Error("EnemyManager: no spawn points");
    co_return;
  }
  // A copy: an editor row may rewrite the asset's counts while the wave runs.
  const std::vector<EnemySpawnCount> entries = wave.EnemySpawnCountList;
  for (const EnemySpawnCount& entry : entries) {
    for (int index = 0; index < entry.Count; ++index) {
      // One frame passes before each spawn, which spreads the cost: an entry of 24 enemies takes
      // 24 frames. The stencil and the point are fetched after the wait, so neither pointer is
      // held across a frame.
      co_await EndOfFrame();
      SceneObject* stencil = EnemyStencilFromType(entry.enemyType);
      // The points are used in turn: six enemies on four points stand at 0, 1, 2, 3, 0, 1. The
      // next entry starts at point 0 again.
      Transform* point = EnemySpawnPositionList[size_t(index) % points].Get();
      // A skipped spawn still uses up its index and is not counted, so EnemyCount holds only
      // enemies that were really made.
      if (!stencil || !point) continue;
      World::Instantiate(*stencil, point->Position(), point->Rotation(), SpawnFolder(false));
      ++EnemyCount;
    }
  }
}

void EnemyManager::EnemySpawnAt(Transform* spawnTransform, EnemyType enemyType, int count) {
  SceneObject* stencil = EnemyStencilFromType(enemyType);
  if (!spawnTransform || !stencil) return;
  for (int i = 0; i < count; ++i) {
    World::Instantiate(*stencil, spawnTransform->Position(), spawnTransform->Rotation(), SpawnFolder(false));
    ++EnemyCount;
  }
}

void EnemyManager::OnFrame() {
  SpwanEmyContol* herds = SpwanEmyContol::Instance();
  if (!herds) return;
  // One run adds one animal, so the herd grows slowly: from two sheep it takes three runs of 100
  // seconds each to reach five, where the refill stops.
  if (herds->SheepNum <= 4 && !Issheep) StartRoutine(HerdRoutine(kSheep, &Issheep));
  if (herds->PandaNum < 3 && !IsPanda) StartRoutine(HerdRoutine(kPanda, &IsPanda));
  if (herds->RabbitNum <= 3 && !IsRabbit) StartRoutine(HerdRoutine(kRabbit, &IsRabbit));
  if (herds->BossNum <= 0 && !IsBoss) StartRoutine(RoamingBossRoutine());
}

// The herd is copied into the routine, while `running` points at a flag of this manager. The flag
// is lowered at the end even when no stencil or point was found, so OnFrame then tries again after
// another full wait.
Routine EnemyManager::HerdRoutine(Herd herd, bool* running) {
  *running = true;
  co_await Seconds(herd.waitSeconds);
  Log::Info("enemyType ++++{}", TypeName(herd.type));
  if (SceneObject* stencil = EnemyStencilFromType(herd.type)) {
    // The tag goes onto the stencil before the copy is made, because SpwanEmyContol recognises
    // herd animals by tag alone.
    stencil->tag = herd.tag;
    co_await EndOfFrame();
    Transform* point = EnemySpawnPositionList.empty() ? nullptr : EnemySpawnPositionList[0].Get();
    // The stencil pointer was held across a frame, so it is checked to be alive before it is
    // copied.
    if (point && Alive(stencil))
      World::Instantiate(*stencil, point->Position(), point->Rotation(), SpawnFolder(true));
  }
  *running = false;
}

Routine EnemyManager::RoamingBossRoutine() {
  // Raised before the wait and lowered only after the boss is counted, so OnFrame sees either the
  // flag or a BossNum above zero. If the boss was unset, BossNum stays 0 and a new wait starts for
  // the other one.
  IsBoss = true;
  co_await Seconds(kRoamingBossWait);
  RoamingBossCome();
  IsBoss = false;
}

void EnemyManager::RoamingBossCome() {
  SpwanEmyContol* herds = SpwanEmyContol::Instance();
  // Tested again here because a script can bring a boss in during the routine's wait.
  if (!herds || herds->BossNum > 0) return;
  // An unset boss is skipped: that boss never comes in this scene, and the other one is still counted.
  Ref<SceneObject>& boss = IsBossCome ? BossHouGe : BossJijia;
  if (boss) {
    boss->SetActive(true);
    herds->BossCame();
  }
  IsBossCome = !IsBossCome;
}

void EnemyManager::EnemyDied(EnemyType enemyType) {
  if (!IsPolice(enemyType)) return;
  // The count is lowered first and then compared: a death at 3 leaves 2 and returns, a death at 1
  // goes on to the ending.
  if (--EnemyCount > 0) return;
  EnemyCount = 0;
  BGMManager::PlayBGM(DisasterLevel::E);
  if (ExtinctionAnimator) ExtinctionAnimator->SetTrigger("Start");
  if (ExtinctTime) ExtinctTime->SetText(ExtinctTimeText());
}

void EnemyManager::EnemyDied(Transform* target) {
  SpawnParentManager* folders = SpawnParentManager::Instance();
  Transform* bodies = folders ? folders->DiedBodies.Get() : nullptr;
  if (!target || !bodies) return;
  target->SetParent(bodies);
  if (bodies->ChildCount() <= size_t(kKeptBodies)) return;
  // Relies on new children being added at the end of the folder, which makes child 0 the oldest
  // corpse.
  Transform* oldest = bodies->Child(0);
  // Detached first, so the folder's child count is right at once, whenever the destruction takes
  // effect.
  oldest->SetParent(nullptr);
  World::Destroy(&oldest->Owner());
}

std::string EnemyManager::FormatElapsed(float seconds) {
  // The cast drops the fraction and the remainder drops whole days: 90061 seconds become 3661,
  // shown as 1:01:01.
  long total = long(seconds) % (24 * 3600);
  return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string EnemyManager::ExtinctTimeText() const {
  return FormatElapsed(Time::RealNow() - extinctStartTime);
}

void SpwanEmyContol::Describe(Type<SpwanEmyContol>& type) {
  type.Field("SheepNum", &SpwanEmyContol::SheepNum)
      .Field("PandaNum", &SpwanEmyContol::PandaNum)
      .Field("RabbitNum", &SpwanEmyContol::RabbitNum)
      .Field("BossNum", &SpwanEmyContol::BossNum)
      .Method("BossCame", &SpwanEmyContol::BossCame)
      .Method("BossLeft", &SpwanEmyContol::BossLeft);
}

void SpwanEmyContol::OnCreate() {
  // The first one created stays the instance; later ones do not replace it.
  if (!instance) instance = this;
}

void SpwanEmyContol::OnStart() { SheepNum = PandaNum = RabbitNum = BossNum = 0; }

void SpwanEmyContol::UpdateMe() {
  // The herds are counted afresh from the direct children, so an animal's death needs no report.
  // BossNum is left out because it moves only through BossCame and BossLeft after the start.
  SheepNum = PandaNum = RabbitNum = 0;
  for (Transform* child : GetTransform().Children()) {
    const std::string& tag = child->Owner().tag;
    if (tag == EnemyManager::kSheep.tag) ++SheepNum;
    if (tag == EnemyManager::kPanda.tag) ++PandaNum;
    if (tag == EnemyManager::kRabbit.tag) ++RabbitNum;
  }
}

void EnemyCounter::UpdateMe() {
  // The lookup is done once, even when it finds nothing, so a text component added later is not
  // picked up.
  if (!lookedUp_) {
    _TEXT = GetComponent<ui::Text>();
    lookedUp_ = true;
  }
  EnemyManager* manager = EnemyManager::Instance();
  if (_TEXT && manager) _TEXT->SetText("ENEMY:" + std::to_string(manager->EnemyCount));
}

}  // namespace stagor
