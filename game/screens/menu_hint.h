#pragma once
// The hint that tells where the pause menu is: it goes once it has been read, that is when the menu
// first opens, or after `seconds` of real time on screen, whichever comes first. It closes through the
// panel's UIAnimation on the same object when there is one.
#include "engine/core/component.h"

namespace stagor {

class MenuHint : public Behaviour {
 public:
  static void Describe(Type<MenuHint>& type);

  float seconds = 10;  // real seconds

  void OnEnable() override;
  void OnFrame() override;

 private:
  double shownAt_ = 0;
  bool done_ = false;
};

}  // namespace stagor
