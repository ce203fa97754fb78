#pragma once
// Draws the platform's screen cover (App::Cover) on the overlay: a full panel that hides the picture, or a
// one-line strip on the bottom edge, with its lines in a built-in block font and its one control. The
// control's rectangle is where a click counts. The strip keeps to the bottom edge's middle, below the
// lowest row of a window and between the game's corner controls, so that it hides none of them.
#include "engine/core/app_services.h"
#include "engine/render/overlay.h"

namespace stagor {

class CoverPainter {
 public:
  /// The control's rectangle for a window of this size (window pixels).
  static PixelRect ControlRect(const ScreenCover& cover, int width, int height);
  /// The strip's rectangle for a window of this size; empty for a full cover.
  static PixelRect StripRect(const ScreenCover& cover, int width, int height);
  /// Also notes where the control went, so that the platform can tell a click on it.
  static void Paint(ScreenCover& cover, Overlay& overlay, int width, int height);
};

}  // namespace stagor
