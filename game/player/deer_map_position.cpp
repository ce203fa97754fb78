/*
 * Converts the player's world position into a marker position on the map by linear scaling between
 * two pairs of corners. The corners are read once at start, so moving them later has no effect,
 * while the marker is placed anew on every update.
 */
#include "game/player/deer_map_position.h"

#include "engine/core/transform.h"
#include "engine/render/scene_view.h"
#include "engine/ui/rect_transform.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void DeerMapPosition::Describe(Type<DeerMapPosition>& type) {
  type.Field("world00", &DeerMapPosition::world00)
      .Field("world11", &DeerMapPosition::world11)
      .Field("canvas00", &DeerMapPosition::canvas00)
      .Field("canvas11", &DeerMapPosition::canvas11);
}

void DeerMapPosition::OnStart() {
  rectTransform = GetComponent<ui::RectTransform>();
  if (Alive(world00)) w00 = {world00->Position().x, world00->Position().z};
  if (Alive(world11)) w11 = {world11->Position().x, world11->Position().z};
  if (Alive(canvas00)) c00 = canvas00->anchoredPosition;
  if (Alive(canvas11)) c11 = canvas11->anchoredPosition;
  wLength = w11 - w00;
  cLength = c11 - c00;
}

// World z becomes map y. With world x corners 0 and 200 and map corners 0 and 100, x = 50 is a
// share of 0.25 and lands at 25. Shares are not clamped, so a point outside the corners lands
// outside them on the map too.
Vec2 DeerMapPosition::MapPoint(const Vec3& world) const {
  Vec2 p{world.x, world.z};
  // Corners that do not differ on an axis leave the marker at the first corner on it.
  Vec2 share{wLength.x != 0 ? (p.x - w00.x) / wLength.x : 0, wLength.y != 0 ? (p.y - w00.y) / wLength.y : 0};
  return share * cLength + c00;
}

void DeerMapPosition::UpdateMe() {
  if (!Alive(rectTransform)) return;
  rectTransform->anchoredPosition = MapPoint(StagorManager::DPosition());
  if (Camera* camera = Camera::Main())
    rectTransform->GetTransform().SetLocalEulerAngles({0, 0, -camera->GetTransform().EulerAngles().y});
}

}  // namespace stagor
