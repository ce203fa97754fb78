#pragma once
// The player's riding bridge: the checker remembers the vehicle ride trigger the creature touches and
// the vehicle it rides, boards and gets off; the rider answers the mount button and passes the stick to
// a ridden vehicle. Its transform is the seat that the creature's body follows while riding.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Collider;
class MRider;
class SceneObject;
class VehicleChanger;

class DVehicleChecker : public UpdateFromEx {
 public:
  static constexpr const char* kRideTriggerTag = "RideTrigger";
  static void Describe(Type<DVehicleChecker>& type);

  Ref<SceneObject> currentRideTrigger;
  Ref<VehicleChanger> lastVehicleChanger;

  bool IsRiding() const;
  bool CanRide() const;
  /// Boards the touched vehicle when possible.
  bool RideCheck();
  /// Gets off the ridden vehicle.
  bool GetOffCheck();
  bool GetButtonDown_Mount();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool Ride(VehicleChanger& changer);
  static void HoldBody(bool riding);
};

/// Offers a touched animal to the animal rider.
class DMountChecker : public Behaviour {
 public:
  static constexpr const char* kMountTriggerTag = "MountTrigger";
  static void Describe(Type<DMountChecker>& type);

  Ref<MRider> rider;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

class DRider : public UpdateFromEx {
 public:
  static void Describe(Type<DRider>& type);

  Ref<DVehicleChecker> DVehicleCheckerScript;
  Ref<MRider> AnimalRiderScript;

  /// The ridden animal jumps.
  void GetButtonDown_Jump();
  /// The ridden animal attacks.
  void GetButtonDown_Attack();

  /// Boards or gets off; true when something happened.
  bool GetButtonDown_Mount();
  bool CanDismount() const;
  /// Steers the ridden vehicle with the stick.
  void Update_Rider(Vec2 leftStick);
  /// Steers the ridden animal with the stick, along the view.
  void Steer_Animal(Vec2 leftStick);
  /// Shows the ride button while something can be boarded and the get-off button while riding.
  void UpdateMe() override;
};

}  // namespace stagor
