/*
 * Deactivates its own object on the frame Escape goes down, or whenever a frame finds the menu
 * open.
 */
#include "game/controls/help_window_keys.h"

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void HelpWindowKeys::Describe(Type<HelpWindowKeys>& type) { type.Extends<Behaviour>(); }

void HelpWindowKeys::OnFrame() {
  if (Input::GetKeyDown("Escape") || MenuManager::IsOpen()) Owner().SetActive(false);
}

}  // namespace stagor
