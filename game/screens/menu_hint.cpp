/*
 * Polls each frame and closes the hint once: done_ is set before the close and stays set, so
 * enabling the object again restarts the clock in shownAt_ but not the closing.
 */
#include "game/screens/menu_hint.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void MenuHint::Describe(Type<MenuHint>& type) {
  type.Extends<Behaviour>().Field("seconds", &MenuHint::seconds);
}

void MenuHint::OnEnable() { shownAt_ = Time::RealNow(); }

void MenuHint::OnFrame() {
  if (done_) return;
  if (!MenuManager::IsOpen() && Time::RealNow() - shownAt_ < seconds) return;
  done_ = true;
  if (UIAnimation* panel = GetComponent<UIAnimation>())
    panel->SetActive(false);
  else
    Owner().SetActive(false);
}

}  // namespace stagor
