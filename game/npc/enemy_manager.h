#pragma once
// The enemy population of a scene. EnemyManager spawns the wave of a disaster level from the enemy data of
// the current era (one enemy per frame, at its spawn points in turn), single summons for bosses, keeps the
// three ambient herds topped up on slow timers, brings in one of the two roaming bosses when none is
// about, counts the living wave enemies and keeps the last four corpses. SpwanEmyContol counts the herd
// animals below its own object; EnemyCounter shows the count on the HUD.
#include <string>
#include <vector>

#include "game/framework/game_types.h"
#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class SceneObject;
class Transform;

namespace ui {
class Text;
}  // namespace ui

class EnemyManager : public SingletonSerializedBehaver<EnemyManager> {
 public:
  static void Describe(Type<EnemyManager>& type);
  static constexpr int kKeptBodies = 4;
  /// Counts the present era's waves are set to at levels D, C and B.
  static constexpr int kWaveCountD = 6, kWaveCountC = 12, kWaveCountB = 24;

  /// One ambient herd or the roaming boss: when it tops up, after how long, with which kind and tag.
  struct Herd {
    EnemyType type;
    const char* tag;
    float waitSeconds;
  };
  static constexpr Herd kSheep{EnemyType::Sheep, "Sheep", 100};
  static constexpr Herd kPanda{EnemyType::Car_Panda, "Panda", 200};
  static constexpr Herd kRabbit{EnemyType::Rabbit, "Rabbit", 300};
  static constexpr float kRoamingBossWait = 400;

  std::vector<Ref<Transform>> EnemySpawnPositionList;
  int EnemyCount = 0;
  Ref<Animator> ExtinctionAnimator;
  Ref<ui::Text> ExtinctTime;
  float extinctStartTime = 0;  // real seconds since the app started
  bool Issheep = false, IsPanda = false, IsRabbit = false, IsBoss = false;
  Ref<SceneObject> BossJijia, BossHouGe;
  bool IsBossCome = false;  // false: BossJijia comes next

  void OnStart() override;
  void OnFrame() override;

  /// Starts the wave routine of a level and returns at once.
  void EnemySpawn(DisasterLevel disasterLevel);
  /// Makes `count` enemies of a kind at `spawnTransform` at once, each counted.
  void EnemySpawnAt(Transform* spawnTransform, EnemyType enemyType, int count);
  /// The next roaming boss comes now (the robot first, then the monkey, in turn), unless one still roams;
  /// the routine calls it after its wait, and a script may call it to start a fight.
  void RoamingBossCome();
  static SceneObject* EnemyStencilFromType(EnemyType enemyType);
  static bool IsPolice(EnemyType enemyType);
  /// Counts a death of a kind: only wave kinds lower the count; the last one raises the banner.
  void EnemyDied(EnemyType enemyType);
  /// Keeps a corpse under the bodies' folder; the fifth removes the oldest.
  void EnemyDied(Transform* target);
  /// The real time since the manager started, as h:mm:ss.
  std::string ExtinctTimeText() const;
  /// h:mm:ss of a number of seconds; hours wrap after 24.
  static std::string FormatElapsed(float seconds);

 private:
  Routine WaveRoutine(DisasterLevel level);
  Routine HerdRoutine(Herd herd, bool* running);
  Routine RoamingBossRoutine();
  Transform* SpawnFolder(bool herd) const;
};

class SpwanEmyContol : public UpdateFromEx {
 public:
  static void Describe(Type<SpwanEmyContol>& type);
  static inline Ref<SpwanEmyContol> instance;

  int SheepNum = 0, PandaNum = 0, RabbitNum = 0, BossNum = 0;

  void OnCreate() override;
  void OnStart() override;
  void UpdateMe() override;
  /// A roaming boss came or went.
  void BossCame() { ++BossNum; }
  void BossLeft() { --BossNum; }
  static SpwanEmyContol* Instance() { return instance.Get(); }
};

/// The HUD's "ENEMY:" label.
class EnemyCounter : public UpdateFromEx {
 public:
  static void Describe(Type<EnemyCounter>&) {}
  void UpdateMe() override;

 private:
  Ref<ui::Text> _TEXT;
  bool lookedUp_ = false;
};

}  // namespace stagor
