// Character controllers: an upright capsule on a kinematic body that moves only by sweeps. A move goes in
// three passes: up (the jump part and the step offset), sideways with sliding, then down (the fall part and
// the step offset taken back), so that steps are climbed and slopes steeper than the limit act as walls.
#include <cmath>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;
// How far past a step's edge, and from how high, the probe looks for the step's top (metres).
constexpr float kEdgeProbeInset = 0.02f;
constexpr float kEdgeProbeRise = 0.05f;

struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
  ControllerSweep(const PhysicsImpl& impl, const ControllerRecord& controller, const btVector3& direction)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
        impl(impl),
        self(impl.bodies.Get(controller.body)->rigid.get()),
        layer(controller.desc.layer),
        direction(direction) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self) return false;
    ObjectInfo info = impl.Info(object);
    return !info.trigger && info.body != self->getUserIndex() && impl.LayerBitsMeet(1u << layer, info.layers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    ColliderId id = impl.ColliderOf(r.m_hitCollisionObject,
                                    r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    const ColliderRecord* collider = impl.colliders.Get(id);
    if (!collider || collider->desc.isTrigger || !impl.LayerBitsMeet(1u << layer, 1u << collider->desc.layer))
      return m_closestHitFraction;
    btVector3 normal = normalInWorld
                           ? r.m_hitNormalLocal
                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A surface we are leaving does not hold us back.
    if (normal.dot(direction) >= 0) return m_closestHitFraction;
    hitCollider = id;
    ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    m_hitNormalWorld = normal.normalized();
    return m_closestHitFraction;
  }

  const PhysicsImpl& impl;
  const btCollisionObject* self;
  int layer;
  btVector3 direction;
  ColliderId hitCollider;
};

struct Mover {
  PhysicsImpl& impl;
  ControllerRecord& controller;
  const btConvexShape& shape;
  btVector3 position;  // capsule centre
  float minWalkableY;  // cosine of the slope limit

  /// Moves up to `motion`, stopping `skin` short of what it hits. Returns whether it hit, with the normal.
  bool Sweep(const btVector3& motion, btVector3& normal, ColliderId& hitCollider, btVector3& point) {
    float length = motion.length();
    if (length < kTiny) return false;
    btVector3 direction = motion / length;
    ControllerSweep sweep(impl, controller, direction);
    btTransform from(btQuaternion::getIdentity(), position);
    btTransform to(btQuaternion::getIdentity(), position + motion);
    impl.world.convexSweepTest(&shape, from, to, sweep);
    if (!sweep.hasHit()) {
      position += motion;
      return false;
    }
    float travel = std::max(0.0f, float(sweep.m_closestHitFraction) * length - controller.desc.skinWidth);
    position += direction * travel;
    normal = sweep.m_hitNormalWorld;
    hitCollider = sweep.hitCollider;
    point = sweep.m_hitPointWorld;
    controller.hits.push_back({hitCollider, ToVec(point), ToVec(normal), ToVec(direction), length});
    return true;
  }

  bool Walkable(const btVector3& normal) const { return normal.y() >= minWalkableY; }
};

/// Whether a rounded-off contact below the capsule is the edge of a step with walkable ground on top: the
/// capsule's bottom meets an edge at a tilted normal even when the step itself is flat.
bool OnStepEdge(const PhysicsWorld& world, const ControllerRecord& controller, const btVector3& centre,
                const btVector3& point) {
  float foot = centre.y() - std::max(controller.desc.height * 0.5f, controller.desc.radius);
  if (point.y() > foot + controller.desc.stepOffset + controller.desc.skinWidth) return false;
  btVector3 outward = btVector3(point.x() - centre.x(), 0, point.z() - centre.z()).safeNormalize();
  Vec3 from = ToVec(point + outward * kEdgeProbeInset + btVector3(0, kEdgeProbeRise, 0));
  RaycastHit ground;
  float slope = std::clamp(controller.desc.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad;
  return world.Raycast(from, {0, -1, 0}, 2 * kEdgeProbeRise, ground,
                       world.CollisionMask(controller.desc.layer), QueryTriggers::Ignore) &&
         ground.normal.y >= std::cos(slope) - kTiny;
}

}  // namespace

