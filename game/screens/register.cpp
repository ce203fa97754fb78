// The screens' registration list.
#include "engine/core/registration.h"
#include "game/screens/controller_type.h"
#include "game/screens/menus.h"
#include "game/screens/tutorial.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void RegisterGameScreens() {
  RegisterEnumNames<ZoneType>("ZoneType", {"Other", "Othello", "EnemyEditor", "BossDog", "Bread",
                                           "TimeTravel", "AnimalPuzzle", "BossDeer"});
  RegisterEnumNames<CTRLType>("CTRLType", {"KEYBOARD", "XBOX", "PS4"});
  Types::Register<ZoneImage>("ZoneImage");
  Types::Register<UIAnimation>("UIAnimation");
  Types::Register<SelectableButton>("SelectableButton");
  Types::Register<SelectableButtonManager>("SelectableButtonManager");
  Types::Register<SelectableButtonParent>("SelectableButtonParent");
  Types::Register<MenuManagerWithoutUIManager>("MenuManagerWithoutUIManager");
  Types::Register<UIManager>("UIManager");
  Types::Register<MenuManager>("MenuManager");
  Types::Register<TutorialManager>("TutorialManager");
  Types::Register<ControllerManager>("ControllerManager");
  Types::Register<ControllerTypeUI>("ControllerTypeUI");
  Types::Register<ControllerDropDown>("ControllerDropDown");
}

}  // namespace stagor
