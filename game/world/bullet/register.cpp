// The bullet's registration list.
#include "engine/core/registration.h"
#include "game/world/bullet/bullet.h"

namespace stagor {

void RegisterGameWorldBullet() {
  Types::RegisterEnum<ShotType>("ShotType", {{"NORMAL", 0}, {"ADDITIVE", 1}});
  Types::Register<Bullet>("Bullet");
}

}  // namespace stagor
