// Ray, sphere and capsule casts.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr float kMaxQueryDistance = 1e4f;  // metres: longer casts lose float precision and find nothing more
// This is a share of the sweep, not a distance: over a 10 m cast it covers 0.1 mm, over the full
// 10000 m it covers 0.1 m.
constexpr float kStartFraction = 1e-5f;    // a sweep hit this early started in contact and is ignored

// Filters in two stages. AcceptObject is the cheap test on a whole collision object before its
// shape is tested, and AcceptHit repeats the layer and trigger tests on the single collider that
// was hit, since one object can carry several. The impl is held by reference and must outlive the
// filter.
struct QueryFilter {
  const PhysicsImpl& impl;
  uint32_t mask;
  bool triggers;

  bool AcceptObject(const btCollisionObject* object) const {
    ObjectInfo info = impl.Info(object);
    return (info.layers & mask) && (triggers || !info.trigger);
  }
  const ColliderRecord* AcceptHit(const btCollisionObject* object,
                                  const btCollisionWorld::LocalShapeInfo* part, ColliderId& id) const {
    // Hits without shape info ask for part -1. The id is written even when the hit is then
    // rejected, so callers must look at the returned pointer first.
    id = impl.ColliderOf(object, part ? part->m_triangleIndex : -1);
    const ColliderRecord* collider = impl.colliders.Get(id);
    // The mask has one bit per layer: layer 3 tests bit 8, so a mask of 8 accepts it and a mask of
    // 7 does not.
    if (!collider || !collider->desc.enabled || !(mask & (1u << collider->desc.layer))) return nullptr;
    if (collider->desc.isTrigger && !triggers) return nullptr;
    return collider;
  }
};

/// Closest hit, or the nearest hit of every collider.
struct HitList {
  bool all = false;
  // Fractions run from 0 to 1, so a start value of 2 lets the first hit win, even one at the very
  // end of the cast.
  float best = 2;
  std::vector<std::pair<float, RaycastHit>> hits;

  // In closest mode the list holds at most one hit, and on equal fractions the earlier one stays.
  // In all mode each collider keeps one entry, its nearest, however many of its triangles report a
  // hit.
  void Add(float fraction, const RaycastHit& hit) {
    if (!all) {
      if (fraction < best) best = fraction, hits.assign(1, {fraction, hit});
      return;
    }
    for (auto& [f, h] : hits)
      if (h.collider == hit.collider) {
        if (fraction < f) f = fraction, h = hit;
        return;
      }
    hits.push_back({fraction, hit});
  }
  std::vector<RaycastHit> Sorted() {
    // Bullet reports hits in no useful order. Equal distances fall back to the collider id, so
    // that the result does not depend on the order in which objects were visited.
    std::sort(hits.begin(), hits.end(), [](auto& x, auto& y) {
      return x.first != y.first ? x.first < y.first : x.second.collider < y.second.collider;
    });
    std::vector<RaycastHit> result;
    for (auto& item : hits) result.push_back(item.second);
    return result;
  }
};

