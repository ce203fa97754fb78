/*
 * Runs the Bullet world behind PhysicsWorld and decides which objects may touch. A step goes
 * through BeforeStep, one Bullet step and AfterStep, and the resulting events wait in queues until
 * a Take call empties them. Collisions are filtered twice: the broadphase compares whole objects
 * by body, layer and mode, then a callback compares the single children of compounds. Both read
 * the same symmetric layer matrix, and since pairs are filtered as they form, changing it means
 * putting objects back into the broadphase. Bullet objects lead back to records through their user
 * indices: the second tells body from collider, the first is the record's index.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <cmath>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

constexpr int kSolverIterations = 20;  // ragdoll chains under a strong spring need more than the default 10

/// Compound children meet only when their own layers do. The layer rides on each of our shapes: user index
/// is the layer, user pointer the owning world's matrix. Shapes without a matrix are not ours.
bool ChildLayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
  // Bullet's callback is a plain function with no context, so the matrix has to come from the
  // shape itself.
  const auto* matrix = static_cast<const uint32_t*>(a->getUserPointer());
  if (!matrix || !b->getUserPointer()) return true;
  int layerA = a->getUserIndex(), layerB = b->getUserIndex();
  // The bounds check keeps the row lookup inside the matrix and the shift below 32; an unknown
  // layer lets the pair through.
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return true;
  return (matrix[layerA] >> layerB) & 1u;
}

}  // namespace

bool CheckFinite(const Vec3& v, const char* what) {
  if (math::IsFinite(v)) return true;
  Log::Error("Physics: refused a non-finite {} ({}, {}, {})", what, v.x, v.y, v.z);
  return false;
}

// The squared length must exceed 1e-12, a length of about 1e-6, so that Normalized can divide by
// it.
bool CheckFinite(const Quat& q, const char* what) {
  if (math::IsFinite(q) && glm::dot(q, q) > 1e-12f) return true;
  Log::Error("Physics: refused a non-finite or zero {} ({}, {}, {}, {})", what, q.x, q.y, q.z, q.w);
  return false;
}

bool CheckFinite(float v, const char* what) {
  if (std::isfinite(v)) return true;
  Log::Error("Physics: refused a non-finite {} ({})", what, v);
  return false;
}

// Needs a quaternion that passed CheckFinite; a zero one would divide by zero.
Quat Normalized(const Quat& q) { return q * (1.0f / std::sqrt(glm::dot(q, q))); }

PhysicsImpl::PhysicsImpl() {
  filter.impl = this;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // These two callbacks are globals of Bullet, shared by every world in the process. Each world
  // sets the same function, so a second world changes nothing for the first.
  gCompoundChildShapePairCallback = ChildLayersMeet;
  gCompoundCompoundChildShapePairCallback = ChildLayersMeet;
  for (uint32_t& row : layerMatrix) row = ~0u;
  world.setGravity(ToBt(gravity));
  // Bullet then refreshes bounds only for active objects during a step, so code that moves a
  // sleeping one has to update its bounds itself.
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = kSolverIterations;
}

PhysicsImpl::~PhysicsImpl() {
  // The records own the Bullet objects, so the world must let go of them before they are freed.
  // Constraints go first because they refer to the bodies.
  for (auto& joint : joints.records)
    if (joint.constraint) world.removeConstraint(joint.constraint.get());
  for (auto& body : bodies.records)
    if (body.inWorld) world.removeRigidBody(body.rigid.get());
  for (auto& collider : colliders.records)
    if (collider.inWorld) world.removeCollisionObject(collider.object.get());
}

bool PhysicsImpl::Filter::needBroadphaseCollision(btBroadphaseProxy* proxyA,
                                                  btBroadphaseProxy* proxyB) const {
  ObjectInfo a = impl->Info(static_cast<const btCollisionObject*>(proxyA->m_clientObject));
  ObjectInfo b = impl->Info(static_cast<const btCollisionObject*>(proxyB->m_clientObject));
  // A collider with its own Bullet object still carries its body's index, so it never pairs with
  // the rest of that body.
  if (a.body >= 0 && a.body == b.body) return false;
  if (!impl->LayerBitsMeet(a.layers, b.layers)) return false;
  // A trigger only needs one side that isn't static: a kinematic trigger meets a kinematic body,
  // while two solid kinematic bodies are dropped by the next line.
  if (a.trigger || b.trigger) return a.mode != BodyMode::Static || b.mode != BodyMode::Static;
  return a.mode == BodyMode::Dynamic || b.mode == BodyMode::Dynamic;
}

ObjectInfo PhysicsImpl::Info(const btCollisionObject* object) const {
  ObjectInfo info;
  uint32_t index = uint32_t(object->getUserIndex());
  if (object->getUserIndex2() == kBodyObject) {
    const BodyRecord& body = bodies.records[index];
    info.mode = body.desc.mode;
    // A body answers with the layers of its colliders combined, so passing the filter means only
    // that some of them may meet; ChildLayersMeet settles it per child.
    info.layers = body.layerBits;
    info.body = int(index);
  } else if (object->getUserIndex2() == kColliderObject) {
    const ColliderRecord& collider = colliders.records[index];
    info.trigger = collider.desc.isTrigger;
    info.layers = 1u << collider.desc.layer;
    if (const BodyRecord* body = bodies.Get(collider.body)) {
      info.mode = body->desc.mode;
      info.body = int(collider.body.index);
    }
  }
  return info;
}

ColliderId PhysicsImpl::ColliderOf(const btCollisionObject* object, int child) const {
  uint32_t index = uint32_t(object->getUserIndex());
  if (object->getUserIndex2() == kColliderObject) return colliders.IdAt(index);
  if (object->getUserIndex2() != kBodyObject) return {};
  const BodyRecord& body = bodies.records[index];
  if (body.children.empty()) return {};
  // Only a compound names its children; a direct shape's index is a triangle or nothing.
  if (object->getCollisionShape() != body.compound.get()) return body.children[0];
  // A child index outside the list, such as -1, falls back to the first collider.
  if (child < 0 || child >= int(body.children.size())) return body.children[0];
  return body.children[size_t(child)];
}

// Clearing the lowest set bit each round visits only the layers present: for a = 0b1010 it tests
// rows 1 and 3 against b.
bool PhysicsImpl::LayerBitsMeet(uint32_t a, uint32_t b) const {
  for (uint32_t bits = a; bits; bits &= bits - 1)
    if (layerMatrix[std::countr_zero(bits)] & b) return true;
  return false;
}

// Bullet's origin sits at frameOffset in the body's space, so the rotated offset is taken off
// again. With an offset of (0, 1, 0), no rotation and Bullet's origin at y = 5, the body is at y =
// 4.
Pose PhysicsImpl::BodyPose(const BodyRecord& body) const {
  btTransform t = body.rigid->getWorldTransform();
  t.setOrigin(t.getOrigin() - t.getBasis() * ToBt(body.frameOffset));
  return ToPose(t);
}

// Unlike ColliderWorldPose, this includes the collider's own offset, so it places the Bullet shape
// and not the collider's space.
btTransform PhysicsImpl::ShapeTransform(const ColliderRecord& collider) const {
  btTransform local = ToBt(Pose{collider.desc.position, collider.desc.rotation}) * collider.offset;
  if (const BodyRecord* body = bodies.Get(collider.body)) return ToBt(BodyPose(*body)) * local;
  return local;
}

Pose PhysicsImpl::ColliderWorldPose(const ColliderRecord& collider) const {
  Pose local{collider.desc.position, collider.desc.rotation};
  if (const BodyRecord* body = bodies.Get(collider.body)) return ToPose(ToBt(BodyPose(*body)) * ToBt(local));
  return local;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsImpl>()) {}
// Defined here because unique_ptr needs the complete PhysicsImpl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  impl_->lastStep = dt;
  impl_->BeforeStep(dt);
  // With zero substeps Bullet advances exactly once by dt, without saving up time or
  // interpolating. BeforeStep and AfterStep thus each frame a single step.
  impl_->world.stepSimulation(dt, 0, dt);
  impl_->AfterStep(dt);
}

int PhysicsWorld::StepCount() const { return impl_->stepCount; }

void PhysicsWorld::SetGravity(const Vec3& gravity) {
  if (!CheckFinite(gravity, "gravity")) return;
  impl_->gravity = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (auto& body : impl_->bodies.records)
    if (body.alive && body.desc.useGravity && body.inWorld) body.rigid->activate();
}

Vec3 PhysicsWorld::Gravity() const { return impl_->gravity; }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
    Log::Error("Physics: no layer pair {} and {}", layerA, layerB);
    return;
  }
  // Rebuilding is costly, so an unchanged pair stops here. One direction is enough to test because
  // both are always written together.
  if (LayersCollide(layerA, layerB) == collide) return;
  uint32_t* m = impl_->layerMatrix;
  if (collide) {
    // Both rows change to keep the matrix symmetric: layers 1 and 3 set bit 3 in row 1 and bit 1
    // in row 3.
    m[layerA] |= 1u << layerB;
    m[layerB] |= 1u << layerA;
  } else {
    m[layerA] &= ~(1u << layerB);
    m[layerB] &= ~(1u << layerA);
  }
  // Pairs are filtered when they form, so everything goes back into the broadphase to be paired afresh.
  for (uint32_t i = 0; i < impl_->bodies.records.size(); ++i)
    if (impl_->bodies.records[i].inWorld) impl_->RebuildBody(impl_->bodies.IdAt(i));
  for (uint32_t i = 0; i < impl_->colliders.records.size(); ++i) {
    ColliderRecord& collider = impl_->colliders.records[i];
    if (!collider.inWorld) continue;
    impl_->RemoveColliderObject(collider);
    impl_->AddColliderObject(impl_->colliders.IdAt(i));
  }
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return (impl_->layerMatrix[layerA] >> layerB) & 1u;
}

uint32_t PhysicsWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer < kLayerCount ? impl_->layerMatrix[layer] : 0;
}

void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }
bool PhysicsWorld::QueriesHitTriggers() const { return impl_->queriesHitTriggers; }

// Swaps the queue for an empty one, so each event is handed out once.
std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() {
  return std::exchange(impl_->triggerEvents, {});
}
std::vector<CollisionEvent> PhysicsWorld::TakeCollisionEvents() {
  return std::exchange(impl_->collisionEvents, {});
}

// This refers to the world's own list, which a later Step may change; copy it to keep it longer.
const std::vector<BodyId>& PhysicsWorld::MovedBodies() const { return impl_->movedBodies; }

}  // namespace stagor
