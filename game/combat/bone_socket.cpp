/*
 * Reparents its object once, at start; if the parent or bone is missing, it logs a warning and
 * leaves the object in place.
 */
#include "game/combat/bone_socket.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace stagor {

void BoneSocket::OnStart() {
  Transform& self = GetTransform();
  Transform* parent = self.Parent();
  Transform* found = parent ? parent->FindDeep(bone) : nullptr;
  if (!found) {
    Log::Warn("{}: no bone {}", Owner().Path(), bone);
    return;
  }
  self.SetParent(found, false);
}

}  // namespace stagor
