#pragma once
// Boarding of the city's vehicles. A parked or moving vehicle carries a VehicleChanger; boarding hides it
// and makes a drivable copy from the template of its kind, which the creature rides; getting off hides
// the copy and puts the vehicle back where the copy stopped, as a free physics body.
#include <map>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/singleton.h"
#include "game/framework/update_manager.h"

namespace stagor {

class DHitColliderSpecial;
class EnemyHitBox;
class ZebraSkin;
class MeshRenderer;
class SceneObject;
class Transform;

/// The kinds of city vehicle; the value indexes VehicleManager::CityVehicleList.
enum class CityVehicleType : int32_t {
  Other = 0,
  Bike_Bike,
  Bike_Scooter,
  Car_Bus,
  Car_CargoTruck,
  Car_Large,
  Car_Small,
  Car_Truck,
  Car_Van,
  Plane_Ground_Jet,
  Plane_Propellor,
  Tram,
  Cow_Milk,
  Cow_VR,
  Robo,
  AKIRA,
  Car_01,  // Car_NN = 15 + NN, through Car_29 = 44
  Car_29 = 44,
};
inline constexpr int kCityVehicleTypeCount = 45;

/// The kinds of ridden vehicle: camera distance and special cases.
enum class VehicleType : int32_t { Car = 0, Dragon, Cow, Other, Raccoon, Zebra, Horse, Train, Robo };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<VehicleType> kVehicleTypeNames[] = {
    {VehicleType::Car, "Car"},     {VehicleType::Dragon, "Dragon"},   {VehicleType::Cow, "Cow"},
    {VehicleType::Other, "Other"}, {VehicleType::Raccoon, "Raccoon"}, {VehicleType::Zebra, "Zebra"},
    {VehicleType::Horse, "Horse"}, {VehicleType::Train, "Train"},     {VehicleType::Robo, "Robo"}};
static_assert(EnumRowsDense(kVehicleTypeNames));

void RegisterVehicleEnums();

/// The scene's vehicle data: the drivable templates by kind, the wheels' ray mask, camera distances.
class VehicleManager : public SingletonSerializedBehaver<VehicleManager> {
 public:
  static constexpr float kDefaultCamZ = 1;

  /// One row of the camera distances.
  struct CamZ {
    static void Describe(Type<CamZ>& type);
    VehicleType vehicleType = VehicleType::Car;
    float camZ = 1;
  };

  static void Describe(Type<VehicleManager>& type);

  std::vector<Ref<SceneObject>> CityVehicleList;
  int WheelRayMask = ~(1 << 2);
  std::vector<CamZ> VehicleCamZs;

  /// The camera distance for a kind; logs and gives 1 when the table has none.
  float VehicleCamZ(VehicleType vehicleType) const;
};

class VehicleChanger : public Behaviour {
 public:
  static constexpr float kParkedMass = 1000;
  static constexpr float kSeatLift = 0.5f;    // the rider sits this far above the seat anchor
  static constexpr float kGetOffLift = 2;     // the body lands this far above the rider
  static constexpr float kHiddenLift = 1000;  // the hidden copy waits this far up

  static void Describe(Type<VehicleChanger>& type);

  CityVehicleType cityVehicleType = CityVehicleType::Other;
  bool isFlyingCar = false;
  int meshIndex = 0;
  Ref<MeshRenderer> meshFilter;  // takes the copy's dented body on getting off; none: the "Body" child's
  Ref<SceneObject> newObj;       // the copy of the last boarding
  Ref<Transform> spawnPosition;  // where the copy goes; none: the vehicle's own pose, upright
  bool isRidedOnce = false;

  /// A flying car on a path in the future era hovers with folded tyres.
  void OnStart() override;

  /// Boards: makes the drivable copy and seats the rider. False when the copy could not be made; the
  /// vehicle then stays as it was.
  bool Ride();
  bool RideOnly();
  void GetOff();
  /// Gives the vehicle a body of its own, once, and stops its path.
  void ActivateRigidbody(bool isGetOff);
  bool AkiraCheck();
  void SetDeer(bool active, Transform* rideParent);
  void DeerUpPosition();
  void CargoTruckCheck(SceneObject* copy);
};

/// On a drivable copy: what kind it is and the creature's camera and hit box while it is ridden.
class DVehicle : public UpdateFromEx {
 public:
  static void Describe(Type<DVehicle>& type);

  bool isRiding = false;
  VehicleType vehicleType = VehicleType::Other;
  Ref<DHitColliderSpecial> dHitColliderSpecial;  // the ram volume, armed while ridden
  Ref<Transform> dHitBoxTransform;               // where the creature's hit box sits while riding
  Ref<EnemyHitBox> enemyHitBox;                  // its own hurt box as an enemy, hidden while ridden
  Ref<ZebraSkin> zebraSkin;                      // a zebra's stripes, found at start
  bool setupFin = false;
  /// Scene events of the ride, raised once the rider is seated and once it has got off.
  EventList OnRideOn, OnRideOff;

  void OnCreate() override;
  void OnStart() override;
  void UpdateMe() override;
  void RideOn();
  void RideOff();

 private:
  /// The robot's target mark and button.
  static void ShowRoboHud(bool shown);
  /// A dragon's head turns to `target`, or rests when it is null.
  void AimDragon(Transform* target, bool on);
};

/// On a drivable copy, only while ridden: seat and get-off anchors, rumble and the jump.
class DVehicleController : public UpdateFromEx {
 public:
  static void Describe(Type<DVehicleController>& type);

  Ref<Transform> meshTransform;
  Ref<Transform> ridePosition;
  Ref<Transform> GetOffPosition;

  /// The seat anchor; the object's own transform when none is set.
  Transform* RidePosition();

  void OnCreate() override;
  /// In the future era a copy that can fly takes off: tyres fold, the ground controller and the
  /// replacement gravity stop, and the up-down button shows.
  void OnStart() override;
  void UpdateMe() override;

 private:
  Ref<Transform> riderTransform_;
};

}  // namespace stagor
