#pragma once
// Enumerations that the framework's services take and that every game system shares. Each has the table
// of its names beside it, which the framework's registration list reads.
#include <cstdint>
#include "engine/core/enum_table.h"

#include "engine/core/enum_table.h"

namespace stagor {

/// The era of a scene.
enum class EraType : int32_t { Normal = 0, Future = 1, BossDeer = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<EraType> kEraTypeNames[] = {
    {EraType::Normal, "Normal"}, {EraType::Future, "Future"}, {EraType::BossDeer, "BossDeer"}};
static_assert(EnumRowsDense(kEraTypeNames));

/// The disaster level of the thrill meter, lowest first.
enum class DisasterLevel : int32_t { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DisasterLevel> kDisasterLevelNames[] = {
    {DisasterLevel::E, "E"}, {DisasterLevel::D, "D"}, {DisasterLevel::C, "C"},
    {DisasterLevel::B, "B"}, {DisasterLevel::A, "A"}, {DisasterLevel::S, "S"}};
static_assert(EnumRowsDense(kDisasterLevelNames));

/// The ten tasks of the task tracker, in the order it evaluates them.
enum class TaskKind : int32_t { Coin, Tree, Build, SLM, Car, Panda, GaoDa, HouGe, KeJi, DaShe };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<TaskKind> kTaskKindNames[] = {
    {TaskKind::Coin, "Coin"},   {TaskKind::Tree, "Tree"},   {TaskKind::Build, "Build"},
    {TaskKind::SLM, "SLM"},     {TaskKind::Car, "Car"},     {TaskKind::Panda, "Panda"},
    {TaskKind::GaoDa, "GaoDa"}, {TaskKind::HouGe, "HouGe"}, {TaskKind::KeJi, "KeJi"},
    {TaskKind::DaShe, "DaShe"}};
static_assert(EnumRowsDense(kTaskKindNames));

/// What an enemy kind's death writes to the task tracker: nothing, the whole event (count, and the task's
/// entry into the chain), or the count alone (the kinds whose task entered the chain when first met).
enum class DeathTaskStep : int32_t { None = 0, Event = 1, Count = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DeathTaskStep> kDeathTaskStepNames[] = {
    {DeathTaskStep::None, "None"}, {DeathTaskStep::Event, "Event"}, {DeathTaskStep::Count, "Count"}};
static_assert(EnumRowsDense(kDeathTaskStepNames));

/// The kinds of the city's characters; the enemy data holds one record per value.
enum class EnemyType {
  Other = 0,
  CivilMale,
  CivilFemale,
  Police,
  Sheep,
  Car_Panda,
  Rabbit,
  TVMan,
  Fish,
  Dragon,
  Mech,
  GunSpawner,
  Dog,
  BossDog,
  Robot,
  Koala_Big,
  BigSaru,
  Snake,
  SheepMuscle,
  Deer_Future,
  Soldier,
  Zombie,
  HouGe,
  JiJia = 23,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<EnemyType> kEnemyTypeNames[] = {{EnemyType::Other, "Other"},
                                                         {EnemyType::CivilMale, "CivilMale"},
                                                         {EnemyType::CivilFemale, "CivilFemale"},
                                                         {EnemyType::Police, "Police"},
                                                         {EnemyType::Sheep, "Sheep"},
                                                         {EnemyType::Car_Panda, "Car_Panda"},
                                                         {EnemyType::Rabbit, "Rabbit"},
                                                         {EnemyType::TVMan, "TVMan"},
                                                         {EnemyType::Fish, "Fish"},
                                                         {EnemyType::Dragon, "Dragon"},
                                                         {EnemyType::Mech, "Mech"},
                                                         {EnemyType::GunSpawner, "GunSpawner"},
                                                         {EnemyType::Dog, "Dog"},
                                                         {EnemyType::BossDog, "BossDog"},
                                                         {EnemyType::Robot, "Robot"},
                                                         {EnemyType::Koala_Big, "Koala_Big"},
                                                         {EnemyType::BigSaru, "BigSaru"},
                                                         {EnemyType::Snake, "Snake"},
                                                         {EnemyType::SheepMuscle, "SheepMuscle"},
                                                         {EnemyType::Deer_Future, "Deer_Future"},
                                                         {EnemyType::Soldier, "Soldier"},
                                                         {EnemyType::Zombie, "Zombie"},
                                                         {EnemyType::HouGe, "HouGe"},
                                                         {EnemyType::JiJia, "JiJia"}};
static_assert(EnumRowsDense(kEnemyTypeNames));

/// Kinds of particle effect; each value indexes the effect list of the effect data.
enum class EffectType : int32_t {
  Foot = 0,
  BlowOff_Car = 1,
  HumanAttack = 2,
  AntlersStuck = 3,
  Explosion_S = 4,
  Explosion_M = 5,
  Explosion_L = 6,
  EnemyAttack = 7,
  CowSummon_Red = 8,
  CowSummon_Blue = 9,
  None = 10,
  Explosion_Grenade = 11,
  Ricochet_Normal = 12,
  Ricochet_Rabbit = 13,
  FlyEffect = 14,
  Ricochet_Robo = 15,
  PunchFinish = 16,
  LightSaber = 17,
  LightningExplosion = 18,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<EffectType> kEffectTypeNames[] = {
    {EffectType::Foot, "Foot"},
    {EffectType::BlowOff_Car, "BlowOff_Car"},
    {EffectType::HumanAttack, "HumanAttack"},
    {EffectType::AntlersStuck, "AntlersStuck"},
    {EffectType::Explosion_S, "Explosion_S"},
    {EffectType::Explosion_M, "Explosion_M"},
    {EffectType::Explosion_L, "Explosion_L"},
    {EffectType::EnemyAttack, "EnemyAttack"},
    {EffectType::CowSummon_Red, "CowSummon_Red"},
    {EffectType::CowSummon_Blue, "CowSummon_Blue"},
    {EffectType::None, "None"},
    {EffectType::Explosion_Grenade, "Explosion_Grenade"},
    {EffectType::Ricochet_Normal, "Ricochet_Normal"},
    {EffectType::Ricochet_Rabbit, "Ricochet_Rabbit"},
    {EffectType::FlyEffect, "FlyEffect"},
    {EffectType::Ricochet_Robo, "Ricochet_Robo"},
    {EffectType::PunchFinish, "PunchFinish"},
    {EffectType::LightSaber, "LightSaber"},
    {EffectType::LightningExplosion, "LightningExplosion"}};
static_assert(EnumRowsDense(kEffectTypeNames));

/// Kinds of shot; each value indexes the gun effects of the effect data.
enum class GunType : int32_t {
  Other = 0,
  DesertEagle = 1,
  AK47 = 2,
  RabbitGun = 3,
  FishWater = 4,
  Grenade = 5,
  SubMachineGun = 6,
  RoboGun = 7,
  Revolver = 8,
  P01 = 9,
  GLA01 = 10,
  GAT01 = 11,
  SG01 = 12,
  FT01 = 13,
  DMR01 = 14,
  SMG02 = 15,
  LMG01 = 16,
  Rocketpods = 17,
  LA = 18,
  EG01 = 19,
  MiniGun = 20,
  Remington = 21,
  Rpg = 22,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<GunType> kGunTypeNames[] = {{GunType::Other, "Other"},
                                                     {GunType::DesertEagle, "DesertEagle"},
                                                     {GunType::AK47, "AK47"},
                                                     {GunType::RabbitGun, "RabbitGun"},
                                                     {GunType::FishWater, "FishWater"},
                                                     {GunType::Grenade, "Grenade"},
                                                     {GunType::SubMachineGun, "SubMachineGun"},
                                                     {GunType::RoboGun, "RoboGun"},
                                                     {GunType::Revolver, "Revolver"},
                                                     {GunType::P01, "P01"},
                                                     {GunType::GLA01, "GLA01"},
                                                     {GunType::GAT01, "GAT01"},
                                                     {GunType::SG01, "SG01"},
                                                     {GunType::FT01, "FT01"},
                                                     {GunType::DMR01, "DMR01"},
                                                     {GunType::SMG02, "SMG02"},
                                                     {GunType::LMG01, "LMG01"},
                                                     {GunType::Rocketpods, "Rocketpods"},
                                                     {GunType::LA, "LA"},
                                                     {GunType::EG01, "EG01"},
                                                     {GunType::MiniGun, "MiniGun"},
                                                     {GunType::Remington, "Remington"},
                                                     {GunType::Rpg, "Rpg"}};
static_assert(EnumRowsDense(kGunTypeNames));

/// Kinds of player attack; each value is also the row of the attack table.
enum class DAttackType : int32_t {
  Other = 0,
  Foot = 1,
  Beam = 2,
  Beam_Big = 3,
  Car_Tackle = 4,
  Human_Tackle = 5,
  Horse_Tackle = 6,
  Horse_Attack = 7,
  ChainSaw = 8,
  Truck_Tackle = 9,
  DesertEagle = 10,
  AK47 = 11,
  FishWater = 12,
  Grenade = 13,
  RabbitGun = 14,
  SubMachineGun = 15,
  RoboGun = 16,
  PunchRuch = 17,
  PunchFinish = 18,
  Katana = 19,
  LightSaber = 20,
  Revolver = 21,
  P01 = 22,
  GLA01 = 23,
  GAT01 = 24,
  SG01 = 25,
  FT01 = 26,
  DMR01 = 27,
  SMG02 = 28,
  LMG01 = 29,
  Rocketpods = 30,
  EG01 = 31,
  Car_Tackle_Future = 32,
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<DAttackType> kDAttackTypeNames[] = {
    {DAttackType::Other, "Other"},
    {DAttackType::Foot, "Foot"},
    {DAttackType::Beam, "Beam"},
    {DAttackType::Beam_Big, "Beam_Big"},
    {DAttackType::Car_Tackle, "Car_Tackle"},
    {DAttackType::Human_Tackle, "Human_Tackle"},
    {DAttackType::Horse_Tackle, "Horse_Tackle"},
    {DAttackType::Horse_Attack, "Horse_Attack"},
    {DAttackType::ChainSaw, "ChainSaw"},
    {DAttackType::Truck_Tackle, "Truck_Tackle"},
    {DAttackType::DesertEagle, "DesertEagle"},
    {DAttackType::AK47, "AK47"},
    {DAttackType::FishWater, "FishWater"},
    {DAttackType::Grenade, "Grenade"},
    {DAttackType::RabbitGun, "RabbitGun"},
    {DAttackType::SubMachineGun, "SubMachineGun"},
    {DAttackType::RoboGun, "RoboGun"},
    {DAttackType::PunchRuch, "PunchRuch"},
    {DAttackType::PunchFinish, "PunchFinish"},
    {DAttackType::Katana, "Katana"},
    {DAttackType::LightSaber, "LightSaber"},
    {DAttackType::Revolver, "Revolver"},
    {DAttackType::P01, "P01"},
    {DAttackType::GLA01, "GLA01"},
    {DAttackType::GAT01, "GAT01"},
    {DAttackType::SG01, "SG01"},
    {DAttackType::FT01, "FT01"},
    {DAttackType::DMR01, "DMR01"},
    {DAttackType::SMG02, "SMG02"},
    {DAttackType::LMG01, "LMG01"},
    {DAttackType::Rocketpods, "Rocketpods"},
    {DAttackType::EG01, "EG01"},
    {DAttackType::Car_Tackle_Future, "Car_Tackle_Future"}};
static_assert(EnumRowsDense(kDAttackTypeNames));

}  // namespace stagor
