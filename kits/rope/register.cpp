// The rope kit's registration list.
#include "engine/core/registration.h"
#include "kits/rope/rope.h"

namespace stagor {

void RegisterKitsRope() {
  Types::Register<RopeCursor>("RopeCursor");
  Types::Register<Rope>("Rope");
}

}  // namespace stagor
