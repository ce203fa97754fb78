// The riding kit's registration list.
#include "engine/core/registration.h"
#include "kits/riding/riding.h"

namespace stagor {

void RegisterKitsRiding() {
  Types::Register<Mount>("Mount");
  Types::Register<MountTriggers>("MountTriggers");
  Types::Register<MRider>("MRider");
}

}  // namespace stagor
