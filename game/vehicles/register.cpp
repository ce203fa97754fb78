// The vehicles' registration list.
#include "engine/core/registration.h"
#include "game/vehicles/car_path.h"

namespace stagor {

void RegisterGameVehicles() {
  Types::Register<NodeListClass>("NodeListClass");
  Types::Register<NodeScript>("NodeScript");
  Types::Register<CarPath>("CarPath");
}

}  // namespace stagor
