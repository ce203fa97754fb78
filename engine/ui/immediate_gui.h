#pragma once
// An immediate-mode GUI: a GuiBehaviour's OnGUI runs once a frame, after the late hooks (also at time
// scale 0 and in runs that draw nothing), and the Gui calls it makes show their controls for that frame
// alone and read the pointer at once. Rectangles are screen pixels: x and y of the top left corner
// (y down), width and height. The controls are drawn on a canvas of their own above every other.
//
//   void OnGUI() override {
//     Gui::Label({15, 30, 120, 35}, "Time");
//     speed = Gui::HorizontalSlider({50, 37, 120, 15}, speed, 0.02f, 1);
//   }
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace stagor {

class GuiBehaviour : public Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  /// The GUI pass: call the Gui functions here.
  virtual void OnGUI() = 0;
};

namespace Gui {

/// A line of text in the rectangle.
void Label(const ui::Rect& rect, const std::string& text);
/// A track with a thumb; pressing or dragging on it moves the thumb. Returns the value, which is kept
/// between `leftValue` and `rightValue` (either may be the larger).
float HorizontalSlider(const ui::Rect& rect, float value, float leftValue, float rightValue);
/// The controls shown in the last pass (labels, sliders), for tests.
int LastPassControls();

}  // namespace Gui

}  // namespace stagor
