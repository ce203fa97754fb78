// The bullet's registration list.
#include "engine/core/registration.h"
#include "game/world/bullet/bullet.h"

namespace stagor {

void RegisterGameWorldBullet() {
  RegisterEnumTable<ShotType>("ShotType", kShotTypeNames);
  Types::Register<Bullet>("Bullet");
}

}  // namespace stagor
