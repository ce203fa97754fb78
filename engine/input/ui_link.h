#pragma once
#include "engine/core/math.h"

namespace stagor {

/// Feeds the UI with the input's fingers and gives the input the UI's control look-up and hit test.
/// Call after Input::Install, so that the input's frame work runs before the UI's.
void LinkInputToUi();

/// The object of the first collider under a point of the UI's screen, seen through the main camera; what
/// the UI's pointers reach when no UI is under them.
class SceneObject;
SceneObject* PickWorldObject(const Vec2& uiPoint);

}  // namespace stagor
