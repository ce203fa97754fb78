#include "game/samples/panel_flags.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/controls/button_panel.h"

namespace stagor {

void PanelFlags::Describe(Type<PanelFlags>&) {}

void PanelFlags::OnCreate() {
  auto* panel = GetComponent<ButtonPanelManngers>();
  if (!panel) {
    Log::Warn("PanelFlags: \"{}\" has no control panel", Owner().Path());
    return;
  }
  if (ButtonPanelManngers::Instance() != panel) return;  // a duplicate panel goes with its object
  panel->SetEnabled(false);
}

}  // namespace stagor
