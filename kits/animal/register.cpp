// The animal locomotion kit's registration list.
#include "engine/core/registration.h"
#include "kits/animal/animal_controller.h"
#include "kits/animal/animal_locomotion.h"
#include "kits/animal/look_at.h"

namespace stagor {

// These strings are the type names that scene data refers to, as in "type": "LookAt", so they must
// stay when a class is renamed.
void RegisterKitsAnimal() {
  Types::Register<AnimalLocomotion>("AnimalLocomotion");
  Types::Register<LookAt>("LookAt");
  RegisterEnumTable<AnimalTag>("AnimalTag", kAnimalTagNames);
  Types::Register<AnimalController>("AnimalController");
}

}  // namespace stagor
