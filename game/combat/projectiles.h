#pragma once
// Every bullet: a shot names its gun type, a start and an aim point; the manager takes a pooled object of
// the gun type's template, adds the flight behaviour and starts it. A straight bullet casts a short ray
// ahead each frame, routes a hit through the damage router and goes back to its pool on a hit or when its
// life runs out.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Collider;
class SceneObject;
struct PhysicsHit;

/// One ray hit, as projectiles and the router pass it on.
struct HitData {
  Collider* collider = nullptr;
  bool result = false;
  Ref<SceneObject> hitObject;
  Vec3 direction{0};  // the surface normal
  Vec3 position{0};
  float distance = 0;
};

/// The record of one shot.
struct ProjectileData {
  bool IsDeersAttack = true;
  stagor::DAttackType DAttackType = stagor::DAttackType::Other;
  EnemyAttack EAttack;  // an enemy's shot: its attack record
  uint32_t HitLayerMask = 0;
  std::string stencil = "DefaultBullet";
  Vec3 startPosition{0}, endPosition{0}, position{0};
  float speed = 50;  // metres per second
  Vec3 direction{0};
  float strength = 1, sourceStrength = 1;
  float lifetime = 3, sourceLifeTime = 3;  // seconds
  float lifePercentage = 1;
  // Carried along and read by nothing: hits take their damage from the attack row or record.
  float damage = 1;
  std::string sound = "None", trail = "None", explosion = "None", areaDamage = "None";
  Ref<SceneObject> target, sender;
};

/// A flight behaviour.
class IProjectile {
 public:
  virtual ~IProjectile() = default;
  virtual void Initialize(std::shared_ptr<ProjectileData> data) = 0;
};

/// The straight bullet.
class Projectile : public UpdateFromEx, public IProjectile {
 public:
  void Initialize(std::shared_ptr<ProjectileData> data) override;
  virtual void InitializeSpecific() {}
  virtual void Destroy();
  void UpdateMe() override;

  std::shared_ptr<ProjectileData> projectileData;
  HitData hitData;

 private:
  /// The frame's travel and the ageing of the shot; the end of its life returns it.
  void MoveOn(ProjectileData& data, float step);
};

class DefaultBullet : public Projectile {
 public:
  static void Describe(Type<DefaultBullet>&) {}
};

class RabbitGun : public Projectile {
 public:
  static void Describe(Type<RabbitGun>&) {}
};

/// A stop-and-go bullet: it flies for `stopTime`, hangs until `waitTime` and flies on. No gun type
/// attaches it (P01 shots take the plain bullet at their own speed).
class P01 : public Projectile {
 public:
  static void Describe(Type<P01>& type);
  void Initialize(std::shared_ptr<ProjectileData> data) override;
  void UpdateMe() override;
  float stopTime = 0.1f, waitTime = 1;  // seconds after the shot
  float firedTime = 0;
};

/// The record of one impact effect and its sound; nothing makes one yet.
struct ImpactData {
  static void Describe(Type<ImpactData>& type);
  std::string stencil = "None";
  std::string sound = "None";
};

class ProjectileManager {
 public:
  /// The pools of every projectile template; the player hub calls it once, after the pool registry.
  static void Initialize();
  /// A player's shot from `from` toward `to`.
  static void AddProjectile(DAttackType dAttackType, GunType gunType, const Vec3& from, const Vec3& to);
  /// An enemy's shot carrying its attack; `speed` 0 keeps the gun type's.
  static void AddProjectile(const EnemyAttack& enemyAttack, GunType gunType, const Vec3& from, const Vec3& to,
                            float speed);
  static void AddProjectile(GunType gunType, std::shared_ptr<ProjectileData> data, const Vec3& from,
                            const Vec3& to);
  /// Routes one hit; a hit that damages nothing plays the attack's effect at the hit point.
  static void ProjectileDamage(const ProjectileData& data, const HitData& hit);
  static HitData RayCastHitToHitData(const PhysicsHit& hit);
  static void Reset() { projectileCounter = 0; }

  /// The template and pool name of a gun type's projectile, and its speed (0: the record's default).
  enum class Flight { Bullet, Rabbit, Grenade, Launcher };
  struct Row {
    const char* stencil;
    Flight flight;
    float speed;
  };
  static const Row& RowOf(GunType gunType);

  static inline int projectileCounter = 0;
  static constexpr uint32_t hitLayerMask_FromDeer = (1u << 0) | (1u << 19) | (1u << 29);
  static constexpr uint32_t hitLayerMask_FromEnemy = (1u << 0) | (1u << 18) | (1u << 29);
  static inline int projectileLayer = 0;
  static inline Ref<SceneObject> projectileHolder;  // "Projectiles": nothing is placed under it
  static inline uint32_t projectileLayerMask = 0;   // what ends a grenade's flight on contact: nothing
  static constexpr float kRayMargin = 0.1f;         // metres cast beyond a frame's travel
};

}  // namespace stagor
