/*
 * Answers scene code's physics questions by passing them to the simulated world and turning the
 * handles that come back into components. Single casts return through FirstHit and multiple casts
 * through AllHits, both built on FromWorld, while overlaps go through Components. A handle with no
 * registered component is dropped on the way, so a caller can see fewer results than the world
 * found. Nothing is stored here: the component maps and the settings belong to the PhysicsSystem
 * singleton.
 */
#include "engine/physics/physics_queries.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_system.h"

namespace stagor {
namespace {

// The first call creates the system, registers it with World and reads layers.json if there is
// one, so even a plain query can do that work. Fetch the reference anew for each use, because
// Shutdown destroys the system behind it.
PhysicsSystem& System() { return PhysicsSystem::Get(); }

PhysicsHit FromWorld(const RaycastHit& hit) {
  PhysicsHit out;
  out.collider = System().ColliderOf(hit.collider);
  // Without a component the whole hit is returned empty, so a null `collider` is the one sign of a
  // miss. A null `rigidbody` is not: a collider without a body still gives a valid hit.
  if (!out.collider) return {};
  out.rigidbody = System().BodyOf(hit.body);
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  out.triangleIndex = hit.triangleIndex;
  return out;
}

// Overwrites `hit` on a miss too, so nothing from an earlier cast survives in it. The answer
// follows the component and not `found`: if the nearest collider has none, the result is false and
// nothing behind it is tried.
bool FirstHit(bool found, const RaycastHit& raw, PhysicsHit& hit) {
  hit = found ? FromWorld(raw) : PhysicsHit{};
  return hit.collider != nullptr;
}

// Keeps the world's order and leaves out hits without a component: three raw hits with one
// unregistered collider give two.
std::vector<PhysicsHit> AllHits(const std::vector<RaycastHit>& raw) {
  std::vector<PhysicsHit> hits;
  hits.reserve(raw.size());
  for (const RaycastHit& hit : raw)
    if (PhysicsHit out = FromWorld(hit); out.collider) hits.push_back(out);
  return hits;
}

// Keeps the order of the ids and skips those without a component. The pointers are borrowed, so
// the caller must not delete them.
std::vector<Collider*> Components(const std::vector<ColliderId>& ids) {
  std::vector<Collider*> found;
  found.reserve(ids.size());
  for (ColliderId id : ids)
    if (Collider* collider = System().ColliderOf(id)) found.push_back(collider);
  return found;
}

}  // namespace

Transform* PhysicsHit::GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, PhysicsHit& hit, float maxDistance,
                      uint32_t mask, QueryTriggers triggers) {
  RaycastHit raw;
  // `raw` is bound by reference, and FirstHit reads it only after the cast has filled it, whatever
  // order the arguments are evaluated in. Passing it by value would lose that guarantee.
  return FirstHit(System().Sim().Raycast(origin, direction, maxDistance, raw, mask, triggers), raw, hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                      QueryTriggers triggers) {
  PhysicsHit hit;
  return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, PhysicsHit& hit, uint32_t mask,
                       QueryTriggers triggers) {
  // The direction is passed without normalizing and the reach separately: from (1, 0, 0) to (4, 4,
  // 0) gives direction (3, 4, 0) and a maximum distance of 5.
  return Raycast(start, end - start, hit, glm::length(end - start), mask, triggers);
}

std::vector<PhysicsHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t mask, QueryTriggers triggers) {
  return AllHits(System().Sim().RaycastAll(origin, direction, maxDistance, mask, triggers));
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, PhysicsHit& hit,
                         float maxDistance, uint32_t mask, QueryTriggers triggers) {
  RaycastHit raw;
  // The world takes the distance before the hit, the reverse of this method's own parameters.
  return FirstHit(System().Sim().SphereCast(origin, radius, direction, maxDistance, raw, mask, triggers), raw,
                  hit);
}

std::vector<PhysicsHit> Physics::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance, uint32_t mask, QueryTriggers triggers) {
  return AllHits(System().Sim().SphereCastAll(origin, radius, direction, maxDistance, mask, triggers));
}

bool Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                          PhysicsHit& hit, float maxDistance, uint32_t mask, QueryTriggers triggers) {
  RaycastHit raw;
  bool found =
      System().Sim().CapsuleCast(point1, point2, radius, direction, maxDistance, raw, mask, triggers);
  return FirstHit(found, raw, hit);
}

std::vector<PhysicsHit> Physics::CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                const Vec3& direction, float maxDistance, uint32_t mask,
                                                QueryTriggers triggers) {
  return AllHits(
      System().Sim().CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t mask,
                                              QueryTriggers triggers) {
  // A radius or centre that the world refuses also ends as an empty list here.
  return Components(System().Sim().OverlapSphere(center, radius, mask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                           uint32_t mask, QueryTriggers triggers) {
  return Components(System().Sim().OverlapBox(center, halfExtents, rotation, mask, triggers));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                               uint32_t mask, QueryTriggers triggers) {
  return Components(System().Sim().OverlapCapsule(point1, point2, radius, mask, triggers));
}

bool Physics::CheckSphere(const Vec3& center, float radius, uint32_t mask, QueryTriggers triggers) {
  // Builds the full list before testing it, so this costs as much as the overlap itself. A refused
  // radius answers false.
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

bool Physics::CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t mask,
                       QueryTriggers triggers) {
  return !OverlapBox(center, halfExtents, rotation, mask, triggers).empty();
}

Vec3 Physics::ClosestPoint(const Vec3& point, const Collider& collider) {
  return collider.ClosestPoint(point);
}

// The matrix records which layers meet, so the flag is inverted on the way in here and on the way
// out in GetIgnoreLayerCollision.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  System().Sim().SetLayerCollision(layerA, layerB, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !System().Sim().LayersCollide(layerA, layerB);
}
// Affects only queries made with UseGlobal; one that passes Collide reports triggers either way.
void Physics::SetQueriesHitTriggers(bool hit) { System().Sim().SetQueriesHitTriggers(hit); }
bool Physics::QueriesHitTriggers() { return System().Sim().QueriesHitTriggers(); }
// Like the other settings here, gravity lives in the system's world, so a system created after
// Shutdown starts again from its defaults.
void Physics::SetGravity(const Vec3& gravity) { System().Sim().SetGravity(gravity); }
Vec3 Physics::Gravity() { return System().Sim().Gravity(); }

}  // namespace stagor
