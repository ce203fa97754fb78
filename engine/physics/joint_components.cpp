/*
 * Keeps joint components and the joints of the physics world in step. Enabling registers the
 * component and tries Sync, which asks the virtual MakeDesc for the settings, fills in the two
 * bodies and then creates, replaces or updates the joint. Derived classes start from the base
 * description and add their type and settings. Release undoes what Sync made, using the body ids
 * stored at creation, and runs on disabling, on breaking and when a body is missing.
 */
#include "engine/physics/joint_components.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

void JointLimits::Describe(Type<JointLimits>& type) {
  type.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void JointMotor::Describe(Type<JointMotor>& type) {
  type.Field("targetVelocity", &JointMotor::targetVelocity).Field("force", &JointMotor::force);
}

void Joint::Describe(Type<Joint>& type) {
  type.Field("connectedBody", &Joint::connectedBody)
      .Field("anchor", &Joint::anchor)
      .Field("connectedAnchor", &Joint::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
      .Field("axis", &Joint::axis)
      .Field("enableCollision", &Joint::enableCollision)
      .Field("breakForce", &Joint::breakForce)
      .Field("breakTorque", &Joint::breakTorque);
}

void Joint::OnEnable() {
  PhysicsSystem::Get().Add(*this);
  Sync();
}

void Joint::OnDisable() {
  Release();
  PhysicsSystem::Get().Remove(*this);
}

// Leaves the bodies unset; Sync fills them in after the derived class has added its part.
JointDesc Joint::MakeDesc() const {
  JointDesc desc;
  desc.anchor = anchor;
  desc.connectedAnchor = connectedAnchor;
  desc.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
  desc.axis = axis;
  desc.enableCollision = enableCollision;
  desc.breakForce = breakForce;
  desc.breakTorque = breakTorque;
  return desc;
}

void Joint::Sync() {
  // Nothing here clears broken_, so a joint that broke or could not be made is not tried again.
  if (broken_) return;
  Rigidbody* own = GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody.Get();
  // Waits until both bodies exist; a body that goes takes the joint with it, and a connected body that is
  // destroyed does not leave it holding to the world.
  if (!own || !own->HasBody() || (other && !other->HasBody()) || (!other && hadConnected_)) {
    // Clearing connectedBody also ends here: hadConnected_ changes only when a joint is made, so
    // the joint stays released until another connected body is given.
    Release();
    return;
  }
  JointDesc desc = MakeDesc();
  desc.body = own->Handle();
  desc.connected = other ? other->Handle() : BodyId{};
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  // Must run while body_ and connected_ still name the old bodies, or their lists would keep a
  // pointer to this joint.
  if (handle_ && (desc.body != body_ || desc.connected != connected_)) Release();
  if (!handle_) {
    handle_ = world.CreateJoint(desc);
    if (!handle_) {
      Log::Error("{}: the joint could not be made", Path());
      // Also keeps the error from being logged again on each later Sync.
      broken_ = true;
      return;
    }
    body_ = desc.body;
    connected_ = desc.connected;
    hadConnected_ = other != nullptr;
    // The lists hold plain pointers, so Release has to erase them before this component goes away.
    own->Joints().push_back(this);
    if (other) other->Joints().push_back(this);
  } else if (!(desc == applied_)) {
    world.SetJoint(handle_, desc);
  }
  // Stored even if SetJoint turned the values down, so the same settings are not sent again until
  // one changes.
  applied_ = desc;
}

// May be called repeatedly: without a handle it does nothing. For a joint that broke, the world
// has already dropped the id, and DestroyJoint ignores an id it no longer knows.
void Joint::Release() {
  if (!handle_) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  for (Rigidbody* body : {system.BodyOf(body_), system.BodyOf(connected_)})
    if (body) std::erase(body->Joints(), this);
  system.Sim().DestroyJoint(handle_);
  handle_ = {};
}

void Joint::Broke() {
  Release();
  // Set before disabling, so that a Sync from then on cannot make the joint again.
  broken_ = true;
  SetEnabled(false);
}

void FixedJoint::Describe(Type<FixedJoint>& type) { type.Extends<Joint>(); }

JointDesc FixedJoint::MakeDesc() const {
  JointDesc desc = Joint::MakeDesc();
  desc.type = JointType::Fixed;
  return desc;
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
  type.Extends<Joint>();
  type.Field("useLimits", &HingeJoint::useLimits)
      .Field("limits", &HingeJoint::limits)
      .Field("useMotor", &HingeJoint::useMotor)
      .Field("motor", &HingeJoint::motor);
}

// Limits and motor are copied even while switched off, so editing them still differs from applied_
// and makes SetJoint rebuild the constraint.
JointDesc HingeJoint::MakeDesc() const {
  JointDesc desc = Joint::MakeDesc();
  desc.type = JointType::Hinge;
  desc.useLimits = useLimits;
  desc.limits = limits;
  desc.useMotor = useMotor;
  desc.motor = motor;
  return desc;
}

void SpringJoint::Describe(Type<SpringJoint>& type) {
  type.Extends<Joint>();
  type.Field("spring", &SpringJoint::spring)
      .Field("damper", &SpringJoint::damper)
      .Field("minDistance", &SpringJoint::minDistance)
      .Field("maxDistance", &SpringJoint::maxDistance);
}

// These four values can change without a rebuild; SetJoint passes them to the existing spring.
JointDesc SpringJoint::MakeDesc() const {
  JointDesc desc = Joint::MakeDesc();
  desc.type = JointType::Spring;
  desc.spring = spring;
  desc.damper = damper;
  desc.minDistance = minDistance;
  desc.maxDistance = maxDistance;
  return desc;
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
  type.Extends<Joint>();
  type.Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

JointDesc CharacterJoint::MakeDesc() const {
  JointDesc desc = Joint::MakeDesc();
  desc.type = JointType::Character;
  // Need not be square to `axis`; AxisBasis straightens it when the constraint is built.
  desc.secondaryAxis = swingAxis;
  desc.lowTwistLimit = lowTwistLimit;
  desc.highTwistLimit = highTwistLimit;
  desc.swing1Limit = swing1Limit;
  desc.swing2Limit = swing2Limit;
  return desc;
}

}  // namespace stagor
