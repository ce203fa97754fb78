// The walkers' registration list.
#include "engine/core/registration.h"
#include "game/walkers/walker_controls.h"
#include "game/walkers/walker_hooks.h"

namespace stagor {

void RegisterGameWalkers() {
  Types::Register<MoveControl5>("MoveControl5");
  Types::Register<MoveControl1>("MoveControl1");
  Types::Register<MoveControl2>("MoveControl2");
  Types::Register<GantrelWarp>("GantrelWarp");
  Types::Register<FireTest>("FireTest");
}

}  // namespace stagor
