#pragma once
// The cube puzzle's scene: description pages, the choice of animal, and during the puzzle the pause menu
// and the shuffle. The cube runs its own turns, timer and records.
#include "engine/core/enum_table.h"
#include "game/minigames/description_pages.h"

namespace stagor {

class CubeManager;
class SelectableButtonParent;

class AnimalPuzzleManager : public DescriptionPages<AnimalPuzzleManager> {
 public:
  enum class Phase { Discription = 0, ChooseMode = 1, Puzzle = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<Phase> kPhaseNames[] = {
      {Phase::Discription, "Discription"}, {Phase::ChooseMode, "ChooseMode"}, {Phase::Puzzle, "Puzzle"}};
  static_assert(EnumRowsDense(kPhaseNames));
  static void Describe(Type<AnimalPuzzleManager>& type);

  Ref<SelectableButtonParent> ModeChoiceObject;
  Ref<CubeManager> cubeManager;
  Phase currentPhase = Phase::Discription;

  /// 0 Deer (half-turns), anything else Dog (quarter-turns).
  void ChooseMode(int index);
  /// Back to the choice of animal; the cube keeps its state and its timer.
  void PressedChooseModeButton();
  void CloseDiscription() override;
  void AllPanelOff() override;
  void Update_Puzzle();

  void OnStart() override;
  void OnFrame() override;

 private:
  uint64_t menuOpenFrame_ = 0;
};

}  // namespace stagor
