// The arcade car's registration list.
#include "engine/core/registration.h"
#include "game/arcade_car/car_behaviour.h"
#include "game/arcade_car/car_controller.h"
#include "game/arcade_car/car_helpers.h"

namespace stagor {

// Types are registered under the strings given here. The three Lanecraft classes and the gear enum
// carry the dotted prefix, while the helpers, which live directly in stagor, use their bare names.
// A new component in this folder needs its own line.
void RegisterGameArcadeCar() {
  using namespace Tallridge::Lanecraft;
  RegisterEnumTable<CarController::Gears>("Tallridge.Lanecraft.CarController.Gears",
                                          CarController::kGearsNames);
  Types::Register<CarController>("Tallridge.Lanecraft.CarController");
  Types::Register<CarBehaviour>("Tallridge.Lanecraft.CarBehaviour");
  Types::Register<SoundManager>("Tallridge.Lanecraft.SoundManager");
  Types::Register<CenterOfMass>("CenterOfMass");
  Types::Register<CrumpleSampleCar>("CrumpleSampleCar");
  Types::Register<CarControl>("CarControl");
  Types::Register<PlayerControl>("PlayerControl");
}

}  // namespace stagor
