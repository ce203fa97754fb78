#pragma once
// The arcade car controller: a second drivable controller that sets its rigid body's velocity directly
// (accelerate, brake, reverse) and turns its transform to steer, taking gas and steering as the physics
// controller does. When it wakes it sets the scene's gravity to (0, -30, 0) for every body and lowers its
// body's centre of mass. Its ground ray (layer "Ground", 50 m) finds what it drives on; "OffRoad"
// ground halves its top speed and its gas.
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/vehicles/vehicle_input.h"

namespace stagor {
class SceneObject;
namespace Tallridge::Lanecraft {

class CarController : public BaseController {
 public:
  enum class Gears : int32_t { forward = 0, reverse = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<Gears> kGearsNames[] = {{Gears::forward, "forward"}, {Gears::reverse, "reverse"}};
  static_assert(EnumRowsDense(kGearsNames));
  static void Describe(Type<CarController>& type);

  float MaximumVelocity = 20;
  float Acceleration = 100;
  float BrakeForce = 10;
  float OffroadFactor = 2;
  Vec3 CenterOfMass{0, -1, 0};
  float CarGroundDistance = 0.1f;
  float groundRayLength = 50;
  Vec3 gravity{0, -30, 0};
  Gears CurrentGear = Gears::forward;
  float DistanceToTheGround = 0;
  Ref<SceneObject> GroundScenode;
  Vec3 currentVelocity{0};

  static constexpr float kLeastAcceleration = 20;
  static constexpr float kSmallSpeed = 0.01f;

  void OnCreate() override;
  void OnFrame() override;
  void OnFixedStep() override;
  void OnDestroy() override;

  bool IsOffRoad() const;
  /// |speed| between 0 and MaximumVelocity, as 0..1.
  float NormalizedSpeed() const;
  void ShowDebugInformation();
  void UpdateGroundSituation();
  void Accelerate();
  void Brake();
  void Steer();

 private:
  /// The speed along the car's nose (negative backwards).
  float ForwardSpeed() const;
  bool warned_ = false;
};

}  // namespace Tallridge::Lanecraft
}  // namespace stagor
