/*
 * Binds the fields of the designer data to the names they carry as content, and gives code the
 * lookups into that data. Each Describe lists one type's fields for its Type object. At run time a
 * caller takes an asset from a static getter of DatassetManager, which finds the scene's manager
 * and returns its reference, and then picks a row by enum value. A null can come from either step,
 * so callers check both.
 */
#include "game/framework/data_assets.h"

#include "game/framework/stagor_setting.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace stagor {

// Only the tunable values are listed. The Tag_ and Sound_ names are compile-time constants and
// stay out of the content; the entries of Resolutions are described by Vector2Int itself.
void ConstantScriptable::Describe(Type<ConstantScriptable>& type) {
  type.Field("FORCE_SMALL", &ConstantScriptable::FORCE_SMALL)
      .Field("FORCE_MEDIUM", &ConstantScriptable::FORCE_MEDIUM)
      .Field("FORCE_LARGE", &ConstantScriptable::FORCE_LARGE)
      .Field("NormalMappingWeight", &ConstantScriptable::NormalMappingWeight)
      .Field("Resolutions", &ConstantScriptable::Resolutions);
}

// EffectManager picks an entry by its position and does not compare EffectTYPE, so moving an entry
// in the list changes which effect is shown even when its label moves along.
void Effect::Describe(Type<Effect>& type) {
  type.Field("Name", &Effect::Name)
      .Field("EffectTYPE", &Effect::EffectTYPE)
      .Field("ParticleObject", &Effect::ParticleObject)
      .Field("SoundEffect", &Effect::SoundEffect);
}

void Effect_Gun::Describe(Type<Effect_Gun>& type) {
  type.Field("GunType", &Effect_Gun::GunType)
      .Field("FireFXStencil", &Effect_Gun::FireFXStencil)
      .Field("ShellFXStencil", &Effect_Gun::ShellFXStencil)
      .Field("FireSFX", &Effect_Gun::FireSFX)
      .Field("FireInterval", &Effect_Gun::FireInterval);
}

// The levels E to A have a track each, but DisasterLevel::S has no field here, so code that maps a
// level to a track needs its own answer for S.
void BGM::Describe(Type<BGM>& type) {
  type.Field("BGM_E", &BGM::BGM_E)
      .Field("BGM_D", &BGM::BGM_D)
      .Field("BGM_C", &BGM::BGM_C)
      .Field("BGM_B", &BGM::BGM_B)
      .Field("BGM_A", &BGM::BGM_A)
      .Field("BGM_KOALA", &BGM::BGM_KOALA)
      .Field("BGM_BossDog", &BGM::BGM_BossDog)
      .Field("BGM_WARP", &BGM::BGM_WARP)
      .Field("BGM_Future", &BGM::BGM_Future)
      .Field("BGM_Riding", &BGM::BGM_Riding)
      .Field("BGM_Juke", &BGM::BGM_Juke)
      .Field("BGM_BossDeer", &BGM::BGM_BossDeer)
      .Field("BGM_Title", &BGM::BGM_Title);
}

// BGM is both a type and a member of this class; inside the class the plain name means the member,
// which is why its declaration spells the type stagor::BGM.
void EffectDataScriptable::Describe(Type<EffectDataScriptable>& type) {
  type.Field("EffectList", &EffectDataScriptable::EffectList)
      .Field("SFXList", &EffectDataScriptable::SFXList)
      .Field("EffectGunList", &EffectDataScriptable::EffectGunList)
      .Field("BGM", &EffectDataScriptable::BGM)
      .Field("SE_CAR_AccelHigh", &EffectDataScriptable::SE_CAR_AccelHigh)
      .Field("SE_CAR_AccelLow", &EffectDataScriptable::SE_CAR_AccelLow)
      .Field("SE_CAR_DecelHigh", &EffectDataScriptable::SE_CAR_DecelHigh)
      .Field("SE_CAR_DecelLow", &EffectDataScriptable::SE_CAR_DecelLow)
      .Field("SE_CAR_AccelHigh_SF", &EffectDataScriptable::SE_CAR_AccelHigh_SF)
      .Field("SE_CAR_AccelLow_SF", &EffectDataScriptable::SE_CAR_AccelLow_SF)
      .Field("SE_CAR_DecelHigh_SF", &EffectDataScriptable::SE_CAR_DecelHigh_SF)
      .Field("SE_CAR_DecelLow_SF", &EffectDataScriptable::SE_CAR_DecelLow_SF);
}

void DeerAttack::Describe(Type<DeerAttack>& type) {
  type.Field("dAttackType", &DeerAttack::dAttackType)
      .Field("Damage", &DeerAttack::Damage)
      .Field("DamageInterval", &DeerAttack::DamageInterval)
      .Field("activateRagdoll", &DeerAttack::activateRagdoll)
      .Field("effectType", &DeerAttack::effectType);
}

void DeerAttackDataScriptable::Describe(Type<DeerAttackDataScriptable>& type) {
  type.Field("AttackList", &DeerAttackDataScriptable::AttackList);
}

// The position decides, and the row's own dAttackType is not checked. With 32 rows,
// Car_Tackle_Future (32) is refused because 32 >= 32. The pointer leads into AttackList, so it
// must not be kept across a change of that vector's size.
const DeerAttack* DeerAttackDataScriptable::Row(DAttackType kind) const {
  size_t index = size_t(kind);
  if (int(kind) < 0 || index >= AttackList.size()) {
    Log::Error("the attack table has no row {}", int(kind));
    return nullptr;
  }
  return &AttackList[index];
}

