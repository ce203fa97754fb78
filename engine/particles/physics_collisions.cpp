// Particles collide with the colliders of the physics world; triggers are passed through unless the
// system asks for them.
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

void InstallPhysicsRayTest() {
  ParticleSystem::SetRayTest([](const Vec3& from, const Vec3& direction, float distance, uint32_t mask,
                                bool triggers, ParticleRayHit& out) {
    PhysicsHit hit;
    const QueryTriggers policy = triggers ? QueryTriggers::Collide : QueryTriggers::Ignore;
    if (!Physics::Raycast(from, direction, hit, distance, mask, policy) || !hit.collider) return false;
    out = {hit.point, hit.normal, hit.distance, &hit.collider->Owner()};
    return true;
  });
}

}  // namespace stagor
