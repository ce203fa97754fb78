#pragma once
// On the help window: the back key (Escape) closes it, as its close button does, and so does the pause
// menu opening ("Menu", Tab), so that the menu never opens on top of it. Game time is left alone: the
// help window does not pause the game.
#include "engine/core/component.h"

namespace stagor {

class HelpWindowKeys : public Behaviour {
 public:
  static void Describe(Type<HelpWindowKeys>& type);
  void OnFrame() override;
};

}  // namespace stagor