// The content names differ from the private members, as "EffectData" does from effectData_;
// renaming a member leaves the content alone, renaming a string does not.
void DatassetManager::Describe(Type<DatassetManager>& type) {
  type.Field("EffectData", &DatassetManager::effectData_)
      .Field("Constant", &DatassetManager::constant_)
      .Field("DeerAttackData", &DatassetManager::deerAttackData_)
      .Field("EnemyData", &DatassetManager::enemyData_)
      .Field("STAGORSetting", &DatassetManager::stagorSetting_);
}

// For the getters whose data a scene is expected to have: a missing manager is logged at every
// call, and the caller still receives nullptr.
DatassetManager* DatassetManager::Required() {
  DatassetManager* manager = Instance();
  if (!manager) Log::Error("no DatassetManager in the loaded scenes");
  return manager;
}

EffectDataScriptable* DatassetManager::EffectData() {
  DatassetManager* manager = Required();
  return manager ? manager->effectData_.get() : nullptr;
}

void EnemyAttack::Describe(Type<EnemyAttack>& type) {
  type.Field("AttackName", &EnemyAttack::AttackName)
      .Field("Damage", &EnemyAttack::Damage)
      .Field("DamageInterval", &EnemyAttack::DamageInterval)
      .Field("activateRagdoll", &EnemyAttack::activateRagdoll)
      .Field("effectType", &EnemyAttack::effectType);
}

// deathTask starts as Coin, a real task, so it cannot by itself mean "no task"; deathTaskStep None
// says that.
void Enemy::Describe(Type<Enemy>& type) {
  type.Field("enemyType", &Enemy::enemyType)
      .Field("EnemyAttackList", &Enemy::EnemyAttackList)
      .Field("EnemyStencil", &Enemy::EnemyStencil)
      .Field("Durability", &Enemy::Durability)
      .Field("IsPolice", &Enemy::IsPolice)
      .Field("Voices_Damaged", &Enemy::Voices_Damaged)
      .Field("Voices_Dead", &Enemy::Voices_Dead)
      .Field("DeadRagdoll", &Enemy::DeadRagdoll)
      .Field("deathTask", &Enemy::deathTask)
      .Field("deathTaskStep", &Enemy::deathTaskStep)
      .Field("keepsBody", &Enemy::keepsBody);
}

void EnemySpawnCount::Describe(Type<EnemySpawnCount>& type) {
  type.Field("enemyType", &EnemySpawnCount::enemyType).Field("Count", &EnemySpawnCount::Count);
}

void EnemySpawn::Describe(Type<EnemySpawn>& type) {
  type.Field("disasterLevel", &EnemySpawn::disasterLevel)
      .Field("EnemySpawnCountList", &EnemySpawn::EnemySpawnCountList)
      .Field("NecessaryThrill", &EnemySpawn::NecessaryThrill)
      .Field("Hour", &EnemySpawn::Hour);
}

// Inside this struct the plain name EnemySpawnCount is this method, so the entry type needs its
// stagor:: prefix. Counts are not added up: with Police 3, Dog 1, Police 2, asking for Police
// gives 3.
int EnemySpawn::EnemySpawnCount(stagor::EnemyType type) const {
  for (const stagor::EnemySpawnCount& entry : EnemySpawnCountList)
    if (entry.enemyType == type) return entry.Count;
  return 0;
}

void EnemyDataScriptable::Describe(Type<EnemyDataScriptable>& type) {
  type.Field("EnemyList", &EnemyDataScriptable::EnemyList)
      .Field("EnemySpawnList", &EnemyDataScriptable::EnemySpawnList)
      .Field("EnemySpawnList_Future", &EnemyDataScriptable::EnemySpawnList_Future);
}

// A negative value turns into a huge size_t, so the one comparison refuses it too. Unlike Row, a
// miss is not logged. The record is the shared one, not a copy: a write through the pointer is
// seen by every later reader.
Enemy* EnemyDataScriptable::Record(stagor::EnemyType type) {
  auto index = static_cast<size_t>(type);
  return index < EnemyList.size() ? &EnemyList[index] : nullptr;
}

EnemyDataScriptable* DatassetManager::EnemyData() {
  DatassetManager* manager = Instance();  // optional: scenes without enemies carry none
  return manager ? manager->enemyData_.get() : nullptr;
}

// Asks Instance directly, as EnemyData does, so a scene without a manager gives nullptr with no
// error in the log.
STAGORSettingScriptable* DatassetManager::STAGORSetting() {
  DatassetManager* manager = Instance();
  return manager ? manager->stagorSetting_.get() : nullptr;
}

DeerAttackDataScriptable* DatassetManager::DeerAttackData() {
  DatassetManager* manager = Required();
  return manager ? manager->deerAttackData_.get() : nullptr;
}

// Only the missing manager is logged, by Required; a null reference on an existing manager is
// passed on silently.
ConstantScriptable* DatassetManager::Constant() {
  DatassetManager* manager = Required();
  return manager ? manager->constant_.get() : nullptr;
}

}  // namespace stagor
