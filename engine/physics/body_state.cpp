// A body's settings, velocities and pose as the caller reads and writes them.
#include "engine/physics/physics_impl.h"

namespace stagor {

namespace {
// A setting of a live body, or `fallback` for an absent one.
template <class Bodies, class T>
T DescOf(const Bodies& bodies, BodyId id, T BodyDesc::*field, T fallback) {
  // The member pointer picks the field, so the getters differ only in field and fallback; an
  // absent body reads as static with mass and drag 0.
  const BodyRecord* body = bodies.Get(id);
  return body ? body->desc.*field : fallback;
}
}  // namespace

// Does nothing for an absent body, an unchanged mode or a body with a controller. The rebuild is
// needed because mass, mesh shapes and flags all depend on the mode.
void PhysicsWorld::SetBodyMode(BodyId id, BodyMode mode) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || body->desc.mode == mode || body->controller) return;
  body->desc.mode = mode;
  impl_->RebuildBody(id);
  // Its triggers pair by the body's mode, so they go back into the broadphase too.
  for (ColliderId child : impl_->bodies.Get(id)->colliders) {
    ColliderRecord& collider = *impl_->colliders.Get(child);
    if (!collider.inWorld) continue;
    impl_->RemoveColliderObject(collider);
    impl_->AddColliderObject(child);
  }
}

BodyMode PhysicsWorld::GetBodyMode(BodyId id) const {
  return DescOf(impl_->bodies, id, &BodyDesc::mode, BodyMode::Static);
}

// A refused mass leaves the old one in force. Inertia grows with mass, so a new value takes a
// whole rebuild rather than one Bullet call.
void PhysicsWorld::SetMass(BodyId id, float mass) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(mass, "mass")) return;
  if (mass <= 0) {
    Log::Error("Physics: refused a mass of {}", mass);
    return;
  }
  body->desc.mass = mass;
  impl_->RebuildBody(id);
}

float PhysicsWorld::GetMass(BodyId id) const { return DescOf(impl_->bodies, id, &BodyDesc::mass, 0.0f); }

// Only stored in the description, with negatives raised to 0; Bullet's own damping stays at zero,
// as ApplyFlags sets it.
void PhysicsWorld::SetDrag(BodyId id, float drag) {
  if (BodyRecord* body = impl_->bodies.Get(id); body && CheckFinite(drag, "drag"))
    body->desc.drag = std::max(0.0f, drag);
}

float PhysicsWorld::GetDrag(BodyId id) const { return DescOf(impl_->bodies, id, &BodyDesc::drag, 0.0f); }

void PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
  if (BodyRecord* body = impl_->bodies.Get(id); body && CheckFinite(drag, "angular drag"))
    body->desc.angularDrag = std::max(0.0f, drag);
}

float PhysicsWorld::GetAngularDrag(BodyId id) const {
  return DescOf(impl_->bodies, id, &BodyDesc::angularDrag, 0.0f);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || body->desc.useGravity == use) return;
  body->desc.useGravity = use;
  impl_->ApplyFlags(*body);
  // Wakes a body resting in mid-air so that the change shows, and restarts its idle timer. One
  // that may not sleep stays that way, since activate does not override DISABLE_DEACTIVATION.
  if (body->desc.mode == BodyMode::Dynamic) body->rigid->activate(true);
}

bool PhysicsWorld::GetUseGravity(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  return body && body->desc.useGravity;
}

// Replaces the whole set of frozen axes rather than adding to it; bits outside kFreezeAll are
// dropped.
void PhysicsWorld::SetConstraints(BodyId id, uint32_t constraints) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body) return;
  body->desc.constraints = constraints & kFreezeAll;
  impl_->ApplyFlags(*body);
  // Frozen axes also stop what is already moving along them.
  btRigidBody& rigid = *body->rigid;
  // Relies on the factors ApplyFlags has just set: with Y frozen, (3, -2, 0) becomes (3, 0, 0).
  rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
}

uint32_t PhysicsWorld::GetConstraints(BodyId id) const {
  return DescOf(impl_->bodies, id, &BodyDesc::constraints, uint32_t(0));
}

// Takes a point in the body's own space. It holds through later rebuilds, whatever colliders come
// or go, until ResetCenterOfMass.
void PhysicsWorld::SetCenterOfMass(BodyId id, const Vec3& local) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(local, "centre of mass")) return;
  body->customCenter = true;
  body->centerOfMass = local;
  impl_->RebuildBody(id);
}

// Clearing the flag lets the rebuild work the centre out from the colliders' volumes again;
// without a custom centre there is nothing to undo.
void PhysicsWorld::ResetCenterOfMass(BodyId id) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !body->customCenter) return;
  body->customCenter = false;
  impl_->RebuildBody(id);
}

Vec3 PhysicsWorld::GetCenterOfMass(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  return body ? body->centerOfMass : Vec3(0);
}

