// Continuous collision of our own. Bullet sweeps only single convex shapes; here every fast dynamic body,
// compound or not, sweeps each convex child along its step against static and kinematic solids and is put
// back where it first touches. The impact itself is resolved there (the velocity into the surface is
// reflected by the bounciness), since the contact distance left may be too small for Bullet to see. The
// solver never saw that touch, so it is kept as a contact of this step for the events, with the impulse the
// stop gave, and held while the body stays against the surface until a manifold carries the pair on.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr float kBackOff = 0.005f;  // metres kept from the surface
/// How far a touch only the sweep saw may open before it ends. Bullet drops contacts of a small body
/// sooner than the distance the sweep leaves, so until the body settles the sweep holds the touch itself.
constexpr float kHoldReach = 2 * kBackOff;

/// The closest hit, with the child of a compound it struck (any other shape's index is a triangle or
/// nothing).
struct ChildHit : btCollisionWorld::ClosestConvexResultCallback {
  ChildHit() : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
    struckChild = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
  }
  int struckChild = -1;
};

struct SweepFilter : ChildHit {
  SweepFilter(const PhysicsImpl& impl, const BodyRecord& body, const btVector3& travel)
      : impl(impl), body(body), travel(travel) {}

  /// Only a surface that the step goes into deeper than the body's thinnest half could be passed through;
  /// one it slides along or barely grazes is left to the solver, or a body sliding on the ground would stick.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
    btVector3 normal =
        normalInWorld ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (-travel.dot(normal) <= body.ccdThreshold) return m_closestHitFraction;
    return ChildHit::addSingleResult(result, normalInWorld);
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

/// Where a body's child collider lies in the body's frame.
btTransform ChildLocal(const BodyRecord& body, size_t child) {
  return body.rigid->getCollisionShape() == body.compound.get() ? body.compound->getChildTransform(int(child))
                                                                : btTransform::getIdentity();
}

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
    btVector3 normal(0, 0, 0), point(0, 0, 0);
    const btCollisionObject* struck = nullptr;
    int struckChild = -1;
    size_t child = 0;
    for (size_t i = 0; i < body.children.size(); ++i) {
      const ColliderRecord& collider = *colliders.Get(body.children[i]);
      if (!collider.shape->isConvex()) continue;
      btTransform local = ChildLocal(body, i);
      SweepFilter sweep(*this, body, travel);
      world.convexSweepTest(static_cast<const btConvexShape*>(collider.shape.get()), from * local, to * local,
                            sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < fraction) {
        fraction = float(sweep.m_closestHitFraction);
        normal = sweep.m_hitNormalWorld;
        point = sweep.m_hitPointWorld;
        struck = sweep.m_hitCollisionObject;
        struckChild = sweep.struckChild;
        child = i;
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
    float change = 0;  // m/s along the normal
    if (into < 0) {
      float bounce = rigid.getRestitution() * (struck ? struck->getRestitution() : 0);
      change = -into * (1 + bounce);
      rigid.setLinearVelocity(velocity + normal * change);
    }
    float gap = back * length * std::max(0.0f, float(-travel.normalized().dot(normal)));
    KeepSweptContact(body.children[child], ColliderOf(struck, struckChild), ToVec(point), ToVec(normal), gap,
                     change / rigid.getInvMass());
  }
}

void PhysicsImpl::KeepSweptContact(ColliderId own, ColliderId other, const Vec3& point, const Vec3& normal,
                                   float gap, float impulse) {
  const ColliderRecord* otherCollider = colliders.Get(other);
  if (!otherCollider) return;
  // The sweep meets a body's whole shape; the pair's own layers decide, as for the solver's contacts.
  if (!LayerBitsMeet(1u << colliders.Get(own)->desc.layer, 1u << otherCollider->desc.layer)) return;
  bool swapped = other < own;
  ContactRecord record{swapped ? PairKey{other, own} : PairKey{own, other}};
  record.bodyA = colliders.Get(record.key.a)->body;
  record.bodyB = colliders.Get(record.key.b)->body;
  // The normal points from the struck surface toward the body; a record sees it from `a`.
  Vec3 towardA = swapped ? -normal : normal;
  record.points.push_back({point, towardA, gap, impulse});
  record.impulse = towardA * impulse;
  record.swept = true;
  record.mover = own;
  record.sweptNormal = normal;
  sweptContacts.push_back(std::move(record));
}

bool PhysicsImpl::SweptContactHolds(const ContactRecord& previous, ContactRecord& now) const {
  ColliderId other = previous.key.a == previous.mover ? previous.key.b : previous.key.a;
  const ColliderRecord* own = colliders.Get(previous.mover);
  const ColliderRecord* struck = colliders.Get(other);
  if (!own || !struck || !own->shape->isConvex()) return false;
  const BodyRecord* body = bodies.Get(own->body);
  const BodyRecord* struckBody = bodies.Get(struck->body);
  const btCollisionObject* target = struck->object ? struck->object.get()
                                    : struckBody   ? struckBody->rigid.get()
                                                   : nullptr;
  if (!body || !body->inWorld || !target || !target->getBroadphaseHandle()) return false;
  auto child = std::find(body->children.begin(), body->children.end(), previous.mover);
  if (child == body->children.end()) return false;
  // The collider is pushed toward the surface by a little more than the sweep leaves.
  btTransform from =
      body->rigid->getWorldTransform() * ChildLocal(*body, size_t(child - body->children.begin()));
  btTransform to = from;
  to.setOrigin(from.getOrigin() - ToBt(previous.sweptNormal) * kHoldReach);
  ChildHit hit;
  btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(own->shape.get()), from, to,
                                      const_cast<btCollisionObject*>(target), target->getCollisionShape(),
                                      target->getWorldTransform(), hit, 0);
  if (!hit.hasHit() || ColliderOf(target, hit.struckChild) != other) return false;
  Vec3 normal = ToVec(hit.m_hitNormalWorld);
  now = ContactRecord{previous.key, previous.bodyA, previous.bodyB};
  now.points.push_back({ToVec(hit.m_hitPointWorld), previous.key.a == previous.mover ? normal : -normal,
                        float(hit.m_closestHitFraction) * kHoldReach, 0});
  now.swept = true;
  now.mover = previous.mover;
  now.sweptNormal = normal;
  return true;
}

}  // namespace stagor
