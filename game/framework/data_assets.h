#pragma once
// The designer data that any code reads without a reference of its own: the constants and the effect and
// sound data, served by the scene singleton DatassetManager. The values are content (content/data/*.json).
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/type.h"
#include "game/framework/game_types.h"
#include "game/framework/singleton.h"

namespace stagor {

class SceneObject;
class STAGORSettingScriptable;

/// An integer pair, such as a screen resolution (width, height).
struct Vector2Int {
  static void Describe(Type<Vector2Int>& type) { type.Field("x", &Vector2Int::x).Field("y", &Vector2Int::y); }
  int x = 0;
  int y = 0;
};

class ConstantScriptable : public DataAsset {
 public:
  static void Describe(Type<ConstantScriptable>& type);

  static constexpr const char* Tag_Zone = "Zone";
  static constexpr const char* Tag_Civil = "Civil";
  static constexpr const char* Tag_Equip = "EquipTrigger";
  static constexpr const char* Tag_MountTrigger = "MountTrigger";
  static constexpr const char* Tag_Grabbable = "Grabbable";
  // Mixer groups whose level is set in decibels.
  static constexpr const char* Sound_Master = "Master";
  static constexpr const char* Sound_BGM = "BGM";
  static constexpr const char* Sound_SE = "SE";
  static constexpr const char* Sound_SE_Timeline = "SE_Timeline";

  float FORCE_SMALL = 0;   // blow-off impulses of the player, the damage router, pushes and guns
  float FORCE_MEDIUM = 0;  // the enemies' blow-off
  float FORCE_LARGE = 0;   // the player's blow-off move
  float NormalMappingWeight = 0;
  std::vector<Vector2Int> Resolutions;  // the screen settings' list
};

/// One particle effect: entry i of the effect list is the effect of EffectType value i.
struct Effect {
  static void Describe(Type<Effect>& type);
  std::string Name = "なまえ";
  EffectType EffectTYPE = EffectType::Foot;  // a label; the list is indexed by position
  Ref<SceneObject> ParticleObject;           // the effect's template; none shows nothing
  std::string SoundEffect;                   // clip played with it; empty plays nothing
};

/// The effects of one kind of shot: entry i belongs to GunType value i.
struct Effect_Gun {
  static void Describe(Type<Effect_Gun>& type);
  stagor::GunType GunType = stagor::GunType::Other;  // a label; the list is indexed by position
  Ref<SceneObject> FireFXStencil;                    // muzzle flash template
  Ref<SceneObject> ShellFXStencil;                   // ejected shells template
  std::string FireSFX;
  float FireInterval = 0.5f;  // seconds between shots
};

/// The music: one track per disaster level E to A, then the special tracks.
struct BGM {
  static void Describe(Type<BGM>& type);
  std::string BGM_E, BGM_D, BGM_C, BGM_B, BGM_A, BGM_KOALA, BGM_BossDog, BGM_WARP, BGM_Future, BGM_Riding,
      BGM_Juke, BGM_BossDeer, BGM_Title;
};

class EffectDataScriptable : public DataAsset {
 public:
  static void Describe(Type<EffectDataScriptable>& type);

