#pragma once
// The show of a building coming down: a cloud of dust rolls out over its footprint, rubble rains from
// where its roof was and bursts out from its base, the camera shakes and a rumble plays. The building
// itself is only hidden; this is what the player sees in its place.
#include <string>

#include "engine/core/math.h"

namespace stagor {

class SceneObject;

struct CollapseShape {
  Vec3 base{0};      // the middle of the footprint, on the ground
  float scale = 1;   // the effect's size against a house of about 9 m across
  float height = 0;  // from the base to the roof, in the effect's own units
};

/// The collapse's place and size for a building of the given world box.
CollapseShape CollapseShapeFor(const Vec3& boxMin, const Vec3& boxMax);

/// Plays the collapse for a building (its renderers give its box, hidden ones too). Returns the effect's
/// object, or nullptr when the building has nothing drawn.
SceneObject* PlayBuildingCollapse(SceneObject& building);

inline const std::string kCollapseTemplate = "effects/building_collapse";
inline const std::string kCollapseSound = "sounds/building_collapse.wav";

}  // namespace stagor
