#pragma once
// Draws the platform's screen cover (App::Cover) on the overlay: a full panel that hides the picture, or a
// strip along the bottom, with its lines in a built-in block font and its one control. The control's
// rectangle is where a click counts.
#include "engine/core/app_services.h"
#include "engine/render/overlay.h"

namespace stagor {

class CoverPainter {
 public:
  /// The control's rectangle for a window of this size (window pixels).
  static PixelRect ControlRect(const ScreenCover& cover, int width, int height);
  /// Also notes where the control went, so that the platform can tell a click on it.
  static void Paint(ScreenCover& cover, Overlay& overlay, int width, int height);
};

}  // namespace stagor
