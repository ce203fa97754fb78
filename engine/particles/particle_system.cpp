/*
 * Runs the life of a particle system: starting and stopping, emission over time and distance,
 * movement, collision and death. Each frame Simulate first moves the particles that are out, then
 * emits new ones, and finally tells objects about collisions. Positions and velocities are kept in
 * simulation space, either local or world, and SimulationToWorld is the bridge wherever world
 * values are needed. Collisions depend on a ray test that another module installs for all systems
 * through SetRayTest; without one, particles pass through everything. Dying particles may set off
 * emission in other systems.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/model_asset.h"
#include "engine/render/render_assets.h"

namespace stagor {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.05f;  // seconds; keeps a zero duration from looping forever

// A static inside a function exists from its first use, so the test can be installed whatever the
// order in which files are initialised.
ParticleSystem::RayTest& InstalledRayTest() {
  static ParticleSystem::RayTest test;
  return test;
}

float Pick(const Vec2& range) { return Random::Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using P = ParticleSystem;
  // The drawing fields of EffectRenderer are listed here, since its registration may come after this one.
  type.Field("material", static_cast<AssetRef<MaterialAsset> P::*>(&P::material))
      .Field("color", static_cast<Color P::*>(&P::color))
      .Field("duration", &P::duration)
      .Field("looping", &P::looping)
      .Field("playOnAwake", &P::playOnAwake)
      .Field("startDelay", &P::startDelay)
      .Field("startLifetime", &P::startLifetime)
      .Field("startSpeed", &P::startSpeed)
      .Field("startSize", &P::startSize)
      .Field("startRotation", &P::startRotation)
      .Field("startSpin", &P::startSpin)
      .Field("startColor", &P::startColor)
      .Field("startColors", &P::startColors)
      .Field("gravityModifier", &P::gravityModifier)
      .Field("simulationSpace", &P::simulationSpace)
      .Field("simulationSpeed", &P::simulationSpeed)
      .Field("useUnscaledTime", &P::useUnscaledTime)
      .Field("maxParticles", &P::maxParticles)
      .Field("emissionEnabled", &P::emissionEnabled)
      .Field("rateOverTime", &P::rateOverTime)
      .Field("rateOverDistance", &P::rateOverDistance)
      .Field("bursts", &P::bursts)
      .Field("shape", &P::shape)
      .Field("radius", &P::radius)
      .Field("radiusThickness", &P::radiusThickness)
      .Field("angle", &P::angle)
      .Field("boxSize", &P::boxSize)
      .Field("shapeMesh", &P::shapeMesh)
      .Field("shapePosition", &P::shapePosition)
      .Field("shapeRotation", &P::shapeRotation)
      .Field("randomizeDirection", &P::randomizeDirection)
      .Field("velocityOverLifetime", &P::velocityOverLifetime)
      .Field("speedOverLifetime", &P::speedOverLifetime)
      .Field("drag", &P::drag)
      .Field("colorOverLifetime", &P::colorOverLifetime)
      .Field("sizeOverLifetime", &P::sizeOverLifetime)
      .Field("collision", &P::collision)
      .Field("collidesWith", &P::collidesWith)
      .Field("bounce", &P::bounce)
      .Field("lifetimeLoss", &P::lifetimeLoss)
      .Field("collisionRadius", &P::collisionRadius)
      .Field("sendCollisionMessages", &P::sendCollisionMessages)
      .Field("collideWithTriggers", &P::collideWithTriggers)
      .Field("subEmittersOnDeath", &P::subEmittersOnDeath)
      .Field("renderMode", &P::renderMode)
      .Field("mesh", &P::mesh)
      .Field("lengthScale", &P::lengthScale)
      .Field("velocityScale", &P::velocityScale)
      .Method("Play", &P::Play)
      .Method("Stop", &P::StopEmitting)
      .Method("StopAndClear", &P::StopAndClear)
      .Method("Clear", &P::Clear)
      .Method("Emit", &P::Emit)
      .Method("Restart", &P::Restart);
}

void ParticleSystem::OnEnable() {
  EffectRenderer::OnEnable();
  lastPosition_ = GetTransform().Position();
  // Restart rather than Play, so that leftovers are cleared and a new cycle begins in any case.
  if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  EffectRenderer::OnDisable();
  // A pooled effect comes back fresh.
  Stop(false, ParticleStopBehaviour::StopEmittingAndClear);
}

void ParticleSystem::OnFrame() {
  float dt = useUnscaledTime ? Time::RealDelta() : Time::Delta();
  // A negative speed counts as zero, and Simulate then leaves the particles where they are.
  Simulate(dt * std::max(simulationSpeed, 0.0f));
}

void ParticleSystem::ForEachChild(const std::function<void(ParticleSystem&)>& action) const {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(true)) {
    // The search also returns this system, which the callers have already handled. They pass false
    // to the children, so that these do not search again.
    if (system != this) action(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  // A system whose emission has ended still counts as playing until its last particle is gone, and
  // Play leaves it alone until then.
  if (!playing_) {
    playing_ = emitting_ = true;
    delayLeft_ = std::max(Pick(startDelay), 0.0f);
    rateCarry_ = distanceCarry_ = 0;
    lastPosition_ = GetTransform().Position();
    StartCycle();
  }
  if (withChildren) ForEachChild([](ParticleSystem& child) { child.Play(false); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehaviour behaviour) {
  // The particles already out live on (unless cleared); a later Play starts a new cycle.
  playing_ = emitting_ = false;
  if (behaviour == ParticleStopBehaviour::StopEmittingAndClear) particles_.clear();
  if (withChildren) ForEachChild([behaviour](ParticleSystem& child) { child.Stop(false, behaviour); });
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  if (withChildren) ForEachChild([](ParticleSystem& child) { child.Clear(false); });
}

void ParticleSystem::Restart() {
  // The stop is needed because Play does nothing on a system that is already playing.
  Stop(false, ParticleStopBehaviour::StopEmittingAndClear);
  Play(false);
}

// Works on a stopped system too, and with emission disabled: Simulate moves whatever is in the
// list.
void ParticleSystem::Emit(int count) { Spawn(count); }

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (playing_ || !particles_.empty()) return true;
  bool alive = false;
  if (withChildren) ForEachChild([&](ParticleSystem& child) { alive = alive || child.IsAlive(false); });
  return alive;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  // Writes no more than the span holds and returns how many were written.
  size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return int(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int count) {
  // Replaces all live particles by the smallest of three amounts: the span, the count and the
  // limit. Negative values count as zero.
  size_t n = std::min({in.size(), size_t(std::max(count, 0)), size_t(std::max(maxParticles, 0))});
  particles_.assign(in.begin(), in.begin() + std::ptrdiff_t(n));
}

int ParticleSystem::GetCollisionEvents(const SceneObject* other,
                                       std::vector<ParticleCollisionEvent>& out) const {
  out.clear();
  // Events are handed out only in the frame they were recorded in. A null `other` asks for the
  // events of all objects.
  if (collisionFrame_ != Time::FrameCount()) return 0;
  for (const ParticleCollisionEvent& event : collisions_) {
    if (!other || event.other.Get() == other) out.push_back(event);
  }
  return int(out.size());
}

ParticleSystem::RayTest ParticleSystem::SetRayTest(RayTest test) {
  // Returns the previous test, so that a caller can put it back later.
  return std::exchange(InstalledRayTest(), std::move(test));
}
bool ParticleSystem::HasRayTest() { return bool(InstalledRayTest()); }

Mat4 ParticleSystem::SimulationToWorld() const {
  // World-space particles already hold world positions, so the identity does.
  return simulationSpace == ParticleSpace::Local ? GetTransform().LocalToWorld() : Mat4(1);
}

void ParticleSystem::StartCycle() {
  time_ = 0;
  // One counter per burst. A burst added in the middle of a cycle has no counter yet and waits for
  // the next cycle.
  burstCyclesDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Simulate(float dt) {
  if (collisionFrame_ != Time::FrameCount()) collisions_.clear();
  if (!(dt > 0)) return;
  // Moving comes before emission, so newborn particles are first seen where they were born,
  // without a step of ageing.
  Move(dt);
  if (playing_ && emitting_) {
    float left = dt;
    if (delayLeft_ > 0) {
      delayLeft_ -= left;
      // What the step has beyond the delay is still used for emission. With 0.04 s of delay left
      // and a step of 0.1, delayLeft_ becomes -0.06 and 0.06 s are emitted.
      left = std::max(-delayLeft_, 0.0f);
    }
    if (left > 0) Emission(left);
  }
  // A system that does not loop counts as playing until the last particle it put out has died.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  // Last, since a handler may destroy this system.
  if (!messages_.empty()) SendCollisionMessages();
}

void ParticleSystem::Emission(float dt) {
  float cycle = std::max(duration, kShortestCycle);
  float remaining = dt;
  // Each turn handles the stretch up to the end of the step or of the cycle, whichever comes
  // first. With a duration of 1, time_ 0.9 and a step of 0.3, the first turn covers 0.1, the cycle
  // starts over, and the second covers the remaining 0.2.
  while (emitting_) {
    float end = std::min(time_ + remaining, cycle);
    for (size_t i = 0; i < bursts.size() && i < burstCyclesDone_.size(); ++i) {
      const ParticleBurst& burst = bursts[i];
      // A burst at 0.2 with interval 0.1 and 3 cycles fires at 0.2, 0.3 and 0.4; a long step can
      // fire several at once. Cycles are counted even while emission is disabled, so switching it
      // on again does not release the missed ones.
      while (burstCyclesDone_[i] < std::max(burst.cycles, 1) &&
             burst.time + float(burstCyclesDone_[i]) * burst.interval <= end) {
        ++burstCyclesDone_[i];
        if (emissionEnabled) Spawn(int(std::lround(Pick(burst.count))));
      }
    }
    if (emissionEnabled) rateCarry_ += std::max(rateOverTime, 0.0f) * (end - time_);
    remaining -= end - time_;
    time_ = end;
    // The fraction is carried over, so low rates work at any frame rate. At 10 per second and
    // steps of 0.016 s the carry grows by 0.16; the seventh step reaches 1.12, emits one and keeps
    // 0.12.
    int due = int(rateCarry_);
    rateCarry_ -= float(due);
    Spawn(due);
    if (time_ < cycle) break;
    if (!looping) {
      emitting_ = false;
      break;
    }
    StartCycle();
    // When the step ends exactly with the cycle, the new cycle's bursts at time zero wait for the
    // next step.
    if (remaining <= 0) break;
  }
  Vec3 here = GetTransform().Position();
  if (rateOverDistance > 0 && emissionEnabled) {
    // Moving 0.5 at a rate of 5 per unit makes 2.5 due: two are emitted and the half is carried.
    distanceCarry_ += glm::length(here - lastPosition_) * rateOverDistance;
    int due = int(distanceCarry_);
    distanceCarry_ -= float(due);
    Spawn(due);
  }
  // Updated even when nothing is emitted by distance, so that path is not made up for once it is
  // switched on.
  lastPosition_ = here;
}

void ParticleSystem::Move(float dt) {
  Mat4 toWorld = SimulationToWorld();
  Vec3 gravity(0, -kGravity, 0);
  // Gravity points down in the world, so local particles need it expressed in the system's own
  // axes.
  if (simulationSpace == ParticleSpace::Local) gravity = GetTransform().InverseTransformVector(gravity);
  bool collide = collision && HasRayTest();
  std::vector<Particle> dead;
  // Survivors are packed to the front in their old order. `kept` never passes `i`, so no unread
  // particle is overwritten.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      dead.push_back(p);
      continue;
    }
    // The modifier is fixed for a particle's life by its seed, so a range gives a spread of weights.
    float weight = math::Lerp(gravityModifier.x, gravityModifier.y, float(p.randomSeed % 1024) / 1023.0f);
    p.velocity += gravity * weight * dt;
    // With drag 2 and a step of 0.1 the velocity is scaled by 0.8. The floor at zero keeps strong
    // drag or a long step from reversing it.
    p.velocity *= std::max(0.0f, 1 - drag * dt);
    Vec3 from = p.position;
    float t = p.NormalizedAge();
    // The curve and velocityOverLifetime affect only this displacement. They are not stored in
    // p.velocity, so they neither build up nor suffer drag.
    p.position += (p.velocity * EvaluateCurve(speedOverLifetime, t) + velocityOverLifetime) * dt;
    p.rotation += p.spin * dt;
    if (collide) {
      Collide(p, from, toWorld);
      // Checked again because a collision can use up lifetime.
      if (p.age >= p.lifetime) {
        dead.push_back(p);
        continue;
      }
    }
    particles_[kept++] = p;
  }
  particles_.resize(kept);
  // Sub-emitters run once the list is packed, for particles that aged out and for those a
  // collision finished off.
  for (const Particle& p : dead) Die(p, toWorld);
}

void ParticleSystem::SendCollisionMessages() {
  // Sent after the particles have moved, and from a copy, since a handler may destroy either side.
  std::vector<Ref<SceneObject>> others;
  // The swap empties messages_ and leaves the list in a local. From here on only locals are used,
  // because a handler may have destroyed this system.
  others.swap(messages_);
  Ref<SceneObject> self = OwnerRef();
  for (const Ref<SceneObject>& other : others) {
    // Both sides hear of it: the collider's object is told who hit it, and this object what it hit.
    for (int side = 0; side < 2; ++side) {
      SceneObject* hearer = side == 0 ? other.Get() : self.Get();
      SceneObject* about = side == 0 ? self.Get() : other.Get();
      if (!hearer || !about) return;
      for (Component* component : hearer->GetComponents<Component>()) {
        World::Guard(*component, "OnParticleCollision", [&] { component->OnParticleCollision(*about); });
        if (!self.Get() || !other.Get()) return;
      }
    }
  }
}

// Tests the path of this step as a ray in world space, then writes position and velocity back in
// simulation space. Move calls it only when a ray test is installed.
void ParticleSystem::Collide(Particle& p, const Vec3& from, const Mat4& toWorld) {
  Vec3 start = Vec3(toWorld * Vec4(from, 1)), end = Vec3(toWorld * Vec4(p.position, 1));
  Vec3 travel = end - start;
  float length = glm::length(travel);
  if (length < math::kEpsilon) return;
  Vec3 direction = travel / length;
  ParticleRayHit hit;
  // The ray reaches collisionRadius beyond the step, so that the particle's edge, not its centre,
  // meets the surface.
  if (!InstalledRayTest()(start, direction, length + collisionRadius, uint32_t(collidesWith),
                          collideWithTriggers, hit))
    return;
  glm::mat3 basis(toWorld);
  Vec3 worldVelocity = basis * p.velocity;
  if (collisionFrame_ != Time::FrameCount()) {
    collisions_.clear();
    // This stamp is what GetCollisionEvents compares with the current frame.
    collisionFrame_ = Time::FrameCount();
  }
  Ref<SceneObject> other(hit.object);
  collisions_.push_back({hit.point, hit.normal, worldVelocity, other});
  // The speed after the hit is scaled by bounce: (3, -4, 0) on level ground with bounce 0.5
  // becomes (1.5, 2, 0).
  Vec3 bounced = glm::reflect(worldVelocity, math::Normalize(hit.normal)) * bounce;
  glm::mat3 back = glm::inverse(basis);
  p.velocity = back * bounced;
  // Set off the surface by the radius along its normal, so that the next ray does not start inside
  // it.
  Vec3 rest = hit.point + math::Normalize(hit.normal) * collisionRadius;
  p.position = Vec3(glm::inverse(toWorld) * Vec4(rest, 1));
  // The loss is a share of the whole lifetime, not of what is left. At 0.25 a particle living 2 s
  // ages by 0.5 s per hit; at 1 the first hit ends it.
  p.age += lifetimeLoss * p.lifetime;
  if (sendCollisionMessages && hit.object) messages_.push_back(other);
}

void ParticleSystem::Die(const Particle& p, const Mat4& toWorld) {
  if (subEmittersOnDeath.empty()) return;
  Vec3 at = Vec3(toWorld * Vec4(p.position, 1));
  for (const SubEmitter& sub : subEmittersOnDeath) {
    ParticleSystem* system = sub.system.Get();
    // A system that names itself is skipped, so its deaths do not feed its own list.
    if (!system || system == this) continue;
    int count = int(std::lround(Pick(sub.count)));
    // Remembers where the new particles begin, so that only they are tinted below. At the target's
    // limit EmitAt may add fewer than asked, or none.
    size_t first = system->particles_.size();
    // The target keeps positions in its own simulation space, which may differ from this system's.
    system->EmitAt(system->simulationSpace == ParticleSpace::Local
                       ? system->GetTransform().InverseTransformPoint(at)
                       : at,
                   count);
    if (sub.inheritColor) {
      // Multiplies by the colour the dying particle had at its end, life curve included.
      for (size_t i = first; i < system->particles_.size(); ++i)
        system->particles_[i].startColor *= ColorOf(p);
    }
  }
}

float ParticleSystem::Size(const Particle& p) const {
  Vec3 scale = glm::abs(GetTransform().LossyScale());
  // Local particles grow with the object by its largest axis: scale (1, 2, -3) turns a size of 0.5
  // into 1.5. World-space ones ignore the scale.
  float largest = simulationSpace == ParticleSpace::Local ? std::max({scale.x, scale.y, scale.z}) : 1.0f;
  return p.startSize * EvaluateCurve(sizeOverLifetime, p.NormalizedAge()) * largest;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  // Leaves out the system's own `color`, which is multiplied in when drawing.
  return p.startColor * EvaluateColor(colorOverLifetime, p.NormalizedAge());
}

}  // namespace stagor
