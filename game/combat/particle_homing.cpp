/*
 * Bends the flight of live particles toward a target by rewriting their velocities every frame.
 * Both components read the particles into m_Particles, run homing::Steer on the live ones and
 * write them back. particleHoming has a single target and also casts a short ray ahead of each
 * particle, passing hits to ProjectileManager as damage. particleHomingMultiTarget picks a target
 * per particle and only steers.
 */
#include "game/combat/particle_homing.h"

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

namespace homing {
namespace {
/// The way from `from` toward `to` by `t` of the angle between them, the length going along.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
  // The multi-target form can pass more than 1: a 0.02 s frame with homingDelay 1 gives 0.02 /
  // 0.0101, about 1.98, which becomes 1, a full turn to the goal.
  t = math::Clamp01(t);
  float a = glm::length(from), b = glm::length(to);
  // A vector this short has no usable direction, so the two are mixed in a straight line.
  if (a < 1e-5f || b < 1e-5f) return glm::mix(from, to, t);
  Vec3 u = from / a, w = to / b;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  float angle = std::acos(std::clamp(glm::dot(u, w), -1.f, 1.f));
  Vec3 direction =
      angle < 1e-4f ? w : glm::normalize(std::sin((1 - t) * angle) * u + std::sin(t * angle) * w);
  // Length is blended apart from direction: from 2 to 6 at t = 0.25 gives 3.
  return direction * glm::mix(a, b, t);
}
}  // namespace

float Spread(const Vec3& from, const Vec3& aim) {
  const Vec3 offset = aim - from;
  // The squared distance from the emitter to the aim. The small addition keeps Steer's division by
  // it from failing when the two coincide.
  return glm::dot(offset, offset) + 0.001f;
}

void Steer(Particle& particle, const Vec3& aim, float spread, float speed, float maxSpeed, float blend) {
  const Vec3 toTarget = aim - particle.position;
  const float m = glm::dot(toTarget, toTarget);
  const float along = glm::dot(math::Normalize(particle.velocity), math::Normalize(toTarget));
  // The pull grows with the gap between the emitter's squared distance and the particle's, and
  // with how well the particle already heads for the aim. With the emitter 10 m off, a particle 6
  // m off and flying straight at the aim has k = 64.001 * 2.001, about 128; at speed 1 the goal
  // gains 6 * 0.01 * 128, about 7.7 m/s. One flying straight away keeps only the factor 0.001.
  const float k = spread * std::fabs((spread - m) / spread) * (along + 1.001f);
  const Vec3 goal = particle.velocity + toTarget * speed * 0.01f * k;
  Vec3 velocity = Slerp(particle.velocity, goal, blend);
  // Limited after the blend, so the stored velocity keeps to maxSpeed however strong the pull was.
  if (glm::length(velocity) > maxSpeed) velocity = glm::normalize(velocity) * maxSpeed;
  particle.velocity = velocity;
}
}  // namespace homing

namespace {
constexpr float kRayLength = 1;  // metres ahead of a particle
}  // namespace

// ---- particleHoming -------------------------------------------------------------------------------------

void particleHoming::Describe(Type<particleHoming>& type) {
  type.Field("target", &particleHoming::target)
      .Field("speed", &particleHoming::speed)
      .Field("maxSpeed", &particleHoming::maxSpeed)
      .Field("homingDelay", &particleHoming::homingDelay);
}

