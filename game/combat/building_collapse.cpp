/*
 * Sizes a collapse effect from a building's combined renderer bounds and plays it with a sound and
 * a camera shake. PlayBuildingCollapse gathers the boxes, and CollapseShapeFor turns them into a
 * base point, a scale and a rain height. The building is only measured, not changed.
 */
#include "game/combat/building_collapse.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/bounds.h"
#include "engine/render/renderers.h"
#include "game/framework/sound_manager.h"
#include "game/player/camera_helpers.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr float kHouseWidth = 9;  // the footprint the effect is made for
constexpr float kMinScale = 0.7f, kMaxScale = 2.2f;
constexpr float kShakeSeconds = 0.9f;    // longer than a hit's shake: the ground trembles
constexpr float kRainBelowRoof = 0.15f;  // rubble starts a little under the roof line
}  // namespace

CollapseShape CollapseShapeFor(const Vec3& boxMin, const Vec3& boxMax) {
  CollapseShape shape;
  Vec3 size = boxMax - boxMin;
  shape.base = Vec3((boxMin.x + boxMax.x) * 0.5f, boxMin.y, (boxMin.z + boxMax.z) * 0.5f);
  shape.scale = std::clamp(std::max(size.x, size.z) / kHouseWidth, kMinScale, kMaxScale);
  // The rain's local height is multiplied by the effect's scale, so it is divided out here. A box
  // 18 wide and 12 high gives scale 2 and height 12 × 0.85 / 2 = 5.1.
  shape.height = std::max(size.y, 0.0f) * (1 - kRainBelowRoof) / shape.scale;
  return shape;
}

SceneObject* PlayBuildingCollapse(SceneObject& building) {
  bool any = false;
  Bounds box;
  for (MeshRenderer* renderer : building.GetComponentsInChildren<MeshRenderer>(true)) {
    Bounds part = renderer->WorldBounds();
    // The first part seeds the box, so the default Bounds does not count towards the union.
    if (!any) box = part;
    box.Encapsulate(part.min);
    box.Encapsulate(part.max);
    any = true;
  }
  if (!any || !TemplateLibrary::Exists(kCollapseTemplate)) return nullptr;
  CollapseShape shape = CollapseShapeFor(box.min, box.max);
  SceneObject& effect =
      World::Instantiate(TemplateLibrary::Get(kCollapseTemplate), shape.base, Quat{1, 0, 0, 0}, nullptr);
  effect.GetTransform().SetLocalScale(Vec3(shape.scale));
  if (Transform* rain = effect.GetTransform().Find("Rain")) rain->SetLocalPosition(Vec3(0, shape.height, 0));
  SoundManager::PlaySound(kCollapseSound, 1, shape.base);
  if (StagorManager* hub = StagorManager::Instance(); hub && Alive(hub->CameraShakeScript)) {
    CameraShake& shake = *hub->CameraShakeScript;
    // Taking the larger value keeps a longer shake already running from being cut short.
    shake.remainShakeTime = std::max(shake.remainShakeTime, kShakeSeconds);
  }
  return &effect;
}

}  // namespace stagor
