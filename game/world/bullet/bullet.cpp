/*
 * Launches a bullet with one velocity change and destroys its object once the frame times add up
 * to `killTime`.
 */
#include "game/world/bullet/bullet.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

void Bullet::Describe(Type<Bullet>& type) {
  type.Field("shotType", &Bullet::shotType).Field("killTime", &Bullet::killTime);
}

void Bullet::Shoot(float _force, ShotType _shotType) {
  shotType = _shotType;
  auto* body = GetComponent<Rigidbody>();
  if (!body) {
    Log::Warn("Bullet: \"{}\" has no rigid body to shoot", Owner().Path());
    return;
  }
  // A velocity change ignores the body's mass and adds to its present velocity: a force of 3 adds
  // 30 m/s forward.
  body->AddForce(GetTransform().Forward() * kSpeedPerForce * _force, ForceMode::VelocityChange);
}

void Bullet::OnFrame() {
  killTime -= Time::Delta();
  if (killTime <= 0) World::Destroy(&Owner());
}

}  // namespace stagor
