#pragma once
// Particles steered toward a target each frame: the rocket pods' launchers, a free-standing effect that
// homes on one transform (and routes what its particles touch as rocket hits), and one that spreads its
// particles over several targets.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/particles/particle_types.h"
#include "game/combat/projectiles.h"

namespace stagor {

class ParticleSystem;

namespace homing {
/// How strongly a frame's steering pulls toward the goal: frame time over the delay, clamped by the caller.
inline float Blend(float deltaTime, float delay) { return deltaTime / (delay + 0.0001f) * 100; }
/// Turns one particle's velocity toward `aim`; `spread` is the squared distance of the steering object from
/// the aim (plus a little), which scales the pull with how far the particle still has to go.
void Steer(Particle& particle, const Vec3& aim, float spread, float speed, float maxSpeed, float blend);
/// The squared distance of `from` to `aim`, plus a little so that it is never zero.
float Spread(const Vec3& from, const Vec3& aim);
}  // namespace homing

/// Homes every live particle of its system on one transform; each frame a particle's ray touches something
/// is one rocket hit there.
class particleHoming : public UpdateFromEx {
 public:
  static void Describe(Type<particleHoming>& type);
  Ref<Transform> target;  // its own transform when not set
  float speed = 10, maxSpeed = 50, homingDelay = 1;
  Ref<ParticleSystem> m_System;
  std::vector<Particle> m_Particles;
  ProjectileData projectileData;
  HitData hitData;

  void OnStart() override;
  void UpdateMe() override;
  void RayCheck(const Particle& particle);
};

/// Homes each particle on one of several targets, chosen at random per particle or the closest one.
class particleHomingMultiTarget : public UpdateFromEx {
 public:
  enum class TSOP { random = 0, closest = 1 };
  static void Describe(Type<particleHomingMultiTarget>& type);
  std::vector<Ref<Transform>> target;  // each its own transform when the first is not set
  float speed = 10, maxSpeed = 50, homingDelay = 1;
  TSOP targetSelection = TSOP::random;
  Ref<ParticleSystem> m_System;
  std::vector<Particle> m_Particles;
  int index = 0;

  void OnStart() override;
  void LateUpdateMe() override;
  /// The target a particle flies at, kept in `index`.
  int ChooseTarget(const Particle& particle);
};

inline constexpr EnumRow<particleHomingMultiTarget::TSOP> kTSOPNames[] = {
    {particleHomingMultiTarget::TSOP::random, "random"},
    {particleHomingMultiTarget::TSOP::closest, "closest"}};

}  // namespace stagor
