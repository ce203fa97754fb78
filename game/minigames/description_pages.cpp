/*
 * Holds the per-frame helpers the mini-game scenes share: a routine that opens a menu group one
 * frame late, the test that swallows the pause menu's closing press, and the confirm and stick
 * checks that turn pages.
 */
#include "game/minigames/description_pages.h"

#include "engine/platform/application.h"
#include "game/controls/input_utility.h"
#include "game/screens/menus.h"

namespace stagor {

namespace {
Routine OpenLater(Ref<SelectableButtonParent> group) {
  co_await NextFrame();
  // The reference is resolved only after the wait, so a group destroyed meanwhile is skipped.
  if (SelectableButtonParent* parent = group.Get()) parent->SetActive(true);
}
}  // namespace

void OpenNextFrame(Behaviour& owner, Ref<SelectableButtonParent> group) {
  owner.StartRoutine(OpenLater(group));
}

bool PauseMenuHolds(uint64_t& lastOpenFrame) {
  uint64_t frame = Time::FrameCount();
  if (MenuManagerWithoutUIManager::IsOpen()) {
    lastOpenFrame = frame;
    return true;
  }
  // Zero means the menu was never seen open. Last open in frame 100, it still holds in 101 and
  // lets go in 102.
  return lastOpenFrame != 0 && frame <= lastOpenFrame + 1;
}

bool ConfirmPressed() { return InputUtility::GetButtonDown_OK(true); }
bool RightPressed() { return StickInputManager::IsPressed_LeftStick_Right(); }
bool LeftPressed() { return StickInputManager::IsPressed_LeftStick_Left(); }

void ShowFreePointer() {
  Application::SetCursorVisible(true);
  Application::SetCursorLock(CursorLockMode::None);
}

}  // namespace stagor
