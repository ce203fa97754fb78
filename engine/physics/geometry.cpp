// Point tests on collider shapes and their triangles: inside, nearest point, and the static triangles that
// navigation meshes are baked from.
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

// Also absorbs the rounding of moving a point into shape space and back, so a point lying on the
// surface still counts as inside.
constexpr float kInside = 1e-5f;  // metres of tolerance on a surface

// A segment of no length would divide by zero, so t stays 0 and a is returned. With a = (0,0,0), b
// = (0,2,0) and p = (1,3,0), t is 6 / 4 = 1.5, clamped to 1, which gives b.
btVector3 ClosestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
  btVector3 ab = b - a;
  float t = ab.length2() > 0 ? btClamped((p - a).dot(ab) / ab.length2(), btScalar(0), btScalar(1)) : 0;
  return a + ab * t;
}

/// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
  // Regions are tried in turn: corners and edges first, each returning early, and the face only
  // when none of them claims p. The d values are projections of p, taken from each corner, on ab
  // and ac.
  btVector3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  btVector3 bp = p - b;
  float d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  // vc is c's unnormalised weight; at or below zero, p lies beyond edge ab. For a = (0,0,0), b =
  // (4,0,0), c = (0,4,0) and p = (1,-2,0), d1 = 4, d3 = -12 and vc = -128, so the result is a
  // quarter along ab: (1,0,0).
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  btVector3 cp = p - c;
  float d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Over the face, the weights are scaled to sum to one. In the same triangle p = (1,1,3) gives va
  // = 128 and vb = vc = 64, hence (1,1,0).
  float denominator = 1 / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Keeps the nearest point over the triangles Bullet feeds it. `best` is a squared distance, and
// its starting value tells the caller that no triangle was visited.
struct NearestTriangle : btTriangleCallback {
  explicit NearestTriangle(const btVector3& p) : point(p) {}
  void processTriangle(btVector3* t, int, int) override {
    btVector3 q = ClosestOnTriangle(point, t[0], t[1], t[2]);
    float d = q.distance2(point);
    if (d < best) best = d, nearest = q;
  }
  btVector3 point, nearest{0, 0, 0};
  float best = BT_LARGE_FLOAT;
};

/// Capsule axis segment in its own space.
void CapsuleSegment(const btCapsuleShape& capsule, btVector3& a, btVector3& b) {
  // The half height covers the straight part only; the round ends come from the radius, which
  // callers add.
  a = b = btVector3(0, 0, 0);
  a[capsule.getUpAxis()] = -capsule.getHalfHeight();
  b[capsule.getUpAxis()] = capsule.getHalfHeight();
}

// Runs GJK between the hull and a sphere of zero radius at p, both in the hull's space. No
// penetration solver is given, so p must lie outside; ClosestPointOn has already returned for
// inner points.
btVector3 ClosestOnHull(const btConvexShape& hull, const btVector3& p) {
  btSphereShape point(0);
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector gjk(&hull, &point, &simplex, nullptr);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA.setIdentity();
  input.m_transformB = btTransform(btQuaternion::getIdentity(), p);
  struct Result : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& onB, btScalar depth) override {
      // The normal points from p towards the hull, so going the reported distance along it reaches
      // the hull. From (0,5,0) with normal (0,-1,0) and distance 4, that is (0,1,0).
      closest = onB + normal * depth;
      found = true;
    }
    btVector3 closest{0, 0, 0};
    bool found = false;
  } result;
  gjk.getClosestPoints(input, result, nullptr);
  return result.found ? result.closest : p;
}

}  // namespace

bool ContainsPoint(const ColliderRecord& collider, const btTransform& shapeWorld,
                   const btVector3& worldPoint) {
  // invXform uses the transposed basis as the inverse, so shapeWorld must hold rotation and
  // translation only. Lengths then stay in metres and kInside means the same for every shape.
  btVector3 p = shapeWorld.invXform(worldPoint);
  switch (collider.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 half = static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin();
      return std::abs(p.x()) <= half.x() + kInside && std::abs(p.y()) <= half.y() + kInside &&
             std::abs(p.z()) <= half.z() + kInside;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return p.length() <= static_cast<const btSphereShape&>(*collider.shape).getRadius() + kInside;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(*collider.shape);
      btVector3 a, b;
      CapsuleSegment(capsule, a, b);
      return ClosestOnSegment(p, a, b).distance(p) <= capsule.getRadius() + kInside;
    }
    default:
      // A triangle surface without a hull has no inside, so the answer is false.
      if (!collider.hull) return false;
      // Each plane's value is positive on its outer side. A top face at height 1 is (0,1,0,-1): a
      // point at height 1.5 gives 0.5 and is outside.
      for (const btVector4& plane : collider.hullPlanes)
        if (btVector3(plane.x(), plane.y(), plane.z()).dot(p) + plane.w() > kInside) return false;
      // With no planes the loop rejects nothing, so an empty list must not count as containing the
      // point.
      return !collider.hullPlanes.empty();
  }
}

