/*
 * Drives a car as one rigid body standing on ray-cast springs. Each frame SolidController probes
 * the ground below it, and each fixed step it turns pedal and steering into an engine force, side
 * grip and torque. Each SolidWheelBehaviour casts its own ray, pushes the body up like a spring
 * and applies the controller's CurrentEngineForceValue at its contact. Per frame the wheel only
 * moves and spins its model, with a separate ray result, so visuals do not feed back into the
 * forces.
 */
#include "game/vehicles/solid_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/vehicles/vehicle_changer.h"

namespace stagor::Tallridge::Lanecraft {

namespace {
constexpr const char* kOffRoadTag = "OffRoad";
// Both rates are multiplied by the frame time to give a lerp share: at 0.02 seconds a wheel closes
// 8% of the gap when sinking and 4% when dropping.
constexpr float kWheelSinkRate = 4;  // per second, toward a lower contact
constexpr float kWheelDropRate = 2;  // per second, toward the rest length in the air
}  // namespace

void SolidController::Describe(Type<SolidController>& type) {
  type.Extends<BaseController>()
      .Field("EngineForce", &SolidController::EngineForce)
      .Field("CenterOfMass", &SolidController::CenterOfMass)
      .Field("GroundDistance", &SolidController::GroundDistance)
      .Field("OffroadPenaltyFactor", &SolidController::OffroadPenaltyFactor)
      .Field("CarGrip", &SolidController::CarGrip)
      .Field("FullThrottleVelocity", &SolidController::FullThrottleVelocity)
      .Field("MinimalTurningSpeed", &SolidController::MinimalTurningSpeed)
      .Field("ForwardForceHeight", &SolidController::ForwardForceHeight)
      .Field("TorqueCurve", &SolidController::TorqueCurve)
      .Field("BackwardForceCurve", &SolidController::BackwardForceCurve)
      .Field("GripSpeedFactor", &SolidController::GripSpeedFactor)
      .Field("MaxGripValue", &SolidController::MaxGripValue)
      .Field("RadiusWheel", &SolidController::RadiusWheel)
      .Field("SpringConstant", &SolidController::SpringConstant)
      .Field("DamperConstant", &SolidController::DamperConstant)
      .Field("RestLength", &SolidController::RestLength)
      .Field("SpringTorqueForce", &SolidController::SpringTorqueForce)
      .Field("jumpInterval", &SolidController::jumpInterval)
      .Field("animator", &SolidController::animator)
      .Field("JumpForce", &SolidController::JumpForce);
}

void SolidController::OnCreate() {
  BaseController::OnCreate();
  // The pose at creation is where Respawn puts the car back.
  startPosition_ = GetTransform().Position();
  startRotation_ = GetTransform().Rotation();
  CurrentGear = Gears::forward;
}

bool SolidController::IsOffRoad() const {
  SceneObject* ground = groundObject_.Get();
  return ground && ground->CompareTag(kOffRoadTag);
}

float SolidController::NormalizedSpeed() const { return math::InverseLerp(0, FullThrottleVelocity, Speed()); }

// Judged by the velocity in the car's own space, so a car rolling backward is not Forward whatever
// its gear.
bool SolidController::Forward() const {
  Rigidbody* body = body_.Get();
  return body && GetTransform().InverseTransformDirection(body->Velocity()).z > 0;
}

bool SolidController::Braking() const { return Forward() && CurrentGasPedalAmount() < 0; }

// A cosine, not an angle in degrees: 1 upright, 0 on its side, -1 upside down.
float SolidController::HorizontalAngle() const { return glm::dot(math::kUp, GetTransform().Up()); }

// Counts only motion along the car's axis, so a sideways slide adds nothing; reversing counts like
// driving forward.
float SolidController::ForwardNormalizedSpeed() const {
  Rigidbody* body = body_.Get();
  if (!body) return 0;
  return math::InverseLerp(0, FullThrottleVelocity,
                           std::abs(glm::dot(GetTransform().Forward(), body->Velocity())));
}

bool SolidController::Jump() {
  if (Time::Now() - lastJumpTime <= jumpInterval) return false;
  lastJumpTime = Time::Now();
  // VelocityChange ignores mass, so JumpForce is the upward speed gained.
  if (Rigidbody* body = body_.Get()) body->AddForce(math::kUp * JumpForce, ForceMode::VelocityChange);
  if (Animator* anim = animator.Get()) {
    anim->SetTrigger("Jump");
    return true;
  }
  return false;
}

void SolidController::Respawn() {
  Rigidbody* body = body_.Get();
  if (body) body->SetVelocity(Vec3{0});
  GetTransform().SetPositionAndRotation(startPosition_, startRotation_);
}

void SolidController::OnStart() {
  // The body's own centre is known once every collider of the copy has joined it, which is after waking.
  Rigidbody* body = body_.Get();
  if (!body) return;
  // A field value stands in while the physics body does not exist yet.
  Vec3 own =
      body->HasBody() ? GetTransform().InverseTransformPoint(body->WorldCenterOfMass()) : body->centerOfMass;
  // CenterOfMass is an offset, not a position: own (0, 0.5, 0) with offset (0, -0.4, 0) gives (0,
  // 0.1, 0).
  body->SetCenterOfMass(own + CenterOfMass);
}

// The fixed steps use the result of the latest frame's probe.
void SolidController::OnFrame() { UpdateGroundSituation(); }

// The probes stand on solid ground only: zones and sensors are triggers that a wheel must not ride on.
void SolidController::UpdateGroundSituation() {
  const Transform& self = GetTransform();
  isGrounded_ = Physics::Raycast(self.Position(), -self.Up(), groundHit_, GroundDistance, kDefaultQueryLayers,
                                 QueryTriggers::Ignore);
  Transform* hit = groundHit_.GetTransform();
  groundObject_ = hit ? &hit->Owner() : nullptr;
}

void SolidController::OnFixedStep() {
  if (!body_) return;
  // Runs first because it chooses CurrentGear, which UpdateTorqueRotation reads to pick the
  // turning direction.
  UpdateEngineForceValue();
  UpdateSlideForce();
  UpdateTorqueRotation();
  UpdateAirRotation();
}

void SolidController::UpdateEngineForceValue() {
  float gas = CurrentGasPedalAmount();
  // The penalty divides, so a factor of 2 halves the pedal and the factor must not be 0.
  if (IsOffRoad()) gas /= OffroadPenaltyFactor;
  if (gas > 0) CurrentGear = Gears::forward;
  // At speed, a negative pedal in forward gear brakes with the plain pedal value. Reverse gear
  // starts once the car is slow enough or no longer rolls forward, and the curve then shapes the
  // force. The curve takes a positive amount: pedal -0.5 looks up 0.5, and a result of 0.8 becomes
  // -0.8.
  if (gas < 0 && (Speed() <= MinimalTurningSpeed || CurrentGear == Gears::reverse || !Forward())) {
    CurrentGear = Gears::reverse;
    gas = -BackwardForceCurve.Evaluate(-gas);
  }
  // The ground's normal tipped forward by a right angle runs along the ground the way the body faces.
  Vec3 alongGround = math::AngleAxis(90, GetTransform().Right()) * groundHit_.normal;
  // Mass and step time are left out here; EnginePhysics multiplies by the step time and applies
  // the value as an acceleration.
  CurrentEngineForceValue = alongGround * (gas * EngineForce);
}

void SolidController::UpdateSlideForce() {
  if (!isGrounded_) return;
  Rigidbody& body = *body_;
  Vec3 velocity = body.Velocity();
  // Without the vertical part, falling with a tilted body does not count as sliding.
  Vec3 flat{velocity.x, 0, velocity.z};
  Vec3 right = GetTransform().Right();
  SlideSpeed = glm::dot(right, flat);
  // Grip goes from MaxGripValue at rest toward CarGrip with speed: at speed 10 and a factor of
  // 0.05 it lies halfway.
  float grip = math::Lerp(float(MaxGripValue), CarGrip, Speed() * GripSpeedFactor);
  // The minus sign pushes against the slide, and the mass factor makes heavy and light cars react
  // alike.
  body.AddForce(right * (grip * -SlideSpeed) * Time::FixedDelta() * body.mass);
}

void SolidController::UpdateTorqueRotation() {
  if (!isGrounded_) return;
  Rigidbody& body = *body_;
  float dt = Time::FixedDelta();
  const Transform& self = GetTransform();
  Vec3 turn = self.Up() * dt * body.mass * TorqueCurve.Evaluate(NormalizedSpeed()) * SteeringSpeed;
  // In reverse the same steering input has to turn the body the other way, as with a real car
  // backing up.
  if (CurrentGear == Gears::reverse) turn = -turn;
  body.AddTorque(turn * CurrentSteeringAmount());
  // Rolls the body about its long axis when steering; the effect grows with speed along that axis
  // and is nothing at a standstill.
  body.AddTorque(self.Forward() * SpringTorqueForce * dt * body.mass * CurrentSteeringAmount() *
                 ForwardNormalizedSpeed());
}

// The counterpart for the air: steering turns the body without the torque curve or the reverse
// flip, and only above MinimalTurningSpeed.
void SolidController::UpdateAirRotation() {
  if (isGrounded_ || Speed() <= MinimalTurningSpeed) return;
  Rigidbody& body = *body_;
  body.AddTorque(GetTransform().Up() * CurrentSteeringAmount() * SteeringSpeed * Time::FixedDelta() *
                 body.mass);
}

void SolidWheelBehaviour::Describe(Type<SolidWheelBehaviour>& type) {
  type.Field("VehicleController", &SolidWheelBehaviour::VehicleController)
      .Field("WheelPosition", &SolidWheelBehaviour::WheelPosition)
      .Field("WheelModel", &SolidWheelBehaviour::WheelModel)
      .Field("SteeringWheel", &SolidWheelBehaviour::SteeringWheel)
      .Field("RollingOrientation", &SolidWheelBehaviour::RollingOrientation)
      .Field("WheelRotationSpeed", &SolidWheelBehaviour::WheelRotationSpeed)
      .Field("MaximumWheelSteeringAngle", &SolidWheelBehaviour::MaximumWheelSteeringAngle);
}

void SolidWheelBehaviour::OnStart() {
  // Without a manager the mask keeps the value it already has.
  if (VehicleManager* manager = VehicleManager::Instance()) mask_ = manager->WheelRayMask;
  if (VehicleController) body_ = VehicleController->Body();
}

void SolidWheelBehaviour::OnFixedStep() {
  // Cleared first, so that each early return below leaves the wheel off the ground.
  IsGrounded = false;
  SolidController* controller = VehicleController.Get();
  if (!controller) return;
  // Reaches from the anchor to the bottom of a wheel at rest length: 0.5 plus a radius of 0.3
  // gives 0.8. Read anew each step, so tuning changes take effect at once.
  wheelDistance_ = controller->RestLength + controller->RadiusWheel;
  const Transform& anchor = GetTransform();
  if (!Physics::Raycast(anchor.Position(), -anchor.Up(), physicsHit_, wheelDistance_, mask_,
                        QueryTriggers::Ignore))
    return;
  IsGrounded = true;
  SpringPhysics();
  EnginePhysics();
}

void SolidWheelBehaviour::SpringPhysics() {
  Rigidbody* body = body_.Get();
  if (!body) return;
  SolidController& controller = *VehicleController;
  previousLength_ = currentLength_;
  // How far the spring is pressed in: reach 0.8 with a hit at 0.6 gives 0.2.
  currentLength_ = wheelDistance_ - physicsHit_.distance;
  // Positive while the spring is being pressed, which adds to the push, and negative while it
  // extends, which lowers it. Going from 0.19 to 0.2 in 0.02 seconds gives 0.5.
  springVelocity_ = (currentLength_ - previousLength_) / Time::FixedDelta();
  const Transform& anchor = GetTransform();
  float push = controller.SpringConstant * currentLength_ + controller.DamperConstant * springVelocity_;
  body->AddForceAtPosition(anchor.Up() * push, anchor.Position());
}

void SolidWheelBehaviour::EnginePhysics() {
  Rigidbody* body = body_.Get();
  if (!body) return;
  SolidController& controller = *VehicleController;
  // Raising the point above the contact changes the lever to the centre of mass, and so how much
  // the engine force pitches the body.
  Vec3 at = physicsHit_.point + GetTransform().Up() * controller.ForwardForceHeight;
  body->AddForceAtPosition(controller.CurrentEngineForceValue * Time::FixedDelta(), at,
                           ForceMode::Acceleration);
}

void SolidWheelBehaviour::OnFrame() {
  // UpdateWheelHeight and UpdateWheelAngle use both references without testing them, so this check
  // has to come first.
  if (!WheelPosition || !VehicleController) return;
  UpdateWheelHeight();
  UpdateWheelAngle();
  Transform* model = WheelModel.Get();
  if (!model) return;
  SolidController& controller = *VehicleController;
  // The size comes from speed alone: 1000 * 0.02 * 0.5 gives 10. The sign follows the pedal, or
  // the rolling direction when coasting on the ground; Normal orientation turns negative for
  // forward. In the air without pedal the wheel stands still.
  float angle = float(WheelRotationSpeed) * Time::Delta() * controller.NormalizedSpeed();
  bool normal = RollingOrientation == RollingOrientationEnum::Normal;
  float gas = controller.CurrentGasPedalAmount();
  if (gas != 0)
    angle *= (gas > 0 ? 1.0f : -1.0f) * (normal ? -1.0f : 1.0f);
  else if (controller.IsGrounded())
    angle *= (controller.Forward() == normal) ? -1.0f : 1.0f;
  else
    angle = 0;
  model->Rotate({angle, 0, 0});
}

void SolidWheelBehaviour::UpdateWheelHeight() {
  SolidController& controller = *VehicleController;
  const Transform& anchor = GetTransform();
  Transform& wheel = *WheelPosition;
  float dt = Time::Delta();
  Vec3 target;
  float length = controller.RestLength + controller.RadiusWheel;
  if (Physics::Raycast(anchor.Position(), -anchor.Up(), frameHit_, length, mask_, QueryTriggers::Ignore)) {
    // The wheel's centre sits one radius above the contact: a hit at 0.6 with radius 0.3 puts it
    // 0.3 below the anchor.
    target = anchor.Position() - anchor.Up() * (frameHit_.distance - controller.RadiusWheel);
    // Only a wheel at or above its target is eased down. One below it jumps up at once, since
    // easing would show it sunk in the ground.
    if (wheel.Position().y >= target.y)
      target.y = math::Lerp(wheel.Position().y, target.y, dt * kWheelSinkRate);
  } else {
    // With no ground in reach the wheel hangs at rest length and eases toward it.
    target = anchor.Position() - anchor.Up() * controller.RestLength;
    target.y = math::Lerp(wheel.Position().y, target.y, dt * kWheelDropRate);
  }
  wheel.SetPosition(target);
}

void SolidWheelBehaviour::UpdateWheelAngle() {
  if (!SteeringWheel) return;
  SolidController& controller = *VehicleController;
  float steering = controller.CurrentSteeringAmount();
  // Steering 0.5 with a maximum of 30 turns the wheel 15 degrees about its upright axis.
  WheelPosition->SetLocalEulerAngles(steering == 0 ? Vec3{0}
                                                   : Vec3(0, steering * MaximumWheelSteeringAngle, 0));
}

}  // namespace stagor::Tallridge::Lanecraft
