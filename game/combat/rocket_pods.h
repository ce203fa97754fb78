#pragma once
// Rocket pods: while the attack button is held they lock on to what the aim ray touches, one HUD mark per
// target; on release each locked target gets one homing rocket from its own launcher. A launcher is a
// particle system whose rockets steer toward its target and route their first hit as a Rocketpods attack.
#include <memory>
#include <utility>
#include <vector>

#include "engine/particles/particle_types.h"
#include "game/combat/guns.h"
#include "game/combat/projectiles.h"

namespace stagor {

class Collider;
class ParticleSystem;
namespace ui {
class RectTransform;
}

class HomingMissile : public UpdateFromEx {
 public:
  static void Describe(Type<HomingMissile>& type);
  void OnStart() override;
  void UpdateMe() override;
  /// Aims the launcher at `target` and launches one rocket.
  void Fire(Collider& newTarget);
  /// The hit test of one rocket: the first thing ahead that is not the ground takes the hit.
  void RayCheck(const Particle& particle);

  Ref<Collider> target;
  float speed = 10;       // steering gain
  float maxSpeed = 50;    // metres a second
  float homingDelay = 1;  // larger steers more softly
  Ref<ParticleSystem> m_System;
  std::vector<Particle> m_Particles;
  ProjectileData projectileData;
  HitData hitData;
};

class DEquip_RocketPods : public DEquip_Gun {
 public:
  static void Describe(Type<DEquip_RocketPods>& type);
  void OnEquip() override;
  /// Taken off while locking, the marks hide and free and nothing launches later.
  void OnUnequip() override;
  void UpdateMe() override;
  void Fire() override {}
  void FixedUpdateMe() override {}

  void DicitionaryInit();
  void AddTargetCheck();
  bool DictionaryContainsOrMax(const Collider& collider) const;
  void DicitionaryAdd(Collider& collider);
  void UpdateMarks();
  void FireMissle();

  std::vector<Ref<HomingMissile>> Missiles;
  bool isFired = true;
  std::vector<std::pair<Ref<ui::RectTransform>, Ref<Collider>>> TargetDictionary;
  float coolTime = 2;  // seconds between two launches
  float firedTime = -1e9f;

  static constexpr int kSoundLock = 25;
};

}  // namespace stagor