Vec3 PhysicsWorld::GetWorldCenterOfMass(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  // Bullet's origin for the body is its centre of mass, so no offset is added.
  return body ? ToVec(body->rigid->getWorldTransform().getOrigin()) : Vec3(0);
}

// Ignored unless the body is dynamic. Frozen axes are zeroed, and a zero velocity does not wake a
// sleeping body.
void PhysicsWorld::SetVelocity(BodyId id, const Vec3& velocity) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(velocity, "velocity") || body->desc.mode != BodyMode::Dynamic) return;
  body->rigid->setLinearVelocity(ToBt(velocity) * body->rigid->getLinearFactor());
  if (glm::dot(velocity, velocity) > 0) body->rigid->activate(true);
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  return body ? ToVec(body->rigid->getLinearVelocity()) : Vec3(0);
}

// Radians a second about the world axes, under the same rules as SetVelocity.
void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& velocity) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(velocity, "angular velocity") || body->desc.mode != BodyMode::Dynamic) return;
  body->rigid->setAngularVelocity(ToBt(velocity) * body->rigid->getAngularFactor());
  if (glm::dot(velocity, velocity) > 0) body->rigid->activate(true);
}

Vec3 PhysicsWorld::GetAngularVelocity(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  return body ? ToVec(body->rigid->getAngularVelocity()) : Vec3(0);
}

Vec3 PhysicsWorld::GetPointVelocity(BodyId id, const Vec3& worldPoint) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  if (!body) return Vec3(0);
  // The arm runs from the centre of mass in world axes, and the result is v + w x r: v (1, 0, 0),
  // w (0, 2, 0) and r (0, 0, 3) give (7, 0, 0).
  btVector3 r = ToBt(worldPoint) - body->rigid->getWorldTransform().getOrigin();
  return ToVec(body->rigid->getVelocityInLocalPoint(r));
}

uint64_t PhysicsWorld::GetBodyUser(BodyId id) const {
  return DescOf(impl_->bodies, id, &BodyDesc::user, uint64_t(0));
}

void PhysicsWorld::SetBodyUser(BodyId id, uint64_t user) {
  if (BodyRecord* body = impl_->bodies.Get(id)) body->desc.user = user;
}

// Jumps without blending from the old place. Velocities are kept.
void PhysicsWorld::Teleport(BodyId id, const Pose& pose) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(pose.position, "body position") || !CheckFinite(pose.rotation, "body rotation"))
    return;
  // Drops pending move targets, which were meant for the old place and would otherwise outlive the
  // jump.
  body->hasMovePosition = body->hasMoveRotation = false;
  impl_->SetBodyTransform(*body, {pose.position, Normalized(pose.rotation)}, true);
  if (body->desc.mode == BodyMode::Dynamic) body->rigid->activate(true);
  // Bodies resting against this one may be asleep and would not notice that it has gone.
  for (ColliderId child : body->children) impl_->WakeTouching(child);
}

Pose PhysicsWorld::GetPose(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  return body ? impl_->BodyPose(*body) : Pose{};
}

// Blends the two recorded poses, not Bullet's live one: x from 2 to 4 at alpha 0.25 gives 2.5.
// Alpha is clamped, so it never runs past the current pose.
Pose PhysicsWorld::GetInterpolatedPose(BodyId id, float alpha) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  if (!body) return {};
  alpha = math::Clamp01(alpha);
  return {glm::mix(body->previous.position, body->current.position, alpha),
          glm::slerp(body->previous.rotation, body->current.rotation, alpha)};
}

// Only notes the target; the body does not move in this call. A later call replaces the target,
// and Teleport discards it.
void PhysicsWorld::MovePosition(BodyId id, const Vec3& position) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(position, "body position")) return;
  body->hasMovePosition = true;
  body->movePosition = position;
}

void PhysicsWorld::MoveRotation(BodyId id, const Quat& rotation) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || !CheckFinite(rotation, "body rotation")) return;
  body->hasMoveRotation = true;
  body->moveRotation = Normalized(rotation);
}

// Velocities are cleared so that the body does not resume its old motion on waking. Forcing the
// state puts even a body with canSleep off to sleep, until something wakes it.
void PhysicsWorld::Sleep(BodyId id) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || body->desc.mode != BodyMode::Dynamic) return;
  body->rigid->setLinearVelocity(btVector3(0, 0, 0));
  body->rigid->setAngularVelocity(btVector3(0, 0, 0));
  body->rigid->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
  BodyRecord* body = impl_->bodies.Get(id);
  if (!body || body->desc.mode != BodyMode::Dynamic) return;
  // After a forced Sleep, activate would leave a body with canSleep off in the ordinary active
  // state, free to doze off later; forcing the state restores its exemption.
  if (body->desc.canSleep)
    body->rigid->activate(true);
  else
    body->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
  const BodyRecord* body = impl_->bodies.Get(id);
  // Static and kinematic bodies are never reported as sleeping, nor is an absent one.
  return body && body->desc.mode == BodyMode::Dynamic && !body->rigid->isActive();
}

}  // namespace stagor
