#pragma once
// Enumerations that the framework's services take and that every game system shares. Their names are
// registered for content and dumps in the framework's registration list.
#include <cstdint>

namespace stagor {

/// The era of a scene.
enum class EraType : int32_t { Normal = 0, Future = 1, BossDeer = 2 };

/// The disaster level of the thrill meter, lowest first.
enum class DisasterLevel : int32_t { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };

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

}  // namespace stagor
