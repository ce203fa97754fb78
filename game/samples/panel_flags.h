#pragma once
// The control panel of a sample scene: the scene's `ButtonPanelManngers` serves only as the holder of the
// on-screen flags that its controls and stick set. Its own start-up (the city's shops, map points and
// timed ads) has no place here, so this component, placed after it, stops it before it starts.
#include "engine/core/component.h"

namespace stagor {

class PanelFlags : public Behaviour {
 public:
  static void Describe(Type<PanelFlags>& type);
  void OnCreate() override;
};

}  // namespace stagor
