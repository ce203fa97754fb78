#pragma once
// What the UI tells a component about one finger. Positions are screen pixels of the UI's screen (the
// render size): origin at the top left, y down.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace stagor {

class SceneObject;

enum class PointerPhase { Down, Move, Up, Cancel };

/// OnDrag is called with Begin when a finger goes down over the drag handler, Move for each movement
/// while it is held, and End when it is lifted or cancelled.
enum class DragPhase { Begin, Move, End };

struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};  // since the previous event of this finger
  Vec2 pressPosition{0};
  DragPhase dragPhase = DragPhase::Move;
  /// The finger is held down (a touch, or the mouse with its button held); a free mouse is not.
  bool down = false;
  /// The finger has moved further than the drag threshold since it went down.
  bool dragging = false;
  /// The object that took the press (nearest with pointer hooks), the one under the finger now that
  /// takes pointer hooks, and the graphic hit.
  Ref<SceneObject> pressed, hovered, hit;
  /// Real seconds at the press.
  float pressTime = 0;
};

}  // namespace stagor
