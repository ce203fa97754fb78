#pragma once
// A tab bar over a window's panels: a click on a tab shows its panel alone and swaps the two colours on
// the tab and its label; left and right presses (stick or arrows) move to the neighbouring tab, wrapping
// at both ends, by clicking it.
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

namespace ui {
class Image;
}

class MenuBar : public UpdateFromEx {
 public:
  static void Describe(Type<MenuBar>& type);

  Color color_Normal{1}, color_Selected{1};
  /// The tab images, their labels (one child image each) and their panels, in the same order.
  std::vector<Ref<ui::Image>> Buttons, ButtonsChildren;
  std::vector<Ref<SceneObject>> Panels;
  int currentIndex = 0;

  /// Makes the tab of this image the shown one; an image that is no tab changes nothing.
  void Selected(ui::Image* image);
  /// Clicks the next (or the previous) tab, wrapping.
  void Change(bool next);

  void OnStart() override;
  void UpdateMe() override;
};

}  // namespace stagor
