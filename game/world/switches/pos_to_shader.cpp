/*
 * Describes the targets, object lists and distance of PosToShader on top of the UpdateFromEx
 * description; nothing here reads their values.
 */
#include "game/world/switches/pos_to_shader.h"

namespace stagor {

void PosToShader::Describe(Type<PosToShader>& type) {
  type.Extends<UpdateFromEx>();
  type.Field("positionTargetTransform", &PosToShader::positionTargetTransform)
      .Field("positionTargetTransform_Damaged", &PosToShader::positionTargetTransform_Damaged)
      .Field("RendererList", &PosToShader::RendererList)
      .Field("InternalOrgans", &PosToShader::InternalOrgans)
      .Field("targetDistance", &PosToShader::targetDistance);
}

}  // namespace stagor