void particleHoming::OnStart() {
  if (!target) target = &GetTransform();
  m_System = GetComponent<ParticleSystem>();
  // Sized for the system's maximum, so a frame's particles fit without growing the buffer; the
  // count from GetParticles says how many entries are live.
  if (m_System) m_Particles.resize(size_t(m_System->maxParticles));
  projectileData.DAttackType = DAttackType::Rocketpods;
  projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

void particleHoming::UpdateMe() {
  if (!m_System) return;
  const int n = m_System->GetParticles(m_Particles);
  const Vec3 aim = target->Position();  // a lost target fails the frame, as the effect needs it
  const float spread = homing::Spread(GetTransform().Position(), aim);
  const float blend = homing::Blend(Time::Delta(), homingDelay);
  for (int i = 0; i < n; ++i) {
    // Steered before the ray is cast, so RayCheck looks along the new course.
    homing::Steer(m_Particles[size_t(i)], aim, spread, speed, maxSpeed, blend);
    RayCheck(m_Particles[size_t(i)]);
  }
  // The buffer is written back for the first n entries; entries beyond them are leftovers.
  m_System->SetParticles(std::span<const Particle>(m_Particles.data(), size_t(n)), n);
}

void particleHoming::RayCheck(const Particle& particle) {
  // A particle at rest gives the ray no direction.
  if (particle.velocity == Vec3(0)) return;
  PhysicsHit hit;
  if (!Physics::Raycast(particle.position, math::Normalize(particle.velocity), hit, kRayLength,
                        projectileData.HitLayerMask))
    return;
  hitData = ProjectileManager::RayCastHitToHitData(hit);
  ProjectileManager::ProjectileDamage(projectileData, hitData);
  Log::Info("ヒットした　ミサイル");
}

// ---- particleHomingMultiTarget --------------------------------------------------------------------------

void particleHomingMultiTarget::Describe(Type<particleHomingMultiTarget>& type) {
  type.Field("target", &particleHomingMultiTarget::target)
      .Field("speed", &particleHomingMultiTarget::speed)
      .Field("maxSpeed", &particleHomingMultiTarget::maxSpeed)
      .Field("homingDelay", &particleHomingMultiTarget::homingDelay)
      .Field("targetSelection", &particleHomingMultiTarget::targetSelection);
}

void particleHomingMultiTarget::OnStart() {
  // Only the first entry is tested: when it is empty, the whole list is pointed at this object.
  if (!target.empty() && !target[0])
    for (Ref<Transform>& each : target) each = &GetTransform();
  m_System = GetComponent<ParticleSystem>();
  if (m_System) m_Particles.resize(size_t(m_System->maxParticles));
}

int particleHomingMultiTarget::ChooseTarget(const Particle& particle) {
  const size_t count = target.size();
  if (targetSelection == TSOP::random) {
    // The same seed gives the same target every frame while the list keeps its length: seed 17
    // with three targets gives index 2. The list must not be empty here; LateUpdateMe sees to
    // that.
    index = int(particle.randomSeed % count);
  } else if (targetSelection == TSOP::closest) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < count; ++i) {
      const Vec3 offset = target[i]->Position() - particle.position;
      // Squared distances order the targets just as true ones would, without the root. The choice
      // is made anew each frame, so a particle may change target in flight.
      const float distance = glm::dot(offset, offset);
      if (distance <= best) {  // on a tie the later one
        best = distance;
        index = int(i);
      }
    }
  }
  // Under any other selection the index is returned as it stands.
  return index;
}

void particleHomingMultiTarget::LateUpdateMe() {
  if (!m_System || target.empty()) return;
  const int n = m_System->GetParticles(m_Particles);
  // The delay counts in hundredths here, and the pull is not scaled up as the single-target form's is.
  const float blend = Time::Delta() / (homingDelay * 0.01f + 0.0001f);
  const Vec3 self = GetTransform().Position();
  for (int i = 0; i < n; ++i) {
    Particle& particle = m_Particles[size_t(i)];
    const Vec3 aim = target[size_t(ChooseTarget(particle))]->Position();
    // Spread is worked out per particle, as each may have a different aim.
    homing::Steer(particle, aim, homing::Spread(self, aim), speed, maxSpeed, blend);
  }
  m_System->SetParticles(std::span<const Particle>(m_Particles.data(), size_t(n)), n);
}

}  // namespace stagor