  std::vector<Effect> EffectList;    // indexed by EffectType; needs all 19 entries
  std::vector<std::string> SFXList;  // sound effects by index
  std::vector<Effect_Gun> EffectGunList;
  stagor::BGM BGM;
  // Vehicle engine clips; kept for the data, read by nothing.
  std::string SE_CAR_AccelHigh, SE_CAR_AccelLow, SE_CAR_DecelHigh, SE_CAR_DecelLow;
  std::string SE_CAR_AccelHigh_SF, SE_CAR_AccelLow_SF, SE_CAR_DecelHigh_SF, SE_CAR_DecelLow_SF;
};

/// One row of the player attack table.
struct DeerAttack {
  static void Describe(Type<DeerAttack>& type);
  stagor::DAttackType dAttackType = stagor::DAttackType::Other;  // a label; the table is indexed by position
  int Damage = 0;
  float DamageInterval = 0;  // seconds between two accepted hits on one target; 0 or less: no limit
  bool activateRagdoll = false;
  stagor::EffectType effectType = stagor::EffectType::None;  // spawned at the hit point
};

/// The player attack table: row i describes DAttackType value i.
class DeerAttackDataScriptable : public DataAsset {
 public:
  static void Describe(Type<DeerAttackDataScriptable>& type);
  std::vector<DeerAttack> AttackList;
  /// The row of a kind, or nullptr (logged) when the table has none.
  const DeerAttack* Row(DAttackType kind) const;
};

/// One attack of an enemy kind; attack components copy it whole.
struct EnemyAttack {
  static void Describe(Type<EnemyAttack>& type);
  std::string AttackName;  // a label
  int Damage = 0;
  float DamageInterval = 0;  // seconds between two accepted hits; 0 or less: no limit
  bool activateRagdoll = false;
  stagor::EffectType effectType = stagor::EffectType::None;
};

/// What the game knows of one enemy kind.
struct Enemy {
  static void Describe(Type<Enemy>& type);
  stagor::EnemyType enemyType = stagor::EnemyType::Other;  // a label; the list is indexed by position
  std::vector<EnemyAttack> EnemyAttackList;
  Ref<SceneObject> EnemyStencil;  // what the spawner makes
  float Durability = 1;           // incoming damage is divided by it; 0 or less: any hit is fatal
  bool IsPolice = false;          // a wave enemy: counted while alive
  std::vector<std::string> Voices_Damaged, Voices_Dead;
  Ref<SceneObject> DeadRagdoll;  // the corpse swapped in when the character has no ragdoll
  /// The task its death writes, and how (nothing by default).
  stagor::TaskKind deathTask = stagor::TaskKind::Coin;
  stagor::DeathTaskStep deathTaskStep = stagor::DeathTaskStep::None;
  /// It keeps its own body when it dies: no corpse is swapped in, nothing is destroyed (the giants).
  bool keepsBody = false;
};

struct EnemySpawnCount {
  static void Describe(Type<EnemySpawnCount>& type);
  stagor::EnemyType enemyType = stagor::EnemyType::Other;
  int Count = 0;
};

/// The wave, the thrill threshold and the clock hour of one disaster level.
struct EnemySpawn {
  static void Describe(Type<EnemySpawn>& type);
  stagor::DisasterLevel disasterLevel = stagor::DisasterLevel::E;  // a label
  std::vector<stagor::EnemySpawnCount> EnemySpawnCountList;
  float NecessaryThrill = 0;
  int Hour = 14;
  /// The count of the first entry of that type, 0 when the wave has none.
  int EnemySpawnCount(stagor::EnemyType type) const;
};

class EnemyDataScriptable : public DataAsset {
 public:
  static void Describe(Type<EnemyDataScriptable>& type);
  std::vector<Enemy> EnemyList;                   // indexed by EnemyType
  std::vector<EnemySpawn> EnemySpawnList;         // indexed by DisasterLevel, the present era
  std::vector<EnemySpawn> EnemySpawnList_Future;  // the same for the future era
  /// The record of a kind, or nullptr when the list has none.
  Enemy* Record(stagor::EnemyType type);
};

/// Serves the data assets set on it in the scene. The getters log an error and give nullptr when no
/// manager is in the loaded scenes.
class DatassetManager : public SingletonBehaver<DatassetManager> {
 public:
  static void Describe(Type<DatassetManager>& type);

  static EffectDataScriptable* EffectData();
  static ConstantScriptable* Constant();
  static DeerAttackDataScriptable* DeerAttackData();
  static EnemyDataScriptable* EnemyData();
  /// The feature switches set on the manager, else none (optional: the player's hub carries its own).
  static STAGORSettingScriptable* STAGORSetting();

 private:
  static DatassetManager* Required();

  AssetRef<EffectDataScriptable> effectData_;
  AssetRef<ConstantScriptable> constant_;
  AssetRef<DeerAttackDataScriptable> deerAttackData_;
  AssetRef<EnemyDataScriptable> enemyData_;
  AssetRef<STAGORSettingScriptable> stagorSetting_;
};

}  // namespace stagor
