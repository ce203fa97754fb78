// Forces wait in each body until the next step; the step applies them, drags, and afterwards records poses
// for interpolation.
#include <utility>

#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

bool IsZero(const Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

bool Finite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

bool Finite(const btRigidBody& rigid) {
  const btTransform& t = rigid.getWorldTransform();
  return Finite(t.getOrigin()) && Finite(t.getBasis()[0]) && Finite(t.getBasis()[1]) &&
         Finite(t.getBasis()[2]) && Finite(rigid.getLinearVelocity()) && Finite(rigid.getAngularVelocity());
}

BodyRecord* Pushable(PhysicsImpl& impl, BodyId id, const Vec3& v, const char* what) {
  BodyRecord* body = impl.bodies.Get(id);
  if (!body || !CheckFinite(v, what) || body->desc.mode != BodyMode::Dynamic) return nullptr;
  return body;
}

/// The world inertia tensor times v.
Vec3 TimesInertia(const btRigidBody& rigid, const Vec3& v) {
  const btMatrix3x3& r = rigid.getWorldTransform().getBasis();
  btVector3 local = r.transpose() * ToBt(v);
  btVector3 inertia = rigid.getLocalInertia();
  return ToVec(r * (local * inertia));
}

}  // namespace

void PhysicsWorld::AddForce(BodyId id, const Vec3& force, ForceMode mode) {
  BodyRecord* body = Pushable(*impl_, id, force, "force");
  if (!body) return;
  switch (mode) {
    case ForceMode::Force:
      body->force += force;
      break;
    case ForceMode::Acceleration:
      body->force += force * body->desc.mass;
      break;
    case ForceMode::Impulse:
      body->deltaVelocity += force / body->desc.mass;
      break;
    case ForceMode::VelocityChange:
      body->deltaVelocity += force;
      break;
  }
}

