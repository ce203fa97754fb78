#pragma once
// Small helpers of parked vehicles. VehiclePostionSetter keeps the poses its parts had when the vehicle
// started and puts them back when the rider gets off, so that what moved during the ride is in place again.
// VehicleChangerCow marks a parked cow; it does nothing itself. DRaceManager stands for a race on a ride;
// it does nothing itself either.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class VehiclePostionSetter : public Behaviour {
 public:
  static void Describe(Type<VehiclePostionSetter>& type);

  std::vector<Ref<Transform>> Targets;
  std::vector<Vec3> InitLocalPositions;
  std::vector<Quat> InitLocalRotations;

  void OnStart() override;
  /// Puts every target back at its recorded local pose; nothing when the lists disagree in length.
  void PositionInit();
};

class VehicleChangerCow : public Behaviour {
 public:
  static void Describe(Type<VehicleChangerCow>& type);
};

class DRaceManager : public Behaviour {
 public:
  static void Describe(Type<DRaceManager>& type);
};

}  // namespace stagor
