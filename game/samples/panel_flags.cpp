#include "game/samples/panel_flags.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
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
  // Dash toggles as in the city: its press shows the change control, whose press turns dashing off.
  if (Transform* dash = GetTransform().Find("Keyboard/DASH/Dash"))
    panel->Dash = dash->Owner().GetComponent<ui::Button>();
  if (Transform* change = GetTransform().Find("Keyboard/DASH/DashChange"))
    panel->changeImage = change->Owner().GetComponent<ui::Image>();
}

}  // namespace stagor
