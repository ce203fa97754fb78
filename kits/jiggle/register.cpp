// The squash-and-jiggle kit's registration list.
#include "engine/core/registration.h"
#include "kits/jiggle/jiggle.h"

namespace stagor {

void RegisterKitsJiggle() {
  Types::Register<Jiggle>("Jiggle");
  Types::Register<Squash>("Squash");
}

}  // namespace stagor
