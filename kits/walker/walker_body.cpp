/*
 * Walks a rigid body on legs that plant, lift and swing by themselves. OnStart measures the rest
 * pose and plants the feet; nothing else runs until it has set `started_`. Each fixed step then
 * moves the feet first and drives the body after, because the drive needs at least one planted
 * foot. The late frame only reads the foot positions and bends the bones to them, so the drawn
 * pose never feeds back into the stepping directly.
 */
#include "kits/walker/walker_body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_instance.h"
#include "kits/gait/gait.h"

namespace stagor {

namespace {
// A planted foot this much beyond its leg's full length lets go: the body has jumped or been thrown.
constexpr float kOverreach = 1.08f;

/// The turn about y that takes the horizontal direction `from` to `to`.
Quat YawBetween(Vec3 from, Vec3 to) {
  // Angles are measured from +z towards +x: from +z (0) to +x (90 degrees) gives a turn of +90
  // about y.
  float a = std::atan2(from.x, from.z), b = std::atan2(to.x, to.z);
  return glm::angleAxis(b - a, math::kUp);
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void MotorSettings::Describe(Type<MotorSettings>& type) {
  type.Field("distanceToSpeed", &MotorSettings::distanceToSpeed)
      .Field("maxSpeed", &MotorSettings::maxSpeed)
      .Field("speedToAcceleration", &MotorSettings::speedToAcceleration)
      .Field("maxAcceleration", &MotorSettings::maxAcceleration);
}

float MotorSettings::Pull(float distance, float speed) const {
  float wanted = std::clamp(distance * distanceToSpeed, -maxSpeed, maxSpeed);
  return std::clamp((wanted - speed) * speedToAcceleration, -maxAcceleration, maxAcceleration);
}

void WalkerLeg::Describe(Type<WalkerLeg>& type) {
  type.Field("upper", &WalkerLeg::upper)
      .Field("lower", &WalkerLeg::lower)
      .Field("foot", &WalkerLeg::foot)
      .Field("group", &WalkerLeg::group)
      .Field("kneeForward", &WalkerLeg::kneeForward)
      .Field("footPosition", &WalkerLeg::footPosition)
      .Field("landingPoint", &WalkerLeg::landingPoint)
      .Field("planted", &WalkerLeg::planted);
}

void WalkingCore::Describe(Type<WalkingCore>& type) {
  type.Field("legs", &WalkingCore::legs)
      .Field("bodyCentre", &WalkingCore::bodyCentre)
      .Field("horizontalMotor", &WalkingCore::horizontalMotor)
      .Field("verticalMotor", &WalkingCore::verticalMotor)
      .Field("turnRate", &WalkingCore::turnRate)
      .Field("maxTurnSpeed", &WalkingCore::maxTurnSpeed)
      .Field("runJumpTime", &WalkingCore::runJumpTime)
      .Field("stepTime", &WalkingCore::stepTime)
      .Field("stepDistance", &WalkingCore::stepDistance)
      .Field("stepLift", &WalkingCore::stepLift)
      .Field("stepLead", &WalkingCore::stepLead)
      .Field("rayHeight", &WalkingCore::rayHeight)
      .Field("rayLength", &WalkingCore::rayLength);
}

int WalkingCore::PlantedCount() const {
  return int(std::count_if(legs.begin(), legs.end(), [](const WalkerLeg& leg) { return leg.planted; }));
}

void WalkerBody::Describe(Type<WalkerBody>& type) {
  type.Extends<Behaviour>()
      .Field("body", &WalkerBody::body)
      .Field("targetPosition", &WalkerBody::targetPosition)
      .Field("targetRotation", &WalkerBody::targetRotation)
      .Field("core", &WalkerBody::core)
      .Field("groundMask", &WalkerBody::groundMask);
}

Transform& WalkerBody::BodyTransform() const { return body ? *body : GetTransform(); }

// Looked up on each call rather than stored, so OnFixedStep notices when the component is gone.
Rigidbody* WalkerBody::BodyRigidbody() const { return BodyTransform().Owner().GetComponent<Rigidbody>(); }

// Must run while the model is in its rest pose, since the measured offsets become the leg's
// lengths and neutral stance. The first leg with a missing bone fails the whole walker.
bool WalkerBody::FindBones() {
  Transform& frame = BodyTransform();
  for (WalkerLeg& leg : core.legs) {
    leg.upperBone = frame.FindDeep(leg.upper);
    leg.lowerBone = frame.FindDeep(leg.lower);
    leg.footBone = frame.FindDeep(leg.foot);
    if (!leg.upperBone || !leg.lowerBone || !leg.footBone) {
      Log::Error("{}: no bones '{}', '{}', '{}' below the walker", Path(), leg.upper, leg.lower, leg.foot);
      return false;
    }
    leg.hipRest = frame.InverseTransformPoint(leg.upperBone->Position());
    leg.kneeRest = frame.InverseTransformPoint(leg.lowerBone->Position());
    leg.ankleRest = frame.InverseTransformPoint(leg.footBone->Position());
    // The sole is under the ankle, on the ground the model stands on at rest: its root's height.
    Vec3 ground = leg.ankleRest;
    // The walk goes up to the body and the topmost Model wins. With no Model on the way the sole
    // stays at ankle height, and the ankle's height above it is 0.
    for (Transform* at = leg.upperBone->Parent(); at && at != &frame; at = at->Parent())
      if (at->Owner().GetComponent<Model>()) ground = frame.InverseTransformPoint(at->Position());
    leg.soleRest = {leg.ankleRest.x, ground.y, leg.ankleRest.z};
    Vec3 out = math::Normalize(Flat(leg.soleRest - leg.hipRest));
    // A foot straight under its hip gives no outward direction, so a fixed one stands in.
    if (out == Vec3(0)) out = math::kForward;
    Vec3 side = glm::cross(math::kUp, out);
    leg.sideFrame = glm::quat_cast(glm::mat3(side, math::kUp, out));
  }
  return true;
}

void WalkerBody::OnStart() {
  if (!BodyRigidbody()) {
    Log::Warn("{}: the walker has no rigid body; it stands still", Path());
    warned_ = true;
    return;
  }
  if (!FindBones()) return;
  Transform& frame = BodyTransform();
  for (WalkerLeg& leg : core.legs) {
    leg.footPosition = frame.TransformPoint(leg.soleRest);
    PhysicsHit hit;
    // The ray starts `rayHeight` above the hip and is longer by the same amount, so it ends
    // `rayLength` below the hip: by default from 2 m above to 6 m below. A miss leaves the foot at
    // its rest place.
    Vec3 from = frame.TransformPoint(leg.hipRest) + math::kUp * core.rayHeight;
    Vec3 spot = Flat(leg.footPosition) + Vec3(0, from.y, 0);
    if (Physics::Raycast(spot, -math::kUp, hit, core.rayLength + core.rayHeight, groundMask,
                         QueryTriggers::Ignore))
      leg.footPosition = hit.point;
    leg.landingPoint = leg.footPosition;
    leg.planted = true;
  }
  // The present pose becomes the target, replacing any authored one, so the walker stands until
  // something moves the target.
  targetPosition = frame.Position();
  targetRotation = frame.Rotation();
  started_ = true;
}

Vec3 WalkerBody::FootSpot(const WalkerLeg& leg) const {
  Transform& frame = BodyTransform();
  Rigidbody* rigid = BodyRigidbody();
  // The spot turns with the body's heading only, so that a leaning body keeps its feet under it.
  Vec3 forward = Flat(frame.Rotation() * math::kRight);
  // With the body's +x pointing straight up or down there is no heading, and the identity is used.
  Quat heading = math::Normalize(forward) == Vec3(0) ? Quat(1, 0, 0, 0) : YawBetween(math::kRight, forward);
  Vec3 spot = Flat(frame.Position()) + heading * Flat(leg.soleRest);
  // At 2 m/s the default lead of 0.25 s puts the spot 0.5 m ahead. The height of the result is 0;
  // Step finds the ground.
  if (rigid) spot += Flat(rigid->Velocity()) * core.stepLead;
  return spot;
}

// Advances one foot by one fixed step. `mayLift` holds back an ordinary step only; an
// overstretched leg lets go regardless. A foot that lifts here also begins its swing in the same
// call.
void WalkerBody::Step(WalkerLeg& leg, float dt, bool mayLift) {
  Transform& frame = BodyTransform();
  Vec3 hip = frame.TransformPoint(leg.hipRest);
  Vec3 spot = FootSpot(leg);
  PhysicsHit hit;
  Vec3 from(spot.x, hip.y + core.rayHeight, spot.z);
  // When the ray finds no ground, the last landing point stays in use.
  Vec3 landing = leg.landingPoint;
  if (Physics::Raycast(from, -math::kUp, hit, core.rayLength + core.rayHeight, groundMask,
                       QueryTriggers::Ignore))
    landing = hit.point;
  // Hip to knee plus knee to ankle at rest: the length of the straight leg. Reach is therefore
  // tested from the hip to the ankle, which is the sole raised by `ankleHeight`.
  float reach = glm::length(leg.kneeRest - leg.hipRest) + glm::length(leg.ankleRest - leg.kneeRest);
  float ankleHeight = leg.ankleRest.y - leg.soleRest.y;
  if (leg.planted) {
    bool overreached = glm::length(leg.footPosition + math::kUp * ankleHeight - hip) > reach * kOverreach;
    bool behind = glm::length(Flat(landing - leg.footPosition)) > core.stepDistance;
    if (overreached || (behind && mayLift)) {
      leg.planted = false;
      leg.swing = 0;
      leg.liftFrom = leg.footPosition;
    }
  }
  if (leg.planted) return;
  // Refreshed on every airborne step, so the foot homes in on a spot that moves with the body.
  leg.landingPoint = landing;
  float swingTime = core.runJumpTime > 0 ? core.runJumpTime : core.stepTime;
  float lift = core.runJumpTime > 0 ? 2 * core.stepLift : core.stepLift;
  // With a 0.02 s step and the default 0.25 s swing this adds 0.08 a step, so the foot is down
  // after 13 steps. The cap at 1 makes the sine lift end at 0.
  leg.swing = std::min(1.0f, leg.swing + dt / swingTime);
  leg.footPosition = glm::mix(leg.liftFrom, landing, gait::Ease(leg.swing)) +
                     math::kUp * (lift * std::sin(math::kPi * leg.swing));
  // A foot lands when its swing is done and the ground is within its reach.
  if (leg.swing >= 1 && glm::length(landing + math::kUp * ankleHeight - hip) <= reach * kOverreach) {
    leg.footPosition = landing;
    leg.planted = true;
  } else if (leg.swing >= 1) {
    leg.liftFrom = leg.footPosition;  // hanging: keeps reaching for the ground under it
    // Only the second half of the swing is repeated, so the landing is tried again after half a
    // swing time.
    leg.swing = 0.5f;
  }
}

// Needs a rigid body, which OnFixedStep has checked. Sets the angular velocity outright but moves
// the body by acceleration, so outside forces still count in its travel.
void WalkerBody::DriveBody(float dt) {
  Rigidbody* rigid = BodyRigidbody();
  Transform& frame = BodyTransform();
  Vec3 position = frame.Position(), velocity = rigid->Velocity();
  Vec3 offset = Flat(targetPosition - position), flatVelocity = Flat(velocity);
  float distance = glm::length(offset);
  // On the target itself there is no direction to pull in; the whole horizontal velocity then
  // counts as drift and is damped.
  Vec3 along = distance > math::kEpsilon ? offset / distance : Vec3(0);
  // Along the offset the motor pulls to the wanted speed; across it, it damps the drift.
  Vec3 across = flatVelocity - along * glm::dot(flatVelocity, along);
  Vec3 pull = along * core.horizontalMotor.Pull(distance, glm::dot(flatVelocity, along)) -
              math::ClampLength(across * core.horizontalMotor.speedToAcceleration,
                                core.horizontalMotor.maxAcceleration);
  // Subtracting gravity's negative y adds an upward pull that cancels the body's weight; without
  // it the body would hang below its target height.
  pull.y = core.verticalMotor.Pull(targetPosition.y - position.y, velocity.y) - Physics::Gravity().y;
  rigid->AddForce(pull, ForceMode::Acceleration);
  // The turn drive: an angular speed towards the target rotation.
  Quat delta = targetRotation * glm::inverse(frame.Rotation());
  // A quaternion and its negative are the same rotation; the one with w at or above 0 turns the
  // short way, 90 degrees instead of 270.
  if (delta.w < 0) delta = -delta;
  // Rounding can push w slightly past 1, where acos gives NaN.
  float angle = 2 * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
  Vec3 axis = math::Normalize(Vec3(delta.x, delta.y, delta.z));
  // One radian left asks for 8 rad/s by default, capped at 180 degrees a second, about 3.14 rad/s.
  float speed = std::min(angle * core.turnRate, glm::radians(core.maxTurnSpeed));
  if (angle * core.turnRate * dt > angle) speed = angle / dt;
  rigid->SetAngularVelocity(axis * speed);
}

// Steps every leg, then drives the body if a foot stands. With all feet in the air, or no legs,
// the body is left to physics.
void WalkerBody::OnFixedStep() {
  if (!started_) return;
  if (!BodyRigidbody()) {
    if (!warned_) Log::Warn("{}: the walker lost its rigid body", Path());
    warned_ = true;
    return;
  }
  float dt = Time::FixedDelta();
  // A group may lift while no leg of another group is in the air.
  std::vector<bool> groupSwinging;
  for (const WalkerLeg& leg : core.legs) {
    if (leg.group >= int(groupSwinging.size())) groupSwinging.resize(leg.group + 1);
    if (!leg.planted) groupSwinging[leg.group] = true;
  }
  for (WalkerLeg& leg : core.legs) {
    bool othersUp = false;
    for (size_t g = 0; g < groupSwinging.size(); ++g)
      if (int(g) != leg.group && groupSwinging[g]) othersUp = true;
    bool wasPlanted = leg.planted;
    Step(leg, dt, !othersUp);
    // Marked at once so that later legs in this loop see it. With groups 0, 1, 0, 1 all standing
    // and all too far behind, the first leg lifts, the second is barred, the third lifts with its
    // group and the fourth is barred. A landing is not cleared here, so the other group waits for
    // the next step.
    if (wasPlanted && !leg.planted) groupSwinging[leg.group] = true;
  }
  Vec3 position = BodyTransform().Position();
  float feet = 0;
  for (const WalkerLeg& leg : core.legs) feet += leg.footPosition.y;
  core.bodyCentre = {position.x, core.legs.empty() ? position.y : feet / float(core.legs.size()), position.z};
  if (core.PlantedCount() > 0) DriveBody(dt);
}

void WalkerBody::Bend(const WalkerLeg& leg) const {
  Transform& frame = BodyTransform();
  Quat bodyRotation = frame.Rotation();
  Vec3 hip = leg.upperBone->Position();
  Vec3 ankleHeight = bodyRotation * Vec3(0, leg.ankleRest.y - leg.soleRest.y, 0);
  Vec3 ankle = leg.footPosition + ankleHeight;
  // The side plane turns about the body's up with the foot's place round the hip.
  Vec3 local = glm::inverse(bodyRotation) * (ankle - hip);
  Vec3 restOut = leg.sideFrame * math::kForward;
  // A foot right under or over the hip has no direction round it; the plane then stays as at rest
  // instead of spinning on rounding noise.
  Quat yaw = glm::length(Flat(local)) > 1e-4f ? YawBetween(restOut, Flat(local)) : Quat(1, 0, 0, 0);
  // `plane` takes side-plane axes to the world as the leg stands now, and `toPlane` takes the
  // body's rest axes into the side plane. The solver thus works from a hip at the origin with +z
  // outward.
  Quat plane = bodyRotation * yaw * leg.sideFrame;
  Quat toPlane = glm::inverse(leg.sideFrame);
  gait::LegSolve solve = gait::SolveLeg(Vec3(0), toPlane * (leg.kneeRest - leg.hipRest),
                                        toPlane * (leg.ankleRest - leg.kneeRest),
                                        glm::inverse(plane) * (ankle - hip), leg.kneeForward, false);
  // With no bend and no yaw the factors cancel to the body's rotation, so the bones are taken to
  // share the body's axes at rest. The order runs down the leg, because turning a parent bone
  // carries its children along.
  leg.upperBone->SetRotation(plane * solve.upper * toPlane);
  leg.lowerBone->SetRotation(plane * solve.lower * toPlane);
  // The foot keeps the body's tilt and the leg's yaw; it does not follow the slope of the ground.
  leg.footBone->SetRotation(bodyRotation * yaw);
}

void WalkerBody::OnLateFrame() {
  if (!started_) return;
  // The bones are tested each frame because they can be destroyed after the start; such a leg
  // still steps but is not drawn to its foot.
  for (const WalkerLeg& leg : core.legs)
    if (leg.upperBone && leg.lowerBone && leg.footBone) Bend(leg);
}

}  // namespace stagor
