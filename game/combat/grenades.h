#pragma once
// Explosives: the grenade is lobbed in a spinning arc toward where the camera looks, the launcher shell
// flies straight at that point. Both bounce as physics bodies and burst into area damage when their fuse
// runs out (or on contact with the contact mask's layers).
#include <memory>

#include "game/combat/projectiles.h"

namespace stagor {

class Rigidbody;

/// What grenades and shells share: the launch, the fuse and the burst.
class ThrownExplosive : public UpdateFromEx, public IProjectile {
 public:
  void OnCreate() override;
  void Initialize(std::shared_ptr<ProjectileData> data) override;
  void UpdateMe() override;
  void Explode();
  void Destroy();

  std::shared_ptr<ProjectileData> projectileData;
  uint32_t layerMask = 0;
  float deltaTime = 0;
  float lifeTime = 3;   // seconds before it bursts
  float maxRange = 35;  // metres from the camera to the aim point
  Ref<Rigidbody> rigidbody;

  static constexpr float kBlastRadius = 5;
  static constexpr float kContactMargin = 0.3f;

 protected:
  /// The launch velocity toward `aim`, for a throw speed `s` over the way `d`.
  virtual Vec3 LaunchVelocity(const Vec3& d, float s) const = 0;
  virtual void Spin() {}
};

class Grenade : public ThrownExplosive {
 public:
  static void Describe(Type<Grenade>&) {}

 protected:
  Vec3 LaunchVelocity(const Vec3& d, float s) const override;
  void Spin() override;
};

class GLA01 : public ThrownExplosive {
 public:
  static void Describe(Type<GLA01>&) {}

 protected:
  Vec3 LaunchVelocity(const Vec3& d, float s) const override;
};

class AreaDamage {
 public:
  /// One blast of an attack row: its effect at `position`, and its damage, without interval, to every
  /// destructible within `radius` (the first kMaxColliders the query gives).
  static void DamageFromDeer(DAttackType type, float radius, const Vec3& position);

  static constexpr uint32_t layerMask = (1u << 0) | (1u << 18) | (1u << 19);
  static constexpr size_t kMaxColliders = 16;
};

}  // namespace stagor
