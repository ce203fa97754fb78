/*
 * Moves an animal by writing its transform once a frame. Callers leave wishes through Move,
 * SetGait, SetFly, Jump and SetAction, and OnFrame turns them into motion. A running action comes
 * first and holds the animal still; otherwise flight goes to StepAir, and walking, swimming and
 * jumping go to StepGround. The tag is settled last from the resulting velocity, unless an action
 * or a jump still holds its own.
 */
#include "kits/animal/animal_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"

namespace stagor {

namespace {
constexpr float kProbeLift = 1.5f;  // metres above the feet the ground ray starts
constexpr float kProbeDepth = 3;    // metres below the feet still searched
constexpr float kSnap = 10;         // how fast the feet settle on the ground, 1/s
constexpr float kMoving = 0.05f;    // m/s below which the animal stands
constexpr float kAcceleration = 8;  // m/s²
}  // namespace

void AnimalController::Describe(Type<AnimalController>& type) {
  type.Field("gaitSpeeds", &AnimalController::gaitSpeeds)
      .Field("turnSpeed", &AnimalController::turnSpeed)
      .Field("canFly", &AnimalController::canFly)
      .Field("canSwim", &AnimalController::canSwim)
      .Field("flySpeed", &AnimalController::flySpeed)
      .Field("climbSpeed", &AnimalController::climbSpeed)
      .Field("swimSpeed", &AnimalController::swimSpeed)
      .Field("jumpTime", &AnimalController::jumpTime)
      .Field("jumpHeight", &AnimalController::jumpHeight)
      .Field("actionTime", &AnimalController::actionTime)
      .Field("groundMask", &AnimalController::groundMask)
      .Field("waterLayer", &AnimalController::waterLayer)
      .Field("animator", &AnimalController::animator)
      .Field("speedParameter", &AnimalController::speedParameter)
      .Field("flyBool", &AnimalController::flyBool)
      .Field("swimBool", &AnimalController::swimBool)
      .Field("actionInt", &AnimalController::actionInt)
      .Method("WakeAnimal", &AnimalController::WakeAnimal)
      .Method("SetAction", &AnimalController::SetAction)
      .Method("SetGait", &AnimalController::SetGait)
      .Method("SetFly", &AnimalController::SetFly)
      .Method("Jump", &AnimalController::Jump);
}

void AnimalController::OnStart() {
  if (!animator) animator = GetComponentInChildren<Animator>();
  baseY_ = GetTransform().Position().y;
}

// The wish stays in force until the next call, so a caller must send a zero move to stop. Length
// is limited before height is dropped: on foot (0.6, 0.8, 0) becomes a wish of length 0.6. A climb
// is kept only if SetFly(true) came first.
void AnimalController::Move(const Vec3& direction) {
  wanted_ = math::ClampLength(direction, 1);
  if (!flying_) wanted_.y = 0;
}

void AnimalController::SetGait(int gait) { gait_ = std::clamp(gait, 1, 3); }

void AnimalController::SetFly(bool fly) {
  // Only taking off needs canFly, so an animal already in the air can still land after the flag is
  // cleared.
  if (fly && !canFly) return;
  // Landing passes through the fall tag: what listens hears the animal come back onto its feet.
  if (flying_ && !fly) SetTag(AnimalTag::Fall);
  flying_ = fly;
  if (Animator* anim = animator.Get(); anim && anim->HasParameter(flyBool)) anim->SetBool(flyBool, fly);
}

void AnimalController::Jump() {
  if (flying_ || jumpLeft_ > 0 || action_ > 0) return;
  jumpLeft_ = jumpTime;
  // The whole arc is measured from this take-off height, not from the ground passed over on the
  // way.
  baseY_ = GetTransform().Position().y;
  SetTag(AnimalTag::Jump);
}

void AnimalController::SetAction(int id) {
  // Zero means "no action" in action_, so it cannot be started as one. A new id replaces a running
  // action and restarts its time.
  if (id <= 0) return;
  action_ = id;
  actionLeft_ = actionTime;
  wanted_ = Vec3(0);
  if (Animator* anim = animator.Get(); anim && anim->HasParameter(actionInt)) anim->SetInteger(actionInt, id);
  SetTag(AnimalTag::Action);
}

void AnimalController::WakeAnimal() {
  // Waking an animal that has no action must leave its current tag alone.
  if (action_ == 0) return;
  action_ = 0;
  actionLeft_ = 0;
  if (Animator* anim = animator.Get(); anim && anim->HasParameter(actionInt)) anim->SetInteger(actionInt, 0);
  SetTag(AnimalTag::Idle);
}

// Takes away the part of the velocity that lies along the body's right axis: with right along x,
// (1, 0, 3) becomes (0, 0, 3).
void AnimalController::ZeroSideways() {
  Vec3 right = GetTransform().Rotation() * math::kRight;
  velocity_ -= right * glm::dot(velocity_, right);
}

void AnimalController::SetTag(AnimalTag tag) {
  if (tag == tag_) return;
  // Stored before raising, so a listener that reads Tag() sees the new value.
  tag_ = tag;
  animationTagChanged.Raise(int(tag));
}

void AnimalController::OnTriggerEnter(Collider& other) {
  // Counted rather than flagged because water volumes may overlap: leaving one of two still leaves
  // the animal in water.
  if (other.Owner().layer == waterLayer) ++waters_;
}
void AnimalController::OnTriggerExit(Collider& other) {
  // Held at zero, since a negative count would cancel out the next real entry.
  if (other.Owner().layer == waterLayer) waters_ = std::max(0, waters_ - 1);
}

void AnimalController::OnFrame() {
  float dt = Time::Delta();
  if (dt <= 0) return;
  // Flight wins over water, so a flying animal inside a water volume does not swim until it lands.
  bool swimming = canSwim && waters_ > 0 && !flying_;
  if (swimming != swimming_) {
    swimming_ = swimming;
    if (Animator* anim = animator.Get(); anim && anim->HasParameter(swimBool))
      anim->SetBool(swimBool, swimming);
  }
  if (action_ > 0) {
    velocity_ = Vec3(0);
    if (actionTime > 0 && (actionLeft_ -= dt) <= 0) WakeAnimal();
  } else if (flying_) {
    StepAir(dt);
  } else {
    StepGround(dt);
  }
  // Horizontal speed only: an animal climbing straight up reports 0 here, yet its full velocity
  // still earns it the Locomotion tag below.
  if (Animator* anim = animator.Get(); anim && anim->HasParameter(speedParameter))
    anim->SetFloat(speedParameter, glm::length(Vec3(velocity_.x, 0, velocity_.z)));
  // Without this return the Action and Jump tags would be overwritten in the frame they were set.
  if (action_ > 0 || jumpLeft_ > 0) return;
  SetTag(glm::length(velocity_) > kMoving ? AnimalTag::Locomotion : AnimalTag::Idle);
}

void AnimalController::StepGround(float dt) {
  Transform& self = GetTransform();
  // A gait beyond the list uses its last speed: gait 3 with two speeds gives min(3, 2) - 1 = index
  // 1. An empty list leaves the animal standing, though it can still turn.
  float top = swimming_            ? swimSpeed
              : gaitSpeeds.empty() ? 0
                                   : gaitSpeeds[size_t(std::min<int>(gait_, int(gaitSpeeds.size())) - 1)];
  Vec3 flat(wanted_.x, 0, wanted_.z);
  float stick = glm::length(flat);
  Quat rotation = self.Rotation();
  if (stick > 0.01f)
    rotation = math::RotateTowards(rotation, math::LookRotation(flat / stick), turnSpeed * dt);
  // Along the way it faces, slower while it still turns: it walks an arc, it does not slide sideways.
  Vec3 forward = rotation * math::kForward;
  forward.y = 0;
  forward = math::Normalize(forward);
  // Facing 60 degrees off the wanted way gives half speed; 90 degrees or more gives none, so it
  // turns on the spot first.
  float along = stick > 0.01f ? std::max(0.0f, glm::dot(forward, flat / stick)) : 0;
  Vec3 target = forward * top * stick * along;
  velocity_ = math::MoveTowards(Vec3(velocity_.x, 0, velocity_.z), target, kAcceleration * dt);
  Vec3 position = self.Position() + velocity_ * dt;
  if (jumpLeft_ > 0) {
    jumpLeft_ -= dt;
    float t = 1 - std::max(jumpLeft_, 0.0f) / jumpTime;
    // A parabola that is 0 at both ends and peaks at jumpHeight for t = 0.5. With a height of 1, t
    // = 0.75 gives 4 * 0.75 * 0.25 = 0.75 m.
    position.y = baseY_ + 4 * jumpHeight * t * (1 - t);
    if (jumpLeft_ <= 0) position.y = baseY_;
  } else {
    // The nearest ground below that is not the animal itself.
    Transform& top = self.Root();
    // Starting above the feet lets the ray find ground that rises ahead. With no hit the height is
    // kept, so the animal does not fall.
    for (const PhysicsHit& hit :
         Physics::RaycastAll(position + Vec3(0, kProbeLift, 0), -math::kUp, kProbeLift + kProbeDepth,
                             uint32_t(groundMask), QueryTriggers::Ignore)) {
      // Everything under the animal's own root is skipped, so ground must not be parented beneath
      // that same root.
      if (hit.collider && &hit.collider->GetTransform().Root() == &top) continue;
      // Closes part of the gap each frame, about a sixth at 60 frames a second; the cap prevents
      // overshoot once a frame lasts over 0.1 s.
      position.y += (hit.point.y - position.y) * std::min(1.0f, kSnap * dt);
      break;
    }
  }
  self.SetPositionAndRotation(position, rotation);
}

// Unlike on the ground, the velocity follows the wish directly and not the facing, so the animal
// can drift sideways while it turns.
void AnimalController::StepAir(float dt) {
  Transform& self = GetTransform();
  Vec3 flat(wanted_.x, 0, wanted_.z);
  float stick = glm::length(flat);
  Quat rotation = self.Rotation();
  if (stick > 0.01f)
    rotation = math::RotateTowards(rotation, math::LookRotation(flat / stick), turnSpeed * dt);
  Vec3 target = flat * flySpeed + Vec3(0, std::clamp(wanted_.y, -1.0f, 1.0f) * climbSpeed, 0);
  velocity_ = math::MoveTowards(velocity_, target, kAcceleration * dt);
  self.SetPositionAndRotation(self.Position() + velocity_ * dt, rotation);
}

}  // namespace stagor
