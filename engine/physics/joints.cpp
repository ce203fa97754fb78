// Joints between bodies (or a body and the world), rebuilt whenever either body is.
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/physics_impl.h"
#include "engine/physics/spring_constraint.h"

namespace stagor {
namespace {

constexpr float kLimitSoftness = 0.9f, kLimitBias = 0.3f, kLimitRelaxation = 1.0f;  // Bullet's usual values

float Radians(float degrees) { return degrees * math::kDeg2Rad; }

/// Joint axes in the body's space as columns: x the main axis, y the secondary one made square to it.
btMatrix3x3 AxisBasis(const Vec3& axis, const Vec3& secondary) {
  // Zero axes get a fallback, as a basis with an empty column is no rotation. The secondary axis
  // loses its part along x: with x = (1,0,0), (1,1,0) becomes (0,1,0).
  Vec3 x = math::Normalize(axis);
  if (glm::dot(x, x) == 0) x = math::kRight;
  Vec3 y = math::Normalize(secondary - x * glm::dot(secondary, x));
  // Reached when the secondary axis is zero or parallel to x. The helper vector switches near
  // vertical, since a cross product with a parallel vector would be zero again.
  if (glm::dot(y, y) == 0)
    y = math::Normalize(glm::cross(x, std::abs(x.y) < 0.9f ? math::kUp : math::kRight));
  Vec3 z = glm::cross(x, y);
  // The constructor takes rows, so each row lists one component of x, y and z to make them
  // columns.
  return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

btMatrix3x3 Columns(const btVector3& a, const btVector3& b, const btVector3& c) {
  return btMatrix3x3(a.x(), b.x(), c.x(), a.y(), b.y(), c.y(), a.z(), b.z(), c.z());
}

/// Bullet's frame conventions: a hinge turns about its frame's z, a cone-twist twists about x and swings
/// first about z.
btMatrix3x3 FrameBasis(JointType type, const btMatrix3x3& axes) {
  // Both reorderings stay right-handed, as a rotation must; that is why one column is negated for
  // the character joint.
  btVector3 x = axes.getColumn(0), y = axes.getColumn(1), z = axes.getColumn(2);
  if (type == JointType::Hinge) return Columns(y, z, x);
  if (type == JointType::Character) return Columns(x, -z, y);
  return axes;
}

void MotionLimits(JointMotion motion, float low, float high, float& lower, float& upper) {
  switch (motion) {
    case JointMotion::Locked:
      lower = upper = 0;
      break;
    case JointMotion::Limited:
      lower = low, upper = high;
      break;
    case JointMotion::Free:
      lower = 1, upper = -1;
      break;  // lower above upper frees the axis
  }
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const JointDesc& d, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& frameA, const btTransform& frameB) {
  switch (d.type) {
    case JointType::Fixed:
      return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
    case JointType::Hinge: {
      auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB, false);
      // frameB carries the rest rotation, so angles count from the pose in which the joint was
      // bound. Without setLimit, Bullet's hinge turns freely.
      if (d.useLimits)
        hinge->setLimit(Radians(d.limits.min), Radians(d.limits.max), kLimitSoftness, kLimitBias,
                        kLimitRelaxation);
      // Bullet wants radians per second and a largest impulse: 90 degrees per second with force
      // 100 passes about 1.57 and 2.
      if (d.useMotor) hinge->enableAngularMotor(true, Radians(d.motor.targetVelocity), d.motor.force * 0.02f);
      return hinge;
    }
    case JointType::Spring: {
      // Only the anchor points matter to a spring; the frames' axes are not used.
      auto spring = std::make_unique<SpringConstraint>(a, b, frameA.getOrigin(), frameB.getOrigin());
      spring->Set(d.spring, d.damper, d.minDistance, d.maxDistance);
      return spring;
    }
    case JointType::Character: {
      // A six-axis joint with the linear axes locked holds a limb chain under strong pulls where a cone-twist
      // joint lets its point slip. Twist is about x, swing about y and z.
      auto limb = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
      limb->setLinearLowerLimit(btVector3(0, 0, 0));
      limb->setLinearUpperLimit(btVector3(0, 0, 0));
      // Sorted because a lower limit above the upper one would free the twist instead of limiting
      // it: 70 and -20 become -20 and 70.
      float low = std::min(d.lowTwistLimit, d.highTwistLimit),
            high = std::max(d.lowTwistLimit, d.highTwistLimit);
      limb->setAngularLowerLimit(btVector3(Radians(low), -Radians(d.swing1Limit), -Radians(d.swing2Limit)));
      limb->setAngularUpperLimit(btVector3(Radians(high), Radians(d.swing1Limit), Radians(d.swing2Limit)));
      return limb;
    }
    case JointType::Configurable: {
      auto six = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
      btVector3 lower, upper;
      // `lower` and `upper` serve the linear axes first and are then overwritten for the angular
      // ones, so the linear limits must be handed over in between. A linearLimit of 0.5 allows
      // -0.5 to 0.5 on a limited axis.
      JointMotion linear[3] = {d.xMotion, d.yMotion, d.zMotion};
      for (int i = 0; i < 3; ++i) MotionLimits(linear[i], -d.linearLimit, d.linearLimit, lower[i], upper[i]);
      six->setLinearLowerLimit(lower);
      six->setLinearUpperLimit(upper);
      MotionLimits(d.angularXMotion, Radians(d.lowAngularXLimit), Radians(d.highAngularXLimit), lower[0],
                   upper[0]);
      MotionLimits(d.angularYMotion, -Radians(d.angularYLimit), Radians(d.angularYLimit), lower[1], upper[1]);
      MotionLimits(d.angularZMotion, -Radians(d.angularZLimit), Radians(d.angularZLimit), lower[2], upper[2]);
      six->setAngularLowerLimit(lower);
      six->setAngularUpperLimit(upper);
      return six;
    }
  }
  return nullptr;
}

}  // namespace

// Builds the constraint from the stored description and rest values, replacing the old one. The id
// must be valid. If a body is absent or out of the world, the record stays without a constraint
// until a later build.
void PhysicsImpl::BuildJoint(JointId id) {
  JointRecord& joint = *joints.Get(id);
  RemoveJointConstraint(joint);
  BodyRecord* a = bodies.Get(joint.desc.body);
  BodyRecord* b = bodies.Get(joint.desc.connected);
  if (!a || !a->inWorld || (b && !b->inWorld)) return;
  const JointDesc& d = joint.desc;
  btMatrix3x3 basis = FrameBasis(d.type, AxisBasis(d.axis, d.secondaryAxis));
  // Bullet places a body's origin at frameOffset from its pose, so anchors are shifted by it:
  // anchor (0,1,0) with offset (0,0.4,0) becomes (0,0.6,0).
  btTransform frameA(basis, ToBt(d.anchor - a->frameOffset));
  // restRotation turns the axes from the first body's space into the second's, so both frames
  // coincide at the bound pose. Using stored values rather than present poses lets a rebuild keep
  // the original rest pose.
  btTransform frameB(btMatrix3x3(ToBt(joint.restRotation)) * basis, ToBt(joint.connectedAnchor));
  if (b) frameB.setOrigin(frameB.getOrigin() - ToBt(b->frameOffset));
  btRigidBody& other = b ? *b->rigid : btTypedConstraint::getFixedBody();
  joint.constraint = MakeConstraint(d, *a->rigid, other, frameA, frameB);
  // The lower limit decides, and Bullet compares impulses, so it is multiplied by the step length:
  // 500 and 200 with a step of 0.02 give 4. An infinite limit leaves Bullet's default, which does
  // not break.
  float limit = std::min(d.breakForce, d.breakTorque);  // Bullet breaks on one impulse for both
  if (std::isfinite(limit)) joint.constraint->setBreakingImpulseThreshold(std::max(0.0f, limit) * lastStep);
  // The flag asks whether to disable collisions between the pair, hence the negation.
  world.addConstraint(joint.constraint.get(), !d.enableCollision);
  a->rigid->activate(true);
  if (b) b->rigid->activate(true);
}

// The world keeps a plain pointer to the constraint, so it is taken out there before being freed.
// The record and its id remain.
void PhysicsImpl::RemoveJointConstraint(JointRecord& joint) {
  if (!joint.constraint) return;
  world.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
}

void PhysicsImpl::RebuildJointsOf(BodyRecord& body) {
  // BuildJoint leaves body.joints alone, so the loop can run over it. BindJoint edits that list
  // and could not be called here.
  for (JointId id : body.joints) BuildJoint(id);
}

void PhysicsImpl::RemoveJointsOf(BodyRecord& body) {
  // Drops the constraints only; the ids stay listed in the body, so RebuildJointsOf can bring them
  // back.
  for (JointId id : body.joints) RemoveJointConstraint(*joints.Get(id));
}

void PhysicsImpl::CheckBrokenJoints() {
  for (uint32_t i = 0; i < joints.records.size(); ++i) {
    JointRecord& joint = joints.records[i];
    // Bullet disables a constraint whose impulse passes its threshold, and that is the only sign
    // of a break read here. Disabling one for another reason would therefore destroy the joint.
    if (!joint.alive || !joint.constraint || joint.constraint->isEnabled()) continue;
    JointId id = joints.IdAt(i);
    RemoveJointConstraint(joint);
    for (BodyId body : {joint.desc.body, joint.desc.connected})
      if (BodyRecord* record = bodies.Get(body)) std::erase(record->joints, id);
    joints.Remove(id);
    // Queued until TakeBrokenJoints collects it; by then the id no longer resolves.
    brokenJoints.push_back(id);
  }
}

// Attaches the joint to the bodies in `desc` and measures a new rest pose from where they are now.
// The caller must have run ValidJoint, since the first body is used without a check.
void PhysicsImpl::BindJoint(JointId id, const JointDesc& desc) {
  JointRecord& joint = *joints.Get(id);
  RemoveJointConstraint(joint);
  // Has to come before joint.desc is overwritten, which still names the bodies listing this joint.
  for (BodyId body : {joint.desc.body, joint.desc.connected})
    if (BodyRecord* record = bodies.Get(body)) std::erase(record->joints, id);
  BodyRecord* a = bodies.Get(desc.body);
  BodyRecord* b = bodies.Get(desc.connected);
  joint.desc = desc;
  // A connected id that no longer resolves is stored as none, and the joint then holds to the
  // world.
  joint.desc.connected = b ? desc.connected : BodyId{};
  Pose poseA = BodyPose(*a);
  Pose poseB = b ? BodyPose(*b) : Pose{};
  Vec3 worldAnchor = poseA.position + poseA.rotation * desc.anchor;
  // With unrotated bodies at (0,5,0) and (0,8,0) and anchor (0,1,0), the world anchor is (0,6,0)
  // and the connected one (0,-2,0). Without a second body it is the world point itself.
  joint.connectedAnchor = desc.autoConfigureConnectedAnchor
                              ? glm::inverse(poseB.rotation) * (worldAnchor - poseB.position)
                              : desc.connectedAnchor;
  joint.restRotation = glm::inverse(poseB.rotation) * poseA.rotation;
  a->joints.push_back(id);
  if (b) b->joints.push_back(id);
  BuildJoint(id);
}

bool PhysicsImpl::ValidJoint(const JointDesc& desc) const {
  if (!bodies.Get(desc.body) || desc.connected == desc.body) {
    Log::Error("Physics: a joint needs a body of its own");
    return false;
  }
  // The spring distances may be infinite, so only NaN is refused for them.
  return CheckFinite(desc.anchor, "joint anchor") && CheckFinite(desc.connectedAnchor, "joint anchor") &&
         CheckFinite(desc.axis, "joint axis") && CheckFinite(desc.secondaryAxis, "joint axis") &&
         CheckFinite(desc.spring, "spring") && CheckFinite(desc.damper, "damper") &&
         !std::isnan(desc.minDistance) && !std::isnan(desc.maxDistance);
}

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
  // Checked before a record is added, so a refused description leaves nothing behind and yields an
  // empty id.
  if (!impl_->ValidJoint(desc)) return {};
  JointId id = impl_->joints.Add();
  impl_->BindJoint(id, desc);
  return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
  JointRecord* joint = impl_->joints.Get(id);
  if (!joint) return;
  impl_->RemoveJointConstraint(*joint);
  for (BodyId body : {joint->desc.body, joint->desc.connected})
    if (BodyRecord* record = impl_->bodies.Get(body)) {
      std::erase(record->joints, id);
      // Wakes a sleeping body that the joint was holding, so that it can fall or move once let go.
      if (record->desc.mode == BodyMode::Dynamic) record->rigid->activate(true);
    }
  impl_->joints.Remove(id);
}

