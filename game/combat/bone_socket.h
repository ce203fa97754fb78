#pragma once
// Worn gear that rides on a bone of a body model: at start the object moves under the named bone, found
// below its parent (bones are made by the model, so scene data cannot name them), and keeps its own local
// pose there.
#include <string>

#include "engine/core/component.h"

namespace stagor {

class BoneSocket : public Behaviour {
 public:
  static void Describe(Type<BoneSocket>& type) { type.Field("bone", &BoneSocket::bone); }
  void OnStart() override;

  std::string bone;
};

}  // namespace stagor
