/*
 * Drives the car by writing its rigid body's velocity in fixed steps, with gas and steering taken
 * from the base controller. OnFrame refreshes the ground distance, the ground object and the
 * grounded flag, and the fixed steps use the latest ground object to limit speed and gas off the
 * road. CurrentGear links the steps: it decides whether negative gas brakes or reverses, and which
 * way steering turns the car. Gravity is shared by all cars through a file-wide count.
 */
#include "game/arcade_car/car_controller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"

namespace stagor::Tallridge::Lanecraft {

namespace {
constexpr uint32_t kGroundLayer = 1u << 29;
// The gravity that the first arcade car found, given back when the last one goes, so that the next
// scene starts with its own.
int livingCars = 0;
Vec3 gravityBefore{0};
}  // namespace

void CarController::Describe(Type<CarController>& type) {
  type.Extends<BaseController>()
      .Field("MaximumVelocity", &CarController::MaximumVelocity)
      .Field("Acceleration", &CarController::Acceleration)
      .Field("BrakeForce", &CarController::BrakeForce)
      .Field("OffroadFactor", &CarController::OffroadFactor)
      .Field("CenterOfMass", &CarController::CenterOfMass)
      .Field("CarGroundDistance", &CarController::CarGroundDistance)
      .Field("groundRayLength", &CarController::groundRayLength)
      .Field("gravity", &CarController::gravity)
      .Field("CurrentGear", &CarController::CurrentGear)
      .Field("DistanceToTheGround", &CarController::DistanceToTheGround)
      .Field("GroundScenode", &CarController::GroundScenode)
      .Field("currentVelocity", &CarController::currentVelocity)
      .Method("ShowDebugInformation", &CarController::ShowDebugInformation);
}

void CarController::OnCreate() {
  BaseController::OnCreate();
  // Saved before it is overwritten, and only by the first car: a second car would otherwise record
  // the first one's gravity as the scene's own.
  if (livingCars++ == 0) gravityBefore = Physics::Gravity();
  Physics::SetGravity(gravity);
  // CenterOfMass is an offset added to the body's current centre, not a position that replaces it.
  if (Rigidbody* body = body_.Get()) body->SetCenterOfMass(body->centerOfMass + CenterOfMass);
}

void CarController::OnDestroy() {
  if (--livingCars == 0) Physics::SetGravity(gravityBefore);
}

bool CarController::IsOffRoad() const {
  SceneObject* ground = GroundScenode.Get();
  return ground && ground->tag == "OffRoad";
}

// The sign is dropped, so reversing counts like driving forward: 10 either way with a maximum of
// 20 gives 0.5.
float CarController::NormalizedSpeed() const {
  return math::InverseLerp(0, MaximumVelocity, std::abs(Speed()));
}

float CarController::ForwardSpeed() const {
  Rigidbody* body = body_.Get();
  return body ? glm::dot(body->Velocity(), GetTransform().Forward()) : 0.0f;
}

void CarController::ShowDebugInformation() {
  Log::Info("Speed {:.2f}", Speed());
  Log::Info("IsGrounded {}", IsGrounded());
  Log::Info("IsOffRoad {}", IsOffRoad());
  Log::Info("Score {}", Score());
}

void CarController::OnFrame() {
  if (Rigidbody* body = body_.Get()) currentVelocity = body->Velocity();
  UpdateGroundSituation();
}

void CarController::UpdateGroundSituation() {
  Collider* collider = collider_.Get();
  if (!collider) {
    if (!warned_) Log::Warn("{}: the car has no collider to find the ground from", Path());
    warned_ = true;
    return;
  }
  Aabb bounds = collider->WorldBounds();
  PhysicsHit hit;
  if (Physics::Raycast(bounds.Center(), -math::kUp, hit, groundRayLength, kGroundLayer) &&
      hit.GetTransform()) {
    DistanceToTheGround = hit.distance;
    GroundScenode = &hit.GetTransform()->Owner();
  }
  // The ray starts at the centre of the bounds, so half their height is taken off to get the gap
  // under the car. With bounds 1.2 high, a hit at 0.65 leaves 0.05 and counts as grounded; one at
  // 0.75 leaves 0.15 and does not.
  isGrounded_ = DistanceToTheGround - bounds.Size().y / 2 < CarGroundDistance;
}

// The body check comes first because Accelerate and Brake use the body without testing it.
// Positive gas selects the forward gear before Steer reads it, so the turn has the right sign in
// the same step.
void CarController::OnFixedStep() {
  if (!body_) {
    if (!warned_) Log::Warn("{}: the car has no rigid body to drive", Path());
    warned_ = true;
    return;
  }
  if (CurrentGasPedalAmount() > 0) {
    CurrentGear = Gears::forward;
    Accelerate();
  }
  if (CurrentSteeringAmount() != 0) Steer();
  if (CurrentGasPedalAmount() < 0) {
    // Braking stops at a standstill along the nose; from there the same press reverses.
    if (ForwardSpeed() > kSmallSpeed && CurrentGear == Gears::forward) {
      Brake();
    } else {
      CurrentGear = Gears::reverse;
      SetCurrentGasPedalAmount(CurrentGasPedalAmount() / 2);
      Accelerate();
    }
  }
}

void CarController::Accelerate() {
  if (Speed() > MaximumVelocity) return;
  if (IsOffRoad()) {
    if (Speed() > MaximumVelocity / OffroadFactor) return;
    SetCurrentGasPedalAmount(CurrentGasPedalAmount() / OffroadFactor);
  }
  float gas = CurrentGasPedalAmount();
  // Weak gas still pushes with at least 20: gas 0.1 gives 0.1 * 100 = 10, raised to 20. The
  // magnitude is floored first and the sign put back after, so reversing gets the same minimum.
  float a = std::max(kLeastAcceleration, std::abs(gas * Acceleration));
  if (gas < 0) a = -a;
  Rigidbody* body = body_.Get();
  body->SetVelocity(body->Velocity() + GetTransform().Forward() * (a * Time::FixedDelta()));
}

void CarController::Brake() {
  float along = ForwardSpeed();
  if (along <= 0 || CurrentGear != Gears::forward) return;
  Rigidbody* body = body_.Get();
  // Takes off no more than the car has left, so braking ends at zero and never pushes it
  // backwards: at speed 0.1, with a step worth 0.2, only 0.1 is removed.
  float slowed = std::min(along, BrakeForce * Time::FixedDelta());
  body->SetVelocity(body->Velocity() - GetTransform().Forward() * slowed);
}

// The angle scales with NormalizedSpeed, so a standing car does not turn on the spot. The reverse
// gear flips it, as a car backing up swings its nose the other way.
void CarController::Steer() {
  float angle = CurrentSteeringAmount() * Time::FixedDelta() * SteeringSpeed;
  if (CurrentGear == Gears::reverse) angle = -angle;
  GetTransform().Rotate({0, angle * NormalizedSpeed(), 0});
}

}  // namespace stagor::Tallridge::Lanecraft
