/*
 * Projects a world point through the main camera to UI pixels, with its depth and the pixel size
 * of a metre there.
 */
#include "engine/ui/world_projection.h"

#include <cmath>

#include "engine/render/scene_view.h"

namespace stagor::ui {

std::optional<Projected> ProjectToScreen(const Vec3& world, const Vec2& screenSize) {
  Camera* camera = Camera::Main();
  if (!camera || screenSize.x <= 0 || screenSize.y <= 0) return std::nullopt;
  CameraView view = camera->View();
  Vec3 local = glm::inverse(view.rotation) * (world - view.position);
  // Also keeps points behind the camera out of the perspective divisions by z.
  if (local.z <= view.nearPlane) return std::nullopt;
  float aspect = screenSize.x / screenSize.y;
  Projected out;
  out.depth = local.z;
  if (view.orthographic) {
    float halfHeight = std::max(1e-4f, view.orthographicSize);
    out.pixelsPerMetre = screenSize.y * 0.5f / halfHeight;
    out.screen = screenSize * 0.5f + Vec2(local.x, -local.y) * out.pixelsPerMetre;
    return out;
  }
  float focal = 1.0f / std::tan(view.fieldOfView * 0.5f * math::kDeg2Rad);
  Vec2 ndc(local.x * focal / aspect / local.z, local.y * focal / local.z);
  out.screen = Vec2((ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y);
  // With a 90 degree field of view focal is 1, so on a 720 pixel high screen a metre at depth 10
  // covers 360 / 10 = 36 pixels.
  out.pixelsPerMetre = screenSize.y * 0.5f * focal / local.z;
  return out;
}

}  // namespace stagor::ui
