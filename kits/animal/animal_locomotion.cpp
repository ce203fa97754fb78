#include "kits/animal/animal_locomotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

namespace {
constexpr float kJumpGrace = 0.15f;  // seconds a jump asked just before landing is kept
constexpr float kFullStick = 0.9f;   // stick length that counts as pushed all the way
constexpr float kProbeLift = 0.5f;   // ground rays start this far above the feet
}  // namespace

void AnimalLocomotion::Describe(Type<AnimalLocomotion>& type) {
  type.Field("walkSpeed", &AnimalLocomotion::walkSpeed)
      .Field("runSpeed", &AnimalLocomotion::runSpeed)
      .Field("runAfter", &AnimalLocomotion::runAfter)
      .Field("acceleration", &AnimalLocomotion::acceleration)
      .Field("airControl", &AnimalLocomotion::airControl)
      .Field("turnSpeed", &AnimalLocomotion::turnSpeed)
      .Field("jumpHeight", &AnimalLocomotion::jumpHeight)
      .Field("groundProbe", &AnimalLocomotion::groundProbe)
      .Field("stepHeight", &AnimalLocomotion::stepHeight)
      .Field("bodyLength", &AnimalLocomotion::bodyLength)
      .Field("groundMask", &AnimalLocomotion::groundMask)
      .Field("gravity", &AnimalLocomotion::gravity)
      .Field("body", &AnimalLocomotion::body)
      .Field("animator", &AnimalLocomotion::animator)
      .Field("speedParameter", &AnimalLocomotion::speedParameter)
      .Field("groundedParameter", &AnimalLocomotion::groundedParameter)
      .Field("jumpTrigger", &AnimalLocomotion::jumpTrigger)
      .Field("speedDamping", &AnimalLocomotion::speedDamping)
      .Method("Jump", &AnimalLocomotion::Jump);
}

void AnimalLocomotion::OnEnable() {
  if (!body) body = GetComponent<Rigidbody>();
  if (!animator) animator = GetComponent<Animator>();
}

void AnimalLocomotion::OnFrame() {
  if (!animator || !animator->Enabled()) return;
  animator->SetFloat(speedParameter, speed_, speedDamping, Time::Delta());
  animator->SetBool(groundedParameter, grounded_ || !jumping_);
  if (tookOff_) animator->SetTrigger(jumpTrigger);
  tookOff_ = false;
}

void AnimalLocomotion::OnDisable() {
  wanted_ = Vec3(0);
  jumpAskedAt_ = -1;
  runBlend_ = 0;
  speed_ = 0;
}

void AnimalLocomotion::Move(const Vec3& direction, bool worldSpace) {
  Vec3 world = worldSpace ? direction : GetTransform().TransformDirection(direction);
  world.y = 0;
  wanted_ = math::ClampLength(world, 1);
}

void AnimalLocomotion::Jump() { jumpAskedAt_ = Time::Now(); }

void AnimalLocomotion::ProbeGround() {
  Vec3 feet = GetTransform().Position();
  PhysicsHit hit;
  grounded_ = Physics::Raycast(feet + Vec3(0, kProbeLift, 0), -math::kUp, hit, kProbeLift + groundProbe,
                               uint32_t(groundMask), QueryTriggers::Ignore);
  groundNormal_ = grounded_ ? hit.normal : math::kUp;
}

void AnimalLocomotion::StepUp(const Vec3& flat) {
  // A kerb is something solid just ahead at the hooves with nothing at the step's height above it.
  Transform& self = GetTransform();
  float length = glm::length(flat);
  if (length < 0.1f || !body) return;
  Vec3 ahead = flat / length;
  Vec3 feet = self.Position();
  float reach = bodyLength + 0.15f;
  uint32_t mask = uint32_t(groundMask);
  if (!Physics::Raycast(feet + Vec3(0, 0.05f, 0), ahead, reach, mask, QueryTriggers::Ignore)) return;
  if (Physics::Raycast(feet + Vec3(0, stepHeight + 0.05f, 0), ahead, reach, mask, QueryTriggers::Ignore))
    return;
  Vec3 velocity = body->Velocity();
  velocity.y = std::max(velocity.y, std::sqrt(2 * gravity * (stepHeight * 0.6f)));
  body->SetVelocity(velocity);
}

void AnimalLocomotion::OnFixedStep() {
  if (!body || body->isKinematic) return;
  float dt = Time::FixedDelta();
  ProbeGround();
  Transform& self = GetTransform();
  Vec3 velocity = body->Velocity();
  if (jumping_ && grounded_ && velocity.y <= 0.01f) jumping_ = false;

  // Face the wanted way, then go along the way the body faces: a deer turns in an arc, it does not
  // slide sideways.
  float stick = glm::length(wanted_);
  if (stick > 0.01f) {
    Quat facing = math::LookRotation(wanted_ / stick);
    Quat turned = math::RotateTowards(body->Rotation(), facing, turnSpeed * dt);
    // A transform write moves the body there: give it the body's own latest position, not the one the
    // transform shows between steps, or every turn would pull the body back.
    if (math::Angle(turned, body->Rotation()) > 0.01f) self.SetPositionAndRotation(body->Position(), turned);
  }
  runBlend_ =
      stick >= kFullStick ? std::min(1.0f, runBlend_ + dt / runAfter) : std::max(0.0f, runBlend_ - dt);
  float targetSpeed = stick * (walkSpeed + (runSpeed - walkSpeed) * runBlend_);
  Vec3 forward = body->Rotation() * math::kForward;
  forward.y = 0;
  forward = math::Normalize(forward);
  float along = stick > 0.01f ? std::max(0.25f, glm::dot(forward, wanted_ / stick)) : 0;
  Vec3 target = forward * targetSpeed * along;
  Vec3 flat(velocity.x, 0, velocity.z);
  float rate = acceleration * (grounded_ ? 1 : airControl);
  flat = math::MoveTowards(flat, target, rate * dt);
  velocity = Vec3(flat.x, velocity.y, flat.z);
  // On a slope the walk follows the ground instead of launching off it.
  if (grounded_ && !jumping_)
    velocity = math::ProjectOnPlane(flat, groundNormal_) + Vec3(0, std::min(0.0f, velocity.y), 0);

  bool jumpWanted = jumpAskedAt_ >= 0 && Time::Now() - jumpAskedAt_ <= kJumpGrace;
  if (jumpWanted && grounded_ && !jumping_) {
    velocity.y = std::sqrt(2 * gravity * jumpHeight);
    jumping_ = true;
    tookOff_ = true;
    jumpAskedAt_ = -1;
  }
  body->SetVelocity(velocity);
  if (grounded_ && !jumping_) StepUp(flat);
  speed_ = glm::length(flat);
}

}  // namespace stagor
