#pragma once
// The reversi board: a 6 x 6 grid of cells built from a template, moves with flips in eight directions,
// passes, the end of the game and, against the cow, White's random legal moves after a pause of game time.
#include <random>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/routine.h"
#include "game/framework/update_manager.h"

namespace stagor {

class OthelloSelect;

/// What a cell holds, and also the side to move.
enum class Stone { Black = 0, White = 1, Empty = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<Stone> kStoneNames[] = {
    {Stone::Black, "Black"}, {Stone::White, "White"}, {Stone::Empty, "Empty"}};
static_assert(EnumRowsDense(kStoneNames));

class Othello;

/// One cell of the board; it shows its stone as a cow figure and brings the cursor to itself under the
/// pointer.
class OthelloCell : public Behaviour {
 public:
  static void Describe(Type<OthelloCell>& type);

  Ref<Othello> othello;
  int x = 0, y = 0;
  Stone stone = Stone::Empty;
  Ref<SceneObject> npc;  // the figure that shows the stone; none while Empty

  /// Changes the stone; a changed colour gets a new figure.
  void Set(Stone newStone);
  /// Black's highlight (this object's renderer) and White's (the first child's).
  void ShowHighlight(Stone side, bool shown);

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  /// Moves the board's cursor here when the mouse is what moved.
  void PointAtMe(bool movedNow);
  bool pointerIn_ = false;
};

class Othello : public Behaviour {
 public:
  enum class OthelloMode { Cow = 0, Player = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<OthelloMode> kOthelloModeNames[] = {{OthelloMode::Cow, "Cow"},
                                                               {OthelloMode::Player, "Player"}};
  static_assert(EnumRowsDense(kOthelloModeNames));
  static void Describe(Type<Othello>& type);

  Ref<OthelloSelect> OthelloSelectScript;
  OthelloMode othelloMode = OthelloMode::Cow;
  Ref<Transform> CellFolder;
  Ref<SceneObject> cellStencil;
  Ref<SceneObject> blackStencil, whiteStencil;
  std::vector<std::vector<Ref<OthelloCell>>> board;  // [x][y]
  int MATRIX_NUM = 6;
  Stone player = Stone::Black;
  Stone rival = Stone::White;
  int white_count = 0, black_count = 0;
  std::string message;
  std::mt19937 rnd;
  EventList OnPutCow_Black, OnPutCow_White;

  Othello();
  /// Builds the board and starts a game; only the first call does anything, since it uses up the template.
  void Init();
  void Init(bool isCow);
  /// The side to move asks for cell (x, y); illegal requests are ignored.
  void ClickCell(int x, int y);

  bool Check(int x, int y, Stone _player) const;
  int CountStone(int x, int y, int dx, int dy) const;
  int CountStone(int x, int y) const;
  bool CanPut() const;
  int PutStone(int x, int y, int dx, int dy);
  int PutStone(int x, int y);
  /// After a move: 1 the other side moves, 2 the same side again, 3 the game is over.
  int Change();
  void NextTurn();
  void FlashCellsCanPut();
  void ClearFlash();
  void TurnTextUpdate();
  void CantPutTextShow();
  void CountStones();
  void effect_put(int x, int y);

  /// The cow's pick: random cells until one is legal, which it plays. Needs a legal move for `player`.
  void PutRandomLegal();
  bool Built() const { return !board.empty(); }
  OthelloCell* Cell(int x, int y) const;

 private:
  Routine RandomThink();
  void Set(int x, int y, Stone stone);
};

}  // namespace stagor