uint32_t PhysicsWorld::Move(ControllerId id, const Vec3& delta, float dt) {
  ControllerRecord* controller = impl_->controllers.Get(id);
  if (!controller || !controller->enabled || !CheckFinite(delta, "controller move")) return kCollidedNone;
  controller->hits.clear();
  BodyRecord& body = *impl_->bodies.Get(controller->body);
  const ColliderRecord& collider = *impl_->colliders.Get(controller->collider);
  Vec3 start = impl_->BodyPose(body).position;
  if (glm::length(delta) < controller->desc.minMoveDistance) {
    controller->velocity = Vec3(0);
    return kCollidedNone;
  }
  float slope = std::clamp(controller->desc.slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad;
  Mover mover{*impl_, *controller, static_cast<const btConvexShape&>(*collider.shape),
              ToBt(start + controller->desc.center), std::cos(slope) - kTiny};
  uint32_t flags = kCollidedNone;
  btVector3 normal, point;
  ColliderId hit;

  btVector3 side(delta.x, 0, delta.z);
  bool climbing = controller->grounded && delta.y <= 0 && side.length2() > 0;
  float lift = climbing ? controller->desc.stepOffset : 0;

  // Up: the upward part of the move, plus the step offset when walking on the ground.
  float rise = std::max(0.0f, delta.y) + lift;
  float before = mover.position.y();
  if (mover.Sweep(btVector3(0, rise, 0), normal, hit, point) && delta.y > 0) flags |= kCollidedAbove;
  float lifted = std::max(0.0f, std::min(lift, mover.position.y() - before));

  // Sideways, sliding along what it meets. Walls and too steep slopes slide only horizontally.
  btVector3 remaining = side;
  for (int i = 0; i < kSlideIterations && remaining.length2() > kTiny * kTiny; ++i) {
    btVector3 from = mover.position;
    if (!mover.Sweep(remaining, normal, hit, point)) break;
    flags |= kCollidedSides;
    remaining -= mover.position - from;
    btVector3 plane = normal;
    if (!mover.Walkable(normal)) plane = btVector3(normal.x(), 0, normal.z()).safeNormalize();
    remaining -= plane * remaining.dot(plane);
    remaining.setY(0);
  }

  // Down: the fall part and the lift taken back, plus one more step offset while walking on the ground so
  // that the character keeps to stairs and slopes going down.
  float ownFall = std::max(0.0f, -delta.y) + lifted;
  float fall = ownFall + (climbing ? controller->desc.stepOffset : 0);
  controller->grounded = false;
  btVector3 downFrom = mover.position;
  if (mover.Sweep(btVector3(0, -fall, 0), normal, hit, point)) {
    if (mover.Walkable(normal) || (climbing && OnStepEdge(*this, *controller, mover.position, point))) {
      flags |= kCollidedBelow;
      controller->grounded = true;
    } else {
      // Too steep to stand on: slide down along it for what is left of the fall.
      flags |= kCollidedSides;
      float left = fall - (downFrom.y() - mover.position.y());
      btVector3 along = btVector3(0, -left, 0) - normal * normal.dot(btVector3(0, -left, 0));
      if (mover.Sweep(along, normal, hit, point) && mover.Walkable(normal)) {
        flags |= kCollidedBelow;
        controller->grounded = true;
      }
    }
  } else if (climbing) {
    // Walked off an edge: only the move's own fall applies, not the snap.
    mover.position.setY(downFrom.y() - ownFall);
  }

  Vec3 end = ToVec(mover.position) - controller->desc.center;
  btTransform t(btQuaternion::getIdentity(), ToBt(end + body.frameOffset));
  // The interpolation transform keeps the last step's pose, so bodies in the way are pushed at the next step.
  body.rigid->setWorldTransform(t);
  impl_->world.updateSingleAabb(body.rigid.get());
  body.current = body.previous = {end};
  impl_->SyncTriggers(body);
  controller->velocity = dt > 0 ? (end - start) / dt : Vec3(0);
  return flags;
}

bool PhysicsWorld::IsGrounded(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller && controller->grounded;
}

Vec3 PhysicsWorld::GetControllerVelocity(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? controller->velocity : Vec3(0);
}

const std::vector<ControllerHit>& PhysicsWorld::GetControllerHits(ControllerId id) const {
  static const std::vector<ControllerHit> kNone;
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? controller->hits : kNone;
}

}  // namespace stagor
