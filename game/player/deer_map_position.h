#pragma once
// The player's marker on the map: placed by the player's position between two world corners and their
// matching corners on the map, and turned against the camera's yaw so that it points the way the view does.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Transform;
namespace ui {
class RectTransform;
}

class DeerMapPosition : public UpdateFromEx {
 public:
  static void Describe(Type<DeerMapPosition>& type);
  void OnStart() override;
  void UpdateMe() override;

  Ref<ui::RectTransform> rectTransform;       // the marker itself, taken from its own object
  Ref<Transform> world00, world11;            // opposite corners of the mapped area in the world
  Ref<ui::RectTransform> canvas00, canvas11;  // the matching corners on the map
  Vec2 w00{0}, w11{0}, c00{0}, c11{0};
  Vec2 wLength{0}, cLength{0};  // w11 - w00 and c11 - c00

  /// Where a world point lands on the map, by the corners read at the start.
  Vec2 MapPoint(const Vec3& world) const;
};

}  // namespace stagor
