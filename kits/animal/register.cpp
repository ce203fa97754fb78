// The animal locomotion kit's registration list.
#include "engine/core/registration.h"
#include "kits/animal/animal_locomotion.h"

namespace stagor {

void RegisterKitsAnimal() { Types::Register<AnimalLocomotion>("AnimalLocomotion"); }

}  // namespace stagor
