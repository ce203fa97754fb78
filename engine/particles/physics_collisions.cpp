// Particles collide with the colliders of the physics world (triggers are passed through).
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

void InstallPhysicsRayTest() {
  ParticleSystem::SetRayTest(
      [](const Vec3& from, const Vec3& direction, float distance, uint32_t mask, ParticleRayHit& out) {
        PhysicsHit hit;
        if (!Physics::Raycast(from, direction, hit, distance, mask, QueryTriggers::Ignore) || !hit.collider)
          return false;
        out = {hit.point, hit.normal, hit.distance, &hit.collider->Owner()};
        return true;
      });
}

}  // namespace stagor
