/*
 * Two independent helpers for rigid bodies, plus a control chain for the sample car. PlayerControl
 * reads the axes each frame and passes them to ControlCar, which stores them in the car's
 * `controls`; CrumpleSampleCar applies the latest stored values in its fixed step.
 */
#include "game/arcade_car/car_helpers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace stagor {

void CenterOfMass::Describe(Type<CenterOfMass>& type) {
  type.Extends<Behaviour>()
      .Field("center", &CenterOfMass::center)
      .Field("rb", &CenterOfMass::rb)
      .Field("forceUp", &CenterOfMass::forceUp);
}

void CenterOfMass::OnStart() {
  // Replaces whatever `rb` held with the body on this object. The centre is then set outright, not
  // added to the existing one.
  rb = GetComponent<Rigidbody>();
  if (rb)
    rb->SetCenterOfMass(center);
  else
    Log::Warn("{}: no rigid body to set the centre of mass of", Path());
}

void CenterOfMass::FixedUpdateMe() {
  if (Rigidbody* body = rb.Get()) body->AddForce(math::kUp * forceUp);
}

void CrumpleSampleCar::Describe(Type<CrumpleSampleCar>& type) {
  type.Extends<Behaviour>()
      .Field("controls", &CrumpleSampleCar::controls)
      .Field("drive", &CrumpleSampleCar::drive)
      .Field("topSpeed", &CrumpleSampleCar::topSpeed)
      .Field("turnRate", &CrumpleSampleCar::turnRate)
      .Field("grip", &CrumpleSampleCar::grip);
}

void CrumpleSampleCar::OnFixedStep() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) {
    if (!warned_) Log::Warn("{}: the sample car has no rigid body", Path());
    warned_ = true;
    return;
  }
  float dt = Time::FixedDelta();
  Transform& self = GetTransform();
  Vec3 forward = self.Forward(), velocity = body->Velocity();
  float along = glm::dot(velocity, forward);
  float accel = std::clamp(controls.y, -1.0f, 1.0f) * drive;
  // Gas is skipped when it would reach the top speed: at 13.9 m/s a gain of 0.24 would make 14.14,
  // so the speed stays at 13.9.
  if (std::abs(along + accel * dt) < topSpeed) velocity += forward * (accel * dt);
  // Sideways sliding dies away, so that the car goes where its nose points.
  Vec3 side = self.Right();
  // With grip 4 and a step of 0.02 s, 8% of the sideways speed goes each step. The cap of 1 keeps
  // a long step from reversing the slide.
  velocity -= side * (glm::dot(velocity, side) * std::min(1.0f, grip * dt));
  body->SetVelocity(velocity);
  // Signed, so steering flips when rolling backwards and vanishes at rest; at 7 of 14 m/s a full
  // turn gives 45 degrees a second.
  float share = std::clamp(along / topSpeed, -1.0f, 1.0f);
  self.Rotate({0, std::clamp(controls.x, -1.0f, 1.0f) * turnRate * share * dt, 0});
}

void CarControl::Describe(Type<CarControl>& type) {
  type.Extends<Behaviour>().Field("car", &CarControl::car);
}

void CarControl::OnCreate() { car = GetComponent<CrumpleSampleCar>(); }

void CarControl::ControlCar(float acel, float turn) {
  if (!car) {
    if (!warned_) Log::Warn("{}: no sample car to control", Path());
    warned_ = true;
    return;
  }
  // The order swaps here: turn goes to x and acceleration to y. The values are clamped later, in
  // the car's fixed step.
  car->controls = Vec2(turn, acel);
}

void PlayerControl::Describe(Type<PlayerControl>& type) { type.Extends<CarControl>(); }

void PlayerControl::OnFrame() { ControlCar(Input::GetAxis("Vertical"), Input::GetAxis("Horizontal")); }

}  // namespace stagor