bool PhysicsWorld::IsValid(JointId id) const { return impl_->joints.Get(id) != nullptr; }

void PhysicsWorld::SetJoint(JointId id, const JointDesc& desc) {
  JointRecord* joint = impl_->joints.Get(id);
  if (!joint || !impl_->ValidJoint(desc)) return;
  const JointDesc& old = joint->desc;
  // These fields decide the rest pose, so changing one measures it again from the present poses.
  // Axes, limits, motors and break strengths are not among them.
  bool rebind = desc.type != old.type || desc.body != old.body || desc.connected != old.connected ||
                desc.anchor != old.anchor || desc.connectedAnchor != old.connectedAnchor ||
                desc.autoConfigureConnectedAnchor != old.autoConfigureConnectedAnchor;
  if (rebind) {
    impl_->BindJoint(id, desc);
    return;
  }
  // Whether the bodies collide is fixed when the constraint is added to the world, so a change to
  // that takes the rebuild below.
  if (desc.type == JointType::Spring && joint->constraint && desc.enableCollision == old.enableCollision) {
    // Strength and range may change every frame; keep the solver's warm start.
    joint->desc = desc;
    // The cast holds because a change of type has already gone through BindJoint.
    static_cast<SpringConstraint&>(*joint->constraint)
        .Set(desc.spring, desc.damper, desc.minDistance, desc.maxDistance);
    for (BodyId body : {desc.body, desc.connected})
      if (BodyRecord* record = impl_->bodies.Get(body); record && record->desc.mode == BodyMode::Dynamic)
        record->rigid->activate(true);
    return;
  }
  // Rebuilds with the old rest values: a hinge standing 30 degrees from rest still reads 30
  // degrees after its motor changes.
  joint->desc = desc;
  impl_->BuildJoint(id);
}

// Points into the joint's own record, so copy what must outlast the joint.
const JointDesc* PhysicsWorld::GetJoint(JointId id) const {
  const JointRecord* joint = impl_->joints.Get(id);
  return joint ? &joint->desc : nullptr;
}

// Empties the queue as it returns it, so each break is reported once.
std::vector<JointId> PhysicsWorld::TakeBrokenJoints() { return std::exchange(impl_->brokenJoints, {}); }

}  // namespace stagor