// Collects hits as Bullet finds them. It keeps the filter by reference, so the filter must live
// until the ray test is over.
struct RayQuery : btCollisionWorld::RayResultCallback {
  RayQuery(const QueryFilter& filter, const btVector3& from, const btVector3& to, bool all)
      : filter(filter), from(from), to(to) {
    list.all = all;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderId id;
    const ColliderRecord* collider = filter.AcceptHit(r.m_collisionObject, r.m_localShapeInfo, id);
    // A rejected hit returns the fraction unchanged, so it does not shorten the ray and hide what
    // lies behind it.
    if (!collider) return m_closestHitFraction;
    // A ray that starts inside a convex collider does not see it.
    if (ContainsPoint(*collider, filter.impl.ShapeTransform(*collider), from)) return m_closestHitFraction;
    // Bullet gives some normals in the object's space. Those are turned by the object's rotation
    // alone, as a normal has no position.
    btVector3 normal = normalInWorld
                           ? r.m_hitNormalLocal
                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = id;
    hit.body = collider->body;
    hit.point = ToVec(from.lerp(to, r.m_hitFraction));
    hit.normal = math::Normalize(ToVec(normal));
    // The fraction covers the whole ray, so 0.25 of a 20 m ray is a distance of 5 m.
    hit.distance = float(r.m_hitFraction * (to - from).length());
    // A hull no longer has the source mesh's triangles, so the index is filled in for true
    // triangle meshes alone.
    if (collider->desc.shape.type == ShapeType::Mesh && !collider->hull && r.m_localShapeInfo)
      hit.triangleIndex = r.m_localShapeInfo->m_triangleIndex;
    list.Add(float(r.m_hitFraction), hit);
    // Bullet's hasHit() reads this field, which an override of addSingleResult has to set itself.
    m_collisionObject = r.m_collisionObject;
    // Shortening the ray lets Bullet skip farther objects. In all mode the fraction must stay at
    // 1, or hits beyond the first one found would be lost.
    if (!list.all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  btVector3 from, to;
  HitList list;
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
  SweepQuery(const QueryFilter& filter, float length, bool all) : filter(filter), length(length) {
    list.all = all;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    ColliderId id;
    const ColliderRecord* collider = filter.AcceptHit(r.m_hitCollisionObject, r.m_localShapeInfo, id);
    // A sweep that starts touching or inside a collider does not see it.
    if (!collider || r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
    btVector3 normal = normalInWorld
                           ? r.m_hitNormalLocal
                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = id;
    hit.body = collider->body;
    // Bullet reports this point in world space despite its name, so it gets no transform.
    hit.point = ToVec(r.m_hitPointLocal);
    hit.normal = math::Normalize(ToVec(normal));
    // The length is the clamped cast distance handed over by Sweep, which matches the path between
    // the two transforms.
    hit.distance = float(r.m_hitFraction) * length;
    list.Add(float(r.m_hitFraction), hit);
    if (!list.all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  const QueryFilter& filter;
  float length;
  HitList list;
};

// Checks the inputs and rewrites maxDistance in place, so that later steps turn fractions into
// metres with the clamped length. An infinite distance is taken and becomes 10000 m; NaN, zero and
// negative distances find nothing, and so does a direction that normalises to zero.
bool CastInputs(const Vec3& origin, const Vec3& direction, float& maxDistance, Vec3& unit) {
  if (!CheckFinite(origin, "cast origin") || !CheckFinite(direction, "cast direction")) return false;
  if (std::isnan(maxDistance)) return false;
  unit = math::Normalize(direction);
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return maxDistance > 0 && glm::dot(unit, unit) > 0;
}

std::vector<RaycastHit> Ray(PhysicsImpl& impl, const Vec3& origin, const Vec3& direction, float maxDistance,
                            uint32_t mask, QueryTriggers triggers, bool all) {
  Vec3 unit;
  if (!CastInputs(origin, direction, maxDistance, unit)) return {};
  // Declared before the query because the query refers to it.
  QueryFilter filter{impl, mask, impl.WantsTriggers(triggers)};
  btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
  RayQuery query(filter, from, to, all);
  impl.world.rayTest(from, to, query);
  return query.list.Sorted();
}

std::vector<RaycastHit> Sweep(PhysicsImpl& impl, const btConvexShape& shape, const Pose& start,
                              const Vec3& direction, float maxDistance, uint32_t mask, QueryTriggers triggers,
                              bool all) {
  Vec3 unit;
  if (!CastInputs(start.position, direction, maxDistance, unit)) return {};
  QueryFilter filter{impl, mask, impl.WantsTriggers(triggers)};
  // Both transforms share one rotation, so the shape slides along the direction without turning.
  btTransform from = ToBt(start), to = from;
  to.setOrigin(from.getOrigin() + ToBt(unit * maxDistance));
  SweepQuery query(filter, maxDistance, all);
  impl.world.convexSweepTest(&shape, from, to, query);
  return query.list.Sorted();
}

/// A capsule between two sphere centres, as a shape along its own y and the pose that lays it there.
std::unique_ptr<btConvexShape> CapsuleBetween(const Vec3& a, const Vec3& b, float radius, Pose& pose) {
  Vec3 axis = b - a;
  float length = glm::length(axis);
  // The pose sits halfway between the centres and turns the shape's y axis onto the line between
  // them. Centres (0,0,0) and (0,2,0) give the position (0,1,0) and no turn.
  pose.position = (a + b) * 0.5f;
  pose.rotation = length > 1e-6f ? math::FromToRotation(math::kUp, axis / length) : Quat(1, 0, 0, 0);
  // With both centres in one place there is no axis to divide by, and the capsule is just a
  // sphere.
  if (length <= 1e-6f) return std::make_unique<btSphereShape>(radius);
  // Bullet's capsule height runs between the sphere centres, without the caps, so the length goes
  // in as it is: radius 0.5 and length 2 make a capsule 3 m tall.
  return std::make_unique<btCapsuleShape>(radius, length);
}

// Expects hits sorted nearest first. It writes the output in both cases, so a miss leaves an empty
// hit and not an old one.
bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
  hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

bool ValidRadius(float radius) {
  if (std::isfinite(radius) && radius > 0) return true;
  Log::Error("Physics: refused a cast radius of {}", radius);
  return false;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                           uint32_t mask, QueryTriggers triggers) const {
  return First(Ray(*impl_, origin, direction, maxDistance, mask, triggers, false), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t mask, QueryTriggers triggers) const {
  return Ray(*impl_, origin, direction, maxDistance, mask, triggers, true);
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              RaycastHit& hit, uint32_t mask, QueryTriggers triggers) const {
  // Cleared here because a refused radius returns before First can do it.
  hit = {};
  if (!ValidRadius(radius)) return false;
  btSphereShape sphere(radius);
  // The pose gets a position alone, since turning a sphere changes nothing.
  return First(Sweep(*impl_, sphere, {origin}, direction, maxDistance, mask, triggers, false), hit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, uint32_t mask,
                                                    QueryTriggers triggers) const {
  if (!ValidRadius(radius)) return {};
  btSphereShape sphere(radius);
  return Sweep(*impl_, sphere, {origin}, direction, maxDistance, mask, triggers, true);
}

bool PhysicsWorld::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                               float maxDistance, RaycastHit& hit, uint32_t mask,
                               QueryTriggers triggers) const {
  // Cleared before the checks, so that refused input also leaves an empty hit.
  hit = {};
  if (!ValidRadius(radius) || !CheckFinite(point1, "capsule point") || !CheckFinite(point2, "capsule point"))
    return false;
  Pose pose;
  auto capsule = CapsuleBetween(point1, point2, radius, pose);
  return First(Sweep(*impl_, *capsule, pose, direction, maxDistance, mask, triggers, false), hit);
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                     const Vec3& direction, float maxDistance, uint32_t mask,
                                                     QueryTriggers triggers) const {
  if (!ValidRadius(radius) || !CheckFinite(point1, "capsule point") || !CheckFinite(point2, "capsule point"))
    return {};
  Pose pose;
  // The capsule owns the shape that Sweep borrows, so it has to stay in scope until the sweep
  // returns.
  auto capsule = CapsuleBetween(point1, point2, radius, pose);
  return Sweep(*impl_, *capsule, pose, direction, maxDistance, mask, triggers, true);
}

// Gives code outside this source the same capsule construction as the casts, with the pose
// returned through the last parameter.
std::unique_ptr<btConvexShape> MakeCapsuleBetween(const Vec3& a, const Vec3& b, float radius, Pose& pose) {
  return CapsuleBetween(a, b, radius, pose);
}

}  // namespace stagor
