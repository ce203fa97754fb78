// The controls' registration list.
#include "engine/core/registration.h"
#include "game/controls/button_panel.h"
#include "game/controls/easy_joystick.h"
#include "game/controls/help_window_keys.h"
#include "game/controls/input_utility.h"

namespace stagor {

// ButtonPanelManger and ButtonPanelManngers are two separate types, not a repeated entry. The
// strings are written by hand: renaming a class leaves its registered name as it was until the
// string is changed too.
void RegisterGameControls() {
  Types::Register<ButtonPanelListener>("ButtonPanelListener");
  Types::Register<ButtonPanelManger>("ButtonPanelManger");
  Types::Register<ButtonPanelManngers>("ButtonPanelManngers");
  Types::Register<StickInputManager>("StickInputManager");
  Types::Register<EasyJoytisyMove>("EasyJoytisyMove");
  Types::Register<HelpWindowKeys>("HelpWindowKeys");
  Types::Register<ChuanSong>("ChuanSong");
  Types::Register<MoveJoystick>("MoveJoystick");
}

}  // namespace stagor
