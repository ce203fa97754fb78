#pragma once
// Small behaviours that give projectiles and weapons their look and motion without dealing damage: a
// particle projectile with its muzzle flash, trails and impact, a cannon that launches a template, a
// decorative weapon that fires itself, a test bullet, and two placeholders that do nothing.
#include <limits>
#include <vector>

#include "engine/core/routine.h"
#include "game/framework/update_manager.h"

namespace stagor {

class AudioSource;
class ParticleSystem;
class Rigidbody;
namespace ui {
class TweenAnimation;
}

/// A projectile drawn by particles: it carries its flight particle as a child, flashes at the muzzle when
/// it starts and bursts into its impact at the end of its life or a moment after its first real contact.
class BlazoProjectileScript : public UpdateFromEx {
 public:
  static void Describe(Type<BlazoProjectileScript>& type);
  int ignoreLayer = 0;                                      // layer mask of what does not stop it
  float impactWaitTime = 0;                                 // seconds from the first contact to the burst
  float lifeTime = std::numeric_limits<float>::infinity();  // seconds
  float generatedTime = 0;
  Ref<SceneObject> impactParticle, projectileParticle, muzzleParticle;  // templates, then their copies
  std::vector<Ref<SceneObject>> trailParticles;  // trail children of the flight particle, by name
  Vec3 impactNormal{0};
  bool hasCollided = false;

  void OnStart() override;
  void UpdateMe() override;
  void OnCollisionEnter(const Collision& collision) override;

  static constexpr float kMuzzleLife = 1.5f, kTrailLife = 3, kImpactLife = 5, kLooseSystemLife = 2;

 private:
  Routine ImpactLater();
  void DestroyMissile();
  bool destroyed_ = false;
};

/// Launches its template along its forward axis at each press of Space or while the on-screen jump button
/// is held (every frame then).
class Canon : public Behaviour {
 public:
  static void Describe(Type<Canon>& type);
  float m_launchIntensity = 10;  // impulse, N·s
  Ref<SceneObject> m_projectile;
  void OnFrame() override;
  void Fire();
};

/// A weapon that fires itself now and then: flash, sound, a kick back of its body and its firing motion.
class WeaponAttack : public Behaviour {
 public:
  static void Describe(Type<WeaponAttack>& type);
  Ref<ParticleSystem> fireParticle;
  Ref<AudioSource> fireSFX;
  Ref<Rigidbody> bodyRig;
  float powerReat = 0;  // recoil force, newtons for one step
  Ref<ui::TweenAnimation> fireTween;

  void OnStart() override;
  void OnFrame() override;
  void Shoot();
  static constexpr float kMinWait = 0.5f, kMaxWait = 1.4f;  // seconds between shots

 private:
  Routine FireForever();
};

/// A test bullet: one push when it starts; on touching anything not tagged "Bullet" it says so, asks that
/// object to explode and goes.
class BasicBullet : public Behaviour {
 public:
  static void Describe(Type<BasicBullet>& type);
  Vec3 Vec{0, 0, 0.00005f};
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
};

/// Placeholders kept for the objects that carry them; they do nothing.
class ShooterRotate : public Behaviour {
 public:
  static void Describe(Type<ShooterRotate>&) {}
};
class PEDestoryTimed : public Behaviour {
 public:
  static void Describe(Type<PEDestoryTimed>&) {}
};

}  // namespace stagor
