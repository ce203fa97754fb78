// Overlap queries: broadphase candidates, then the actual shapes.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

// Gathers the collision objects whose broadphase boxes meet the query box. A box can overlap where
// the shape inside it does not, so these are candidates and not yet results.
struct Candidates : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> objects;
};

// Receives the contact points of one probe and target pair. One child can report several points,
// so `found` may hold the same id more than once; Overlap removes the repeats.
struct Touches : btCollisionWorld::ContactResultCallback {
  Touches(const PhysicsImpl& impl, const btCollisionObject* target) : impl(impl), target(target) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper*, int, int indexB) override {
    // Bullet can also report points across a small gap. A distance of 0.01 is dropped, while 0 or
    // -0.01 counts as a touch.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the pair in either order, so the child index is taken from whichever
    // side is the target.
    int child = a->getCollisionObject() == target ? indexA : indexB;
    found.push_back(impl.ColliderOf(target, child));
    return 0;
  }
  const PhysicsImpl& impl;
  const btCollisionObject* target;
  std::vector<ColliderId> found;
};

std::vector<ColliderId> Overlap(PhysicsImpl& impl, const btCollisionShape& shape, const Pose& pose,
                                uint32_t mask, QueryTriggers triggers) {
  bool withTriggers = impl.WantsTriggers(triggers);
  btCollisionObject probe;
  // The probe only borrows the shape and is never added to the world, so the shape has to outlive
  // this call and nothing needs removing afterwards.
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBt(pose));
  btVector3 min, max;
  shape.getAabb(probe.getWorldTransform(), min, max);
  Candidates candidates;
  impl.broadphase.aabbTest(min, max, candidates);
  std::vector<ColliderId> result;
  for (const btCollisionObject* object : candidates.objects) {
    ObjectInfo info = impl.Info(object);
    // A coarse test on the whole object. With mask 0b0010, an object whose layers are 0b1010
    // passes here, and the test per collider below then drops its child on layer 3.
    if (!(info.layers & mask) || (info.trigger && !withTriggers)) continue;
    Touches touches(impl, object);
    impl.world.contactPairTest(&probe, const_cast<btCollisionObject*>(object), touches);
    for (ColliderId id : touches.found) {
      const ColliderRecord* collider = impl.colliders.Get(id);
      if (collider && collider->desc.enabled && (mask & (1u << collider->desc.layer)) &&
          (withTriggers || !collider->desc.isTrigger))
        result.push_back(id);
    }
  }
  // std::unique removes only neighbouring repeats, so the sort must come first: A, B, A becomes A,
  // A, B and then A, B.
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

// Refuses NaN, infinity, zero and negative sizes. The callers then return an empty list, which
// only the log tells apart from touching nothing.
bool ValidSize(float size, const char* what) {
  if (std::isfinite(size) && size > 0) return true;
  Log::Error("Physics: refused an overlap {} of {}", what, size);
  return false;
}

}  // namespace

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t mask,
                                                    QueryTriggers triggers) const {
  if (!CheckFinite(center, "overlap centre") || !ValidSize(radius, "radius")) return {};
  btSphereShape sphere(radius);
  return Overlap(*impl_, sphere, {center}, mask, triggers);
}

std::vector<ColliderId> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                                 const Quat& rotation, uint32_t mask,
                                                 QueryTriggers triggers) const {
  if (!CheckFinite(center, "overlap centre") || !CheckFinite(halfExtents, "overlap size") ||
      !CheckFinite(rotation, "overlap rotation"))
    return {};
  // The sign of an extent is ignored, so (-1, 2, 3) queries the same box as (1, 2, 3). Checking
  // the smallest half is enough to refuse a zero on any axis.
  Vec3 half = glm::abs(halfExtents);
  if (!ValidSize(std::min(half.x, std::min(half.y, half.z)), "half extent")) return {};
  btBoxShape box(ToBt(half));
  // Caps the margin at a fifth of the thinnest half extent: a half of 0.05 allows at most 0.01.
  // The margin lies inside the box's extents, so the outer size stays the same.
  box.setMargin(std::min(box.getMargin(), 0.2f * std::min(half.x, std::min(half.y, half.z))));
  return Overlap(*impl_, box, {center, Normalized(rotation)}, mask, triggers);
}

std::vector<ColliderId> PhysicsWorld::OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                                     uint32_t mask, QueryTriggers triggers) const {
  if (!CheckFinite(point0, "capsule point") || !CheckFinite(point1, "capsule point") ||
      !ValidSize(radius, "radius"))
    return {};
  Pose pose;
  // Fills `pose` as well as making the shape, so it has to run before Overlap reads the pose.
  auto capsule = MakeCapsuleBetween(point0, point1, radius, pose);
  return Overlap(*impl_, *capsule, pose, mask, triggers);
}

}  // namespace stagor