btVector3 ClosestPointOn(const ColliderRecord& collider, const btTransform& shapeWorld,
                         const btVector3& worldPoint) {
  // Besides leaving inner points unmoved, this keeps the centre of a sphere or the axis of a
  // capsule away from the normalizing below, where the direction would have no length.
  if (ContainsPoint(collider, shapeWorld, worldPoint)) return worldPoint;
  btVector3 p = shapeWorld.invXform(worldPoint);
  btVector3 q = p;
  switch (collider.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 half = static_cast<const btBoxShape&>(*collider.shape).getHalfExtentsWithMargin();
      // With half extents of 1, (3, 0.5, -2) becomes (1, 0.5, -1).
      for (int i = 0; i < 3; ++i) q[i] = btClamped(p[i], -half[i], half[i]);
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      q = p.normalized() * static_cast<const btSphereShape&>(*collider.shape).getRadius();
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(*collider.shape);
      btVector3 a, b;
      CapsuleSegment(capsule, a, b);
      btVector3 axis = ClosestOnSegment(p, a, b);
      q = axis + (p - axis).normalized() * capsule.getRadius();
      break;
    }
    case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: {
      // The search box is made huge so that no triangle is culled, and the cost grows with the
      // mesh. If no triangle is visited, q keeps the query point.
      NearestTriangle nearest(p);
      btVector3 big(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
      static_cast<const btConcaveShape&>(*collider.shape).processAllTriangles(&nearest, -big, big);
      if (nearest.best < BT_LARGE_FLOAT) q = nearest.nearest;
      break;
    }
    default:
      if (collider.hull) q = ClosestOnHull(static_cast<const btConvexShape&>(*collider.shape), p);
      break;
  }
  return shapeWorld * q;
}

Vec3 PhysicsWorld::ClosestPoint(ColliderId id, const Vec3& point) const {
  const ColliderRecord* collider = impl_->colliders.Get(id);
  if (!collider || !CheckFinite(point, "point")) return point;
  return ToVec(ClosestPointOn(*collider, impl_->ShapeTransform(*collider), ToBt(point)));
}

// Appends to `out` without clearing it, so several calls can collect into one result.
void PhysicsWorld::GatherStaticGeometry(uint32_t layerMask, StaticGeometry& out) const {
  for (const ColliderRecord& collider : impl_->colliders.records) {
    if (!collider.alive || !collider.desc.enabled || collider.desc.isTrigger) continue;
    if (!(layerMask & (1u << collider.desc.layer))) continue;
    // A collider without a body counts as static and is kept.
    const BodyRecord* body = impl_->bodies.Get(collider.body);
    if (body && body->desc.mode != BodyMode::Static) continue;
    btTransform t = impl_->ShapeTransform(collider);
    const ShapeDesc& s = collider.desc.shape;
    if (s.type == ShapeType::Mesh && s.mesh && !collider.hull &&
        collider.shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) {
      // Mesh indices start at zero for each mesh, so they are shifted past the vertices already
      // gathered: with 100 present, index 2 becomes 102. Scale is applied to the raw vertices
      // before the transform.
      auto base = uint32_t(out.vertices.size());
      for (const Vec3& v : s.mesh->vertices) out.vertices.push_back(ToVec(t * ToBt(v * s.scale)));
      for (uint32_t index : s.mesh->indices) out.indices.push_back(base + index);
      continue;
    }
    // Other shapes count as the box round them in their own frame: what stands on them walks on its top.
    btVector3 min, max;
    // Measured unrotated and then placed with the collider's own rotation, so a turned shape keeps
    // a tight box. Bounds (-1,0,-1) to (1,4,1) give centre (0,2,0) and half extents (1,2,1).
    collider.shape->getAabb(btTransform::getIdentity(), min, max);
    out.boxes.push_back(
        {{ToVec(t * ((min + max) * 0.5f)), ToQuat(t.getRotation())}, ToVec((max - min) * 0.5f)});
  }
}

}  // namespace stagor
