// Continuous collision of our own. Bullet sweeps only single convex shapes; here every fast dynamic body,
// compound or not, sweeps each convex child along its step against static and kinematic solids and is put
// back where it first touches. The impact itself is resolved there (the velocity into the surface is
// reflected by the bounciness), since the contact distance left may be too small for Bullet to see.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr float kBackOff = 0.005f;  // metres kept from the surface

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
  SweepFilter(const PhysicsImpl& impl, const BodyRecord& body, const btVector3& travel)
      : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)),
        impl(impl),
        body(body),
        travel(travel) {}

  /// Only a surface that the step goes into deeper than the body's thinnest half could be passed through;
  /// one it slides along or barely grazes is left to the solver, or a body sliding on the ground would stick.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
    btVector3 normal =
        normalInWorld ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (-travel.dot(normal) <= body.ccdThreshold) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == body.rigid.get() || !body.rigid->checkCollideWith(object)) return false;
    ObjectInfo info = impl.Info(object);
    if (info.trigger || info.mode == BodyMode::Dynamic) return false;
    if (info.body >= 0 && info.body == int(body.rigid->getUserIndex())) return false;
    return impl.LayerBitsMeet(body.layerBits, info.layers);
  }

  const PhysicsImpl& impl;
  const BodyRecord& body;
  btVector3 travel;
};

}  // namespace

void PhysicsImpl::SweepFastBodies() {
  for (BodyRecord& body : bodies.records) {
    if (!body.alive || !body.inWorld || body.desc.mode != BodyMode::Dynamic || body.children.empty())
      continue;
    btRigidBody& rigid = *body.rigid;
    if (!rigid.isActive()) continue;
    const btTransform from = body.stepStart;
    const btTransform to = rigid.getWorldTransform();
    btVector3 travel = to.getOrigin() - from.getOrigin();
    if (travel.length() <= body.ccdThreshold) continue;

    float fraction = 1;
    btVector3 normal(0, 0, 0);
    const btCollisionObject* struck = nullptr;
    for (size_t i = 0; i < body.children.size(); ++i) {
      const ColliderRecord& collider = *colliders.Get(body.children[i]);
      if (!collider.shape->isConvex()) continue;
      btTransform child = rigid.getCollisionShape() == body.compound.get()
                              ? body.compound->getChildTransform(int(i))
                              : btTransform::getIdentity();
      SweepFilter sweep(*this, body, travel);
      world.convexSweepTest(static_cast<const btConvexShape*>(collider.shape.get()), from * child, to * child,
                            sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < fraction) {
        fraction = float(sweep.m_closestHitFraction);
        normal = sweep.m_hitNormalWorld;
        struck = sweep.m_hitCollisionObject;
      }
    }
    if (fraction >= 1) continue;
    float length = travel.length();
    float back = std::min(fraction, kBackOff / length);
    float t = fraction - back;
    btTransform placed;
    placed.setOrigin(from.getOrigin() + travel * t);
    placed.setRotation(from.getRotation().slerp(to.getRotation(), t));
    rigid.setWorldTransform(placed);
    rigid.setInterpolationWorldTransform(placed);
    world.updateSingleAabb(&rigid);
    btVector3 velocity = rigid.getLinearVelocity();
    float into = velocity.dot(normal);
    if (into < 0) {
      float bounce = rigid.getRestitution() * (struck ? struck->getRestitution() : 0);
      rigid.setLinearVelocity(velocity - normal * (into * (1 + bounce)));
    }
  }
}

}  // namespace stagor
