#pragma once
// Where a world point appears on the UI's screen through the main camera, for world canvases and for
// widgets that follow a world object.
#include <optional>

#include "engine/core/math.h"

namespace stagor::ui {

struct Projected {
  Vec2 screen{0};            // UI screen pixels, top left origin
  float depth = 0;           // metres in front of the camera
  float pixelsPerMetre = 0;  // at that depth
};

/// Nothing when there is no camera or the point is not in front of it.
std::optional<Projected> ProjectToScreen(const Vec3& world, const Vec2& screenSize);

}  // namespace stagor::ui
