#pragma once
// The reversi scene: description pages, the mode choice, the game with its board cursor, and the result.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"
#include "game/minigames/description_pages.h"

namespace stagor {

class Othello;
class SelectableButtonParent;
namespace ui {
class Text;
}

/// The board cursor: one cell per stick or arrow press, wrapping at the edges; its x is the board's y.
class OthelloSelect : public UpdateFromEx {
 public:
  static void Describe(Type<OthelloSelect>& type);

  bool canInput = true;
  glm::ivec2 currentPosition{0, 0};
  int maxCell = 6;
  Vec3 startPos{0};

  /// One frame of cursor input (the manager calls it during the game only).
  void Update_Select();
  void Move(int x, int y);
  void MoveFromCurrentPosition(int x, int y);
  void Click();

  void OnStart() override;

 private:
  bool started_ = false;
};

class OthelloManager : public DescriptionPages<OthelloManager> {
 public:
  enum class Phase { Discription = 0, ChooseMode = 1, Battle = 2, Result = 3 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<Phase> kPhaseNames[] = {{Phase::Discription, "Discription"},
                                                   {Phase::ChooseMode, "ChooseMode"},
                                                   {Phase::Battle, "Battle"},
                                                   {Phase::Result, "Result"}};
  static_assert(EnumRowsDense(kPhaseNames));
  static void Describe(Type<OthelloManager>& type);

  std::string BGM;
  Ref<SelectableButtonParent> BattleChoiceObject;
  Ref<SelectableButtonParent> ResultObject;
  Ref<Othello> othello;
  Ref<SceneObject> TextObj_YouWin, TextObj_CowWin, TextObj_Player1Win, TextObj_Player2Win, TextObj_Draw;
  Ref<SceneObject> TextObj_YouTurn, TextObj_CowTurn, TextObj_Player1Turn, TextObj_Player2Turn;
  Ref<SceneObject> TextObj_CantPutBlack, TextObj_CantPutWhite;
  Ref<ui::Text> CowCountText_Black, CowCountText_White;
  Phase currentPhase = Phase::Discription;
  int choosedIndex = -1;

  void ChooseMode(bool single);
  void TurnTextUpdate(SceneObject* turnTextObj);
  void TurnTextClear();
  void CantPutTextClear();
  void CountStonesTextUpdate(int count_b, int count_w);
  void GoResult(SceneObject* resultTextObj);
  void CloseDiscription() override;
  void AllPanelOff() override;
  void Update_ChooseMode();
  void Update_Battle();

  void OnStart() override;
  void OnFrame() override;

 private:
  uint64_t menuOpenFrame_ = 0;  // the last frame in which the pause menu held the game
};

}  // namespace stagor
