/*
 * Steps the puzzle scene through its phases: description pages, choice of animal, then play.
 * currentPhase decides what a frame does, and ChooseMode and CloseDiscription move it on. Both
 * first hide the panels through AllPanelOff, so one phase's panel does not stay over the next.
 * During play the manager only passes on the menu and shuffle requests.
 */
#include "game/minigames/cube/animal_puzzle_manager.h"

#include "engine/core/scene_object.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/minigames/cube/cube_manager.h"
#include "game/screens/menus.h"

namespace stagor {

void AnimalPuzzleManager::Describe(Type<AnimalPuzzleManager>& type) {
  type.Extends<Behaviour>();
  DescribePages(type);
  type.Field("ModeChoiceObject", &AnimalPuzzleManager::ModeChoiceObject)
      .Field("cubeManager", &AnimalPuzzleManager::cubeManager)
      .Field("currentPhase", &AnimalPuzzleManager::currentPhase)
      .Method("ChooseMode", &AnimalPuzzleManager::ChooseMode)
      .Method("PressedChooseModeButton", &AnimalPuzzleManager::PressedChooseModeButton);
}

void AnimalPuzzleManager::OnStart() { ShowFirstPage(); }

void AnimalPuzzleManager::OnFrame() {
  // ChooseMode has no work per frame: that phase waits until ChooseMode() is called.
  if (currentPhase == Phase::Discription)
    Update_Discription();
  else if (currentPhase == Phase::Puzzle)
    Update_Puzzle();
}

void AnimalPuzzleManager::ChooseMode(int index) {
  AllPanelOff();
  if (CubeManager* cube = cubeManager.Get()) {
    // The mode must be set before SetupMode, which reads it to pick the skin and the antlers.
    cube->cubeMode = index != 0 ? CubeManager::CubeMode::Dog : CubeManager::CubeMode::Deer;
    cube->SetupMode();
  }
  currentPhase = Phase::Puzzle;
  menuOpenFrame_ = Time::FrameCount();  // the choosing press asks for no shuffle
}

void AnimalPuzzleManager::PressedChooseModeButton() {
  CloseDiscription();
  if (MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(false);
}

// The phase changes at once, while the choice itself is handed to OpenNextFrame after AllPanelOff
// has hidden it.
void AnimalPuzzleManager::CloseDiscription() {
  AllPanelOff();
  currentPhase = Phase::ChooseMode;
  OpenNextFrame(*this, ModeChoiceObject);
}

void AnimalPuzzleManager::AllPanelOff() {
  if (SceneObject* panel = DiscrptionObject.Get()) panel->SetActive(false);
  if (SelectableButtonParent* choice = ModeChoiceObject.Get()) choice->SetActive(false);
  if (MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(false);
}

void AnimalPuzzleManager::Update_Puzzle() {
  if (PauseMenuHolds(menuOpenFrame_)) return;
  if (InputUtility::GetButtonDown("Menu"))
    if (MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(true);
  using Panel = ButtonPanelManngers;
  if (InputUtility::GetButtonDown("Mount") || Panel::Flag(&Panel::IsF))
    if (CubeManager* cube = cubeManager.Get()) cube->Shuffle();
}

}  // namespace stagor
