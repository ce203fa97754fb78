/*
 * Gives the hurt box's position, or the origin without one.
 */
#include "game/framework/player_link.h"

#include "engine/core/transform.h"

namespace stagor {

Vec3 PlayerLink::Position() {
  Transform* box = HurtBox();
  return box ? box->Position() : Vec3(0);
}

}  // namespace stagor
