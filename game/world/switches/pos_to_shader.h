#pragma once
// Points a shader at a place in the world: the place to follow (and the one once damaged), the renderers
// that would take it, the parts inside, and how near the place must be. The plant's hidden figure carries
// it; it feeds nothing yet, so each frame passes without an effect.
#include <vector>

#include "game/framework/update_manager.h"

namespace stagor {

class PosToShader : public UpdateFromEx {
 public:
  static void Describe(Type<PosToShader>& type);

  Ref<Transform> positionTargetTransform, positionTargetTransform_Damaged;
  std::vector<Ref<SceneObject>> RendererList, InternalOrgans;
  float targetDistance = 1;
};

}  // namespace stagor
