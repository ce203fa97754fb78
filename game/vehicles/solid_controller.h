#pragma once
// The physics controller of a driven vehicle: one rigid body pushed along the ground by the gas, held
// sideways by a speed-dependent grip and turned by torques, with one ray-cast spring wheel per corner
// that carries the body, applies the engine force at its contact and places, steers and spins its model.
#include "engine/core/enum_table.h"
#include "engine/physics/physics_queries.h"
#include "engine/tween/curve.h"
#include "game/vehicles/vehicle_input.h"

namespace stagor {

class Animator;
class SceneObject;
class Transform;

namespace Tallridge::Lanecraft {

class SolidController : public BaseController {
 public:
  enum class Gears : int32_t { forward = 0, reverse = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<Gears> kGearsNames[] = {{Gears::forward, "forward"}, {Gears::reverse, "reverse"}};
  static_assert(EnumRowsDense(kGearsNames));

  static void Describe(Type<SolidController>& type);

  float EngineForce = 1000;         // per unit of gas
  Vec3 CenterOfMass{0, -1, 0};      // added to the body's own centre of mass
  float GroundDistance = 1;         // metres of the central ground probe
  float OffroadPenaltyFactor = 2;   // gas is divided by it on "OffRoad" ground
  float CarGrip = 10;               // sideways grip at speed
  float FullThrottleVelocity = 30;  // metres a second that count as full speed
  float MinimalTurningSpeed = 1;
  float ForwardForceHeight = 1;
  Curve TorqueCurve;         // steering torque factor by normalised speed
  Curve BackwardForceCurve;  // reverse force by the backward gas
  float GripSpeedFactor = 0.02f;
  int MaxGripValue = 100;  // grip at standstill
  float RadiusWheel = 0.5f;
  float SpringConstant = 20000;
  float DamperConstant = 2000;
  float RestLength = 0.5f;
  float SpringTorqueForce = 1000;
  float lastJumpTime = 0;
  float jumpInterval = 0.5f;  // least seconds between jumps
  Ref<Animator> animator;
  float JumpForce = 0;  // upward velocity change of a jump
  Gears CurrentGear = Gears::forward;
  Vec3 CurrentEngineForceValue{0};
  float SlideSpeed = 0;

  bool IsOffRoad() const;
  float NormalizedSpeed() const;
  /// Moving along the body's forward axis.
  bool Forward() const;
  bool Braking() const;
  float HorizontalAngle() const;
  float ForwardNormalizedSpeed() const;
  Rigidbody* Body() const { return body_.Get(); }
  const PhysicsHit& GroundHit() const { return groundHit_; }

  /// Jumps when jumpInterval has passed since the last; true only when an animator took the trigger.
  bool Jump();
  void Respawn() override;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFixedStep() override;

  void UpdateGroundSituation();
  void UpdateEngineForceValue();
  void UpdateTorqueRotation();
  void UpdateSlideForce();
  void UpdateAirRotation();

 private:
  PhysicsHit groundHit_;
  Ref<SceneObject> groundObject_;
  Vec3 startPosition_{0};
  Quat startRotation_{1, 0, 0, 0};
};

class SolidWheelBehaviour : public Behaviour {
 public:
  enum class RollingOrientationEnum : int32_t { Normal = 0, Inverse = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<RollingOrientationEnum> kRollingOrientationEnumNames[] = {
      {RollingOrientationEnum::Normal, "Normal"}, {RollingOrientationEnum::Inverse, "Inverse"}};
  static_assert(EnumRowsDense(kRollingOrientationEnumNames));

  static void Describe(Type<SolidWheelBehaviour>& type);

  Ref<SolidController> VehicleController;
  Ref<Transform> WheelPosition;  // the visual pivot: placed and steered
  Ref<Transform> WheelModel;     // the visible wheel: spun
  bool SteeringWheel = false;
  RollingOrientationEnum RollingOrientation = RollingOrientationEnum::Normal;
  int WheelRotationSpeed = 600;  // degrees a second at full speed
  float MaximumWheelSteeringAngle = 30;
  bool IsGrounded = false;

  void OnStart() override;
  void OnFixedStep() override;
  void OnFrame() override;

  void SpringPhysics();
  void EnginePhysics();
  void UpdateWheelHeight();
  void UpdateWheelAngle();

 private:
  uint32_t mask_ = kDefaultQueryLayers;
  Ref<Rigidbody> body_;
  PhysicsHit physicsHit_, frameHit_;
  float previousLength_ = 0, currentLength_ = 0, springVelocity_ = 0, wheelDistance_ = 0;
};

}  // namespace Tallridge::Lanecraft
}  // namespace stagor
