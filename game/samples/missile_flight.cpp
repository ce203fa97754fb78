/*
 * Flies missiles and ends them in a burst. One kind steers itself: each frame it works out a speed
 * and a heading, bends the heading by homing, wander and avoidance in that order, then sweeps the
 * resulting step for a hit before moving. The other kind gets one push through its rigid body and
 * leaves the flight to physics. Both finish in the same helper, which spawns the blast, passes on
 * the damage and destroys the missile, and both then disable themselves so that the burst happens
 * once.
 */
#include "game/samples/missile_flight.h"

#include <algorithm>

#include "engine/core/event_list.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

namespace {
constexpr uint32_t kFlightMask = ~(1u << 2);  // everything solid; zones and pickups let it pass
constexpr float kWanderRetarget = 0.4f;       // chance per second that the wander turns another way

/// The nearest object tagged "Ennemy" within range, or none.
Transform* NearestTarget(const Vec3& from, float range) {
  Transform* best = nullptr;
  // Starting from the range makes one comparison serve both tests. An object exactly at the range
  // is left out, and of two equally near ones the first found stays.
  float bestDistance = range;
  for (SceneObject* candidate : World::FindAllWithTag("Ennemy")) {
    const float distance = glm::distance(candidate->GetTransform().Position(), from);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &candidate->GetTransform();
    }
  }
  return best;
}

/// Hands the damage to the components that describe "CallMethod" on the struck object, or else on the
/// nearest ancestor that has any (a drone's collider may sit on a child).
void ReportHit(SceneObject& struck, float damage) {
  for (Transform* at = &struck.GetTransform(); at; at = at->Parent()) {
    bool told = false;
    for (const auto& component : at->Owner().Components())
      if (const TypeInfo* type = component->GetType(); type && type->FindMethod("CallMethod")) {
        InvokeMethod(*component, "CallMethod", Argument(double(damage)));
        told = true;
      }
    // Stops only after all components of this object have been offered the damage, so several
    // receivers on one object are each told, but ancestors above it are not. Reaching the root
    // without a receiver drops the damage.
    if (told) return;
  }
}
/// The blast where the missile is, the damage to what it struck, and the missile gone.
void BurstAt(Component& missile, const Ref<SceneObject>& blast, SceneObject* struck, float damage) {
  if (blast) World::Instantiate(*blast, missile.GetTransform().Position(), Quat(1, 0, 0, 0));
  if (struck) ReportHit(*struck, damage);
  World::Destroy(&missile.Owner());
}
}  // namespace

void MissileFlight::Describe(Type<MissileFlight>& type) {
  type.Field("speed", &MissileFlight::speed)
      .Field("acceleration", &MissileFlight::acceleration)
      .Field("maxSpeed", &MissileFlight::maxSpeed)
      .Field("homing", &MissileFlight::homing)
      .Field("homingDelay", &MissileFlight::homingDelay)
      .Field("searchRange", &MissileFlight::searchRange)
      .Field("spin", &MissileFlight::spin)
      .Field("gravity", &MissileFlight::gravity)
      .Field("wander", &MissileFlight::wander)
      .Field("avoidance", &MissileFlight::avoidance)
      .Field("lifeTime", &MissileFlight::lifeTime)
      .Field("damage", &MissileFlight::damage)
      .Field("blast", &MissileFlight::blast);
}

void MissileFlight::OnStart() {
  lifeTime = std::min(lifeTime, kLongestLife);
  velocity_ = GetTransform().Forward() * speed;
  // The fixed 0.2 keeps the vector from being zero when both random parts are near 0, so it can
  // always be normalised.
  wanderAxis_ = math::Normalize(Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0.2f));
}

void MissileFlight::OnFrame() {
  const float dt = Time::Delta();
  age_ += dt;
  Transform& self = GetTransform();
  const Vec3 from = self.Position();
  // The speed is taken from last frame's velocity, including the gravity added to it. At 10 with
  // acceleration 5 and a dt of 0.02 it becomes 10.1, or maxSpeed if that is lower.
  float currentSpeed = std::min(maxSpeed, glm::length(velocity_) + acceleration * dt);
  Vec3 heading = math::Normalize(velocity_);
  // The target is searched anew each frame, so the missile switches when another comes nearer. The
  // turn is limited to homing * dt; with homing 90 and a dt of 0.02 that is 1.8 per frame. With no
  // target in range the heading stays.
  if (homing > 0 && age_ >= homingDelay)
    if (Transform* target = NearestTarget(from, searchRange))
      heading = math::RotateTowards(math::LookRotation(heading),
                                    math::LookRotation(target->Position() - from), homing * dt) *
                math::kForward;
  if (wander > 0) {
    if (Random::Chance(kWanderRetarget * dt * 10))
      wanderAxis_ = math::Normalize(Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0.2f));
    heading = math::AngleAxis(wander * dt, wanderAxis_) * heading;
  }
  if (avoidance > 0) {
    PhysicsHit ahead;
    // The push along the surface normal grows as the obstacle nears: with avoidance 10, a hit at
    // distance 4 weighs (1 - 0.4) * 2 = 1.2, and one at 10 weighs 0.
    if (Physics::Raycast(from, heading, ahead, avoidance, kFlightMask, QueryTriggers::Ignore))
      heading = math::Normalize(heading + ahead.normal * (1 - ahead.distance / avoidance) * 2.0f);
  }
  velocity_ = heading * currentSpeed + Vec3(0, -gravity * dt, 0);
  const Vec3 step = velocity_ * dt;
  PhysicsHit hit;
  // Casting along the whole step catches thin colliders that a fast missile would jump over: at
  // speed 100 and a dt of 0.02 it covers 2 units at once. The length test keeps a zero step from
  // being normalised.
  if (glm::length(step) > 0 && Physics::Raycast(from, math::Normalize(step), hit, glm::length(step),
                                                kFlightMask, QueryTriggers::Ignore)) {
    // The move must come before the burst, because the blast is spawned at the missile's current
    // position.
    self.SetPosition(hit.point);
    Burst(hit.GetTransform() ? &hit.GetTransform()->Owner() : nullptr);
    return;
  }
  self.SetPosition(from + step);
  Quat facing = math::LookRotation(velocity_);
  // The facing is rebuilt from the velocity each frame, so the roll has to come from the total
  // age, not from dt. Multiplying on the right turns it about the missile's own forward axis.
  if (spin != 0) facing = facing * math::AngleAxis(spin * age_, math::kForward);
  self.SetRotation(facing);
  // Checked after the move, so a hit in the last frame still deals damage; running out of time
  // gives a blast but damages nothing.
  if (age_ >= lifeTime) Burst(nullptr);
}

void MissileFlight::Burst(SceneObject* struck) {
  BurstAt(*this, blast, struck, damage);
  SetEnabled(false);  // a missile bursts once; it flies no further before it goes
}

void MissileThrust::Describe(Type<MissileThrust>& type) {
  type.Field("speed", &MissileThrust::speed)
      .Field("damage", &MissileThrust::damage)
      .Field("blast", &MissileThrust::blast);
}

void MissileThrust::OnStart() {
  // The velocity is set once and not renewed. Without a rigid body nothing here moves the missile.
  if (auto* body = GetComponent<Rigidbody>()) body->SetVelocity(GetTransform().Forward() * speed);
}

void MissileThrust::OnCollisionEnter(const Collision& collision) {
  // Further contacts reported after the first find the component disabled and are ignored, so
  // damage and blast are not repeated.
  if (!Enabled()) return;
  BurstAt(*this, blast, &collision.Other(), damage);
  SetEnabled(false);
}

}  // namespace stagor
