#include "kits/jiggle/jiggle.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_components.h"

namespace stagor {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kMaxStep = 1.0f / 20;  // a long frame is simulated as this at most, so the spring holds
}  // namespace

void Jiggle::Describe(Type<Jiggle>& type) {
  type.Field("target", &Jiggle::target)
      .Field("stiffness", &Jiggle::stiffness)
      .Field("damping", &Jiggle::damping)
      .Field("lag", &Jiggle::lag)
      .Field("maxAngle", &Jiggle::maxAngle)
      .Field("length", &Jiggle::length)
      .Field("baseSpeed", &Jiggle::baseSpeed)
      .Field("baseRange", &Jiggle::baseRange)
      .Field("gravity", &Jiggle::gravity);
}

void Jiggle::OnStart() {
  if (!target) target = &GetTransform();
  rest_ = target->LocalRotation();
  // Neighbours should not sway in step.
  phase_ = float(Owner().Slot() % 101) * 0.61f;
}

void Jiggle::OnLateFrame() {
  Transform* t = target.Get();
  if (!t) return;
  float dt = std::min(Time::Delta(), kMaxStep);
  // Where the tip rests: along the rest pose's up axis, in the parent's current pose.
  Transform* parent = t->Parent();
  Quat parentRotation = parent ? parent->Rotation() : Quat{1, 0, 0, 0};
  Quat restWorld = parentRotation * rest_;
  Vec3 pivot = t->Position();
  Vec3 restDir = restWorld * math::kUp;
  Vec3 restTip = pivot + restDir * length;
  if (!started_ || dt <= 0) {
    started_ = true;
    tip_ = restTip;
    velocity_ = Vec3(0);
  } else {
    // A damped spring toward the rest tip; the tip keeps part of its momentum while the pivot moves.
    Vec3 pull = (restTip - tip_) * stiffness - velocity_ * damping + Vec3(0, -gravity, 0);
    velocity_ += pull * dt;
    Vec3 moved = tip_ + velocity_ * dt;
    tip_ = math::Lerp(restTip, moved, lag);
  }
  Vec3 dir = tip_ - pivot;
  float len = glm::length(dir);
  Quat bend{1, 0, 0, 0};
  if (len > 1e-5f) {
    dir /= len;
    float angle = std::acos(std::clamp(glm::dot(restDir, dir), -1.0f, 1.0f));
    float limit = glm::radians(maxAngle);
    if (angle > 1e-4f) {
      Vec3 axis = glm::cross(restDir, dir);
      if (glm::length(axis) > 1e-6f) bend = glm::angleAxis(std::min(angle, limit), glm::normalize(axis));
    }
    // Keep the tip on its sphere, within the bend limit.
    tip_ = pivot + (bend * restDir) * length;
  }
  Quat sway{1, 0, 0, 0};
  if (baseSpeed > 0 && baseRange != 0) {
    float a = Time::Now() * baseSpeed * kTwoPi + phase_;
    sway = math::Euler(std::sin(a * 0.5f) * baseRange * 0.5f, 0, std::sin(a) * baseRange);
  }
  Quat world = bend * restWorld * sway;
  Quat local = parent ? glm::inverse(parentRotation) * world : world;
  t->SetLocalRotation(glm::normalize(local));
}

void Squash::Describe(Type<Squash>& type) {
  type.Field("target", &Squash::target)
      .Field("amount", &Squash::amount)
      .Field("impactSpeed", &Squash::impactSpeed)
      .Field("frequency", &Squash::frequency)
      .Field("decay", &Squash::decay)
      .Method("Punch", &Squash::Punch);
}

void Squash::OnStart() {
  if (!target) target = &GetTransform();
  restScale_ = target->LocalScale();
}

void Squash::Punch(float share) {
  if (!std::isfinite(share)) return;
  strength_ = std::clamp(std::max(strength_, share), 0.0f, 1.0f);
  age_ = 0;
}

void Squash::OnCollisionEnter(const Collision& collision) {
  if (impactSpeed <= 0) return;
  float speed = glm::length(collision.relativeVelocity);
  if (speed > impactSpeed * 0.15f) Punch(speed / impactSpeed);
}

void Squash::OnLateFrame() {
  Transform* t = target.Get();
  if (!t || strength_ <= 0) return;
  age_ += Time::Delta();
  float wave = std::exp(-decay * age_) * std::cos(kTwoPi * frequency * age_);
  float s = amount * strength_ * wave;
  if (std::exp(-decay * age_) < 0.01f) {
    strength_ = 0;
    t->SetLocalScale(restScale_);
    return;
  }
  // Flatter and wider by the same share, so the volume stays about the same.
  t->SetLocalScale(
      Vec3(restScale_.x * (1 + s * 0.5f), restScale_.y * (1 - s), restScale_.z * (1 + s * 0.5f)));
}

}  // namespace stagor