void PhysicsWorld::AddTorque(BodyId id, const Vec3& torque, ForceMode mode) {
  BodyRecord* body = Pushable(*impl_, id, torque, "torque");
  if (!body) return;
  switch (mode) {
    case ForceMode::Force:
      body->torque += torque;
      break;
    case ForceMode::Acceleration:
      body->torque += TimesInertia(*body->rigid, torque);
      break;
    case ForceMode::Impulse:
      body->deltaAngular += ToVec(body->rigid->getInvInertiaTensorWorld() * ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      body->deltaAngular += torque;
      break;
  }
}

void PhysicsWorld::AddRelativeForce(BodyId id, const Vec3& force, ForceMode mode) {
  if (BodyRecord* body = Pushable(*impl_, id, force, "force"))
    AddForce(id, impl_->BodyPose(*body).rotation * force, mode);
}

void PhysicsWorld::AddRelativeTorque(BodyId id, const Vec3& torque, ForceMode mode) {
  if (BodyRecord* body = Pushable(*impl_, id, torque, "torque"))
    AddTorque(id, impl_->BodyPose(*body).rotation * torque, mode);
}

void PhysicsWorld::AddForceAtPosition(BodyId id, const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  BodyRecord* body = Pushable(*impl_, id, force, "force");
  if (!body || !CheckFinite(worldPoint, "force position")) return;
  Vec3 arm = worldPoint - ToVec(body->rigid->getWorldTransform().getOrigin());
  // A mass-free mode still turns the body through its inertia: it is the force that gives every part of
  // the body that acceleration, applied at the point.
  float inverseMass = body->rigid->getInvMass();
  if ((mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) && inverseMass > 0) {
    Vec3 scaled = force / inverseMass;
    ForceMode plain = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    AddForce(id, scaled, plain);
    AddTorque(id, glm::cross(arm, scaled), plain);
    return;
  }
  AddForce(id, force, mode);
  AddTorque(id, glm::cross(arm, force), mode);
}

void PhysicsImpl::BeforeStep(float dt) {
  retiredShapes.clear();
  retiredMeshes.clear();
  for (uint32_t i = 0; i < bodies.records.size(); ++i) {
    BodyRecord& body = bodies.records[i];
    if (!body.alive || !body.inWorld || body.desc.mode == BodyMode::Static) continue;
    btRigidBody& rigid = *body.rigid;
    if (body.hasMovePosition || body.hasMoveRotation) {
      Pose target = BodyPose(body);
      if (body.hasMovePosition) target.position = body.movePosition;
      if (body.hasMoveRotation) target.rotation = body.moveRotation;
      body.hasMovePosition = body.hasMoveRotation = false;
      if (body.desc.mode == BodyMode::Kinematic) {
        // The interpolation transform keeps the old pose, so Bullet derives the velocity that pushes.
        btTransform t = ToBt(target);
        t.setOrigin(t.getOrigin() + t.getBasis() * ToBt(body.frameOffset));
        rigid.setWorldTransform(t);
        body.movedByCode = true;
        SyncTriggers(body);
      } else {
        SetBodyTransform(body, target, true);
      }
    }
    body.stepStart = rigid.getWorldTransform();
    if (body.desc.mode != BodyMode::Dynamic) continue;
    if (!IsZero(body.force) || !IsZero(body.torque) || !IsZero(body.deltaVelocity) ||
        !IsZero(body.deltaAngular))
      rigid.activate(true);
    if (!IsZero(body.deltaVelocity))
      rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(body.deltaVelocity) * rigid.getLinearFactor());
    if (!IsZero(body.deltaAngular))
      rigid.setAngularVelocity(rigid.getAngularVelocity() +
                               ToBt(body.deltaAngular) * rigid.getAngularFactor());
    if (!IsZero(body.force)) rigid.applyCentralForce(ToBt(body.force));
    if (!IsZero(body.torque)) rigid.applyTorque(ToBt(body.torque));
    body.force = body.torque = body.deltaVelocity = body.deltaAngular = Vec3(0);
    if (rigid.isActive()) {
      rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(0.0f, 1 - body.desc.drag * dt));
      rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(0.0f, 1 - body.desc.angularDrag * dt));
    }
    body.velocityBefore = ToVec(rigid.getLinearVelocity());
    body.angularBefore = ToVec(rigid.getAngularVelocity());
  }
}

void PhysicsImpl::AfterStep(float) {
  CheckBrokenJoints();
  SweepFastBodies();
  movedBodies.clear();
  for (uint32_t i = 0; i < bodies.records.size(); ++i) {
    BodyRecord& body = bodies.records[i];
    if (!body.alive || !body.inWorld || body.desc.mode == BodyMode::Static) continue;
    btRigidBody& rigid = *body.rigid;
    bool movedByCode = std::exchange(body.movedByCode, false);
    if (!Finite(rigid)) {
      // Only reachable through Bullet itself, since inputs are checked; the body goes back to its last
      // sound pose rather than spreading the fault through its contacts.
      Log::Error("Physics: body {} left the finite world and was put back", i);
      rigid.setLinearVelocity(btVector3(0, 0, 0));
      rigid.setAngularVelocity(btVector3(0, 0, 0));
      rigid.clearForces();
      SetBodyTransform(body, body.current, true);
      continue;
    }
    Pose now = BodyPose(body);
    body.previous = body.current;
    // Only the step moves a dynamic body, and only a code-given pose a kinematic one. Its pose read back
    // from Bullet differs from the one it was put at by rounding alone; counted as a move, it would be
    // written over a transform whose parent has moved since, and leave its place under that parent.
    bool moved = body.desc.mode == BodyMode::Dynamic ? rigid.isActive() : movedByCode;
    if (!moved) continue;
    body.current = now;
    movedBodies.push_back(bodies.IdAt(i));
    SyncTriggers(body);
  }
  DeriveEvents();
  ++stepCount;
}

}  // namespace stagor
