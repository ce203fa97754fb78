/*
 * Keeps the enabled projectors in a shared list and turns each one's settings and pose into a
 * matrix, colour and layer mask for drawing.
 */
#include "engine/render/projector.h"

#include "engine/core/transform.h"
#include "engine/render/enabled_list.h"

namespace stagor {

void Projector::Describe(Type<Projector>& type) {
  type.Field("orthographicSize", &Projector::orthographicSize)
      .Field("nearClipPlane", &Projector::nearClipPlane)
      .Field("farClipPlane", &Projector::farClipPlane)
      .Field("ignoreLayers", &Projector::ignoreLayers)
      .Field("color", &Projector::color);
}

void Projector::OnEnable() { EnabledList<Projector>::Add(this); }
void Projector::OnDisable() { EnabledList<Projector>::Remove(this); }
const std::vector<Projector*>& Projector::All() { return EnabledList<Projector>::Items(); }

ProjectorView Projector::View() const {
  const Transform& transform = GetTransform();
  float s = orthographicSize;
  Mat4 box = glm::orthoLH_NO(-s, s, -s, s, nearClipPlane, farClipPlane);
  // The scale is fixed at 1, so the object's own scale does not resize the box. The inverse brings
  // world points into the projector's space, where `box` maps the volume to -1..1 on each axis.
  Mat4 view = glm::inverse(math::TRS(transform.Position(), transform.Rotation(), Vec3(1)));
  return {box * view, color, uint32_t(ignoreLayers)};
}

}  // namespace stagor
