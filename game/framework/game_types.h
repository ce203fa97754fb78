#pragma once
// Enumerations that the framework's services take and that every game system shares. Their names are
// registered for content and dumps in the framework's registration list.
#include <cstdint>

namespace stagor {

/// The era of a scene.
enum class EraType : int32_t { Normal = 0, Future = 1, BossDeer = 2 };

/// The disaster level of the thrill meter, lowest first.
enum class DisasterLevel : int32_t { E = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };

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
};

}  // namespace stagor
