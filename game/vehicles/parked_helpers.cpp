/*
 * Records the local pose of each target at start and writes it back on request, with the three
 * lists matched by index. PositionInit leaves the recordings untouched, so it can be repeated.
 */
#include "game/vehicles/parked_helpers.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace stagor {

void VehiclePostionSetter::Describe(Type<VehiclePostionSetter>& type) {
  type.Extends<Behaviour>();
  type.Field("Targets", &VehiclePostionSetter::Targets)
      .Field("InitLocalPositions", &VehiclePostionSetter::InitLocalPositions)
      .Field("InitLocalRotations", &VehiclePostionSetter::InitLocalRotations)
      .Method("PositionInit", &VehiclePostionSetter::PositionInit);
}

void VehiclePostionSetter::OnStart() {
  // Poses are appended, so both lists must be empty before this runs; a leftover entry makes the
  // lengths differ and PositionInit then does nothing.
  for (const Ref<Transform>& target : Targets) {
    // A missing part keeps its place in both lists, so that the indices still match.
    InitLocalPositions.push_back(Alive(target) ? target->LocalPosition() : Vec3(0));
    InitLocalRotations.push_back(Alive(target) ? target->LocalRotation() : Quat(1, 0, 0, 0));
  }
}

void VehiclePostionSetter::PositionInit() {
  if (Targets.size() != InitLocalPositions.size() || Targets.size() != InitLocalRotations.size()) return;
  Log::Info("PositionInit");
  for (size_t i = 0; i < Targets.size(); ++i) {
    // A target may have been destroyed since the start; its entries are passed over.
    if (!Alive(Targets[i])) continue;
    Targets[i]->SetLocalPosition(InitLocalPositions[i]);
    Targets[i]->SetLocalRotation(InitLocalRotations[i]);
  }
}

void VehicleChangerCow::Describe(Type<VehicleChangerCow>& type) { type.Extends<Behaviour>(); }

void DRaceManager::Describe(Type<DRaceManager>& type) { type.Extends<Behaviour>(); }

}  // namespace stagor
