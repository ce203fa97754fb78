/*
 * Plays reversi on a grid of cells, from building the board to choosing the result text. A request
 * enters at ClickCell, PutStone flips the runs that CountStone finds, Change hands over the turn,
 * and NextTurn starts the cow's routine in Cow mode. The rule checks read the shared pair player
 * and rival, so swapping the two is what changes sides, and a move's effects must run before the
 * swap. Init has to come first, since lookups find no cell until the board is built. A non-empty
 * message marks a finished game and blocks further clicks.
 */
#include "game/minigames/reversi/othello.h"

#include "engine/core/app_services.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/renderers.h"
#include "engine/ui/pointer_event.h"
#include "game/framework/effect_manager.h"
#include "game/minigames/reversi/othello_manager.h"
#include "game/screens/controller_type.h"

namespace stagor {

namespace {
// The eight directions in the order the flips are made.
constexpr int kDirections[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr float kCellSpacing = 3;              // metres between cells at a board scale of 1
constexpr float kThinkMin = 1, kThinkMax = 3;  // seconds of game time the cow takes

void ShowRenderer(SceneObject* object, bool shown) {
  if (!object) return;
  if (MeshRenderer* renderer = object->GetComponent<MeshRenderer>()) renderer->SetEnabled(shown);
}
}  // namespace

// ---- OthelloCell -------------------------------------------------------------------------------------

void OthelloCell::Describe(Type<OthelloCell>& type) {
  type.Extends<Behaviour>()
      .Field("othello", &OthelloCell::othello)
      .Field("x", &OthelloCell::x)
      .Field("y", &OthelloCell::y)
      .Field("stone", &OthelloCell::stone)
      .Field("npc", &OthelloCell::npc);
}

void OthelloCell::OnCreate() {
  ShowHighlight(Stone::Black, false);
  ShowHighlight(Stone::White, false);
}

// Only a renderer is switched, never the object, so hiding Black's highlight leaves the cell and
// its child active. A cell without a child shows nothing for White.
void OthelloCell::ShowHighlight(Stone side, bool shown) {
  if (side == Stone::Black) {
    ShowRenderer(&Owner(), shown);
    return;
  }
  Transform& transform = GetTransform();
  if (transform.ChildCount() > 0) ShowRenderer(&transform.Child(0)->Owner(), shown);
}

void OthelloCell::Set(Stone newStone) {
  // The old figure goes first, whatever the new stone is, so a cell never shows two; setting Empty
  // ends here with no figure.
  if (SceneObject* figure = npc.Get()) World::Destroy(figure);
  npc = nullptr;
  // Recorded before the stencil is looked up, so the rules see the stone even if no figure can be
  // made.
  stone = newStone;
  Othello* board = othello.Get();
  if (!board || newStone == Stone::Empty) return;
  SceneObject* stencil = newStone == Stone::Black ? board->blackStencil.Get() : board->whiteStencil.Get();
  if (!stencil) return;
  SceneObject& figure = World::Instantiate(*stencil, GetTransform().Position(), Quat(1, 0, 0, 0));
  figure.SetActive(true);
  npc = &figure;
}

void OthelloCell::OnPointerEnter(const PointerEvent& event) {
  pointerIn_ = true;
  // A cell that comes under a resting pointer has a zero delta and does not pull the cursor away
  // from where the stick left it.
  PointAtMe(event.delta != Vec2(0));
}

void OthelloCell::OnPointerExit(const PointerEvent&) { pointerIn_ = false; }

void OthelloCell::OnFrame() {
  // While the pointer stays inside, mouse movement brings the cursor back here after the stick has
  // moved it off.
  if (pointerIn_) PointAtMe(false);
}

void OthelloCell::PointAtMe(bool movedNow) {
  // The template is a cell of no board until the board is built from it.
  Othello* board = othello.Get();
  if (!board || !board->Built()) return;
  ControllerManager* controller = ControllerManager::Instance();
  bool moved = movedNow || (controller && controller->IsMovedMouse());
  if (!moved) return;
  OthelloSelect* cursor = board->OthelloSelectScript.Get();
  // The cursor stores row first, so cell (2, 4) is cursor position (4, 2). Polled calls skip a
  // cursor that is already here, while an entering pointer moves it regardless.
  if (cursor && (cursor->currentPosition != glm::ivec2(y, x) || movedNow)) cursor->Move(y, x);
}

// ---- Othello -----------------------------------------------------------------------------------------

void Othello::Describe(Type<Othello>& type) {
  type.Extends<Behaviour>()
      .Field("OthelloSelectScript", &Othello::OthelloSelectScript)
      .Field("othelloMode", &Othello::othelloMode)
      .Field("CellFolder", &Othello::CellFolder)
      .Field("cellStencil", &Othello::cellStencil)
      .Field("blackStencil", &Othello::blackStencil)
      .Field("whiteStencil", &Othello::whiteStencil)
      .Field("MATRIX_NUM", &Othello::MATRIX_NUM)
      .Field("player", &Othello::player)
      .Field("rival", &Othello::rival)
      .Field("white_count", &Othello::white_count)
      .Field("black_count", &Othello::black_count)
      .Field("message", &Othello::message)
      .Field("OnPutCow_Black", &Othello::OnPutCow_Black)
      .Field("OnPutCow_White", &Othello::OnPutCow_White)
      .Method("Init", static_cast<void (Othello::*)(bool)>(&Othello::Init));
}

Othello::Othello() {
  // The run's seed: the one given (a run given the same seed meets the same cow, also with seed 0), or
  // the fresh one that a start without a seed draws.
  uint64_t seed = App::Settings().seed;
  // Folds the 64-bit seed into the 32 bits the generator takes, so both halves count: a seed with
  // a high half of 1 and a low half of 5 gives 4.
  rnd.seed(uint32_t(seed ^ (seed >> 32)));
}

// Returns null off the board and also before Init, when the board has no columns. The ray walks
// rely on this to stop at the edge.
OthelloCell* Othello::Cell(int x, int y) const {
  if (x < 0 || y < 0 || x >= int(board.size()) || y >= int(board[size_t(x)].size())) return nullptr;
  return board[size_t(x)][size_t(y)].Get();
}

void Othello::Init(bool isCow) {
  // Set before Init, because the first turn text and highlights already depend on the mode.
  othelloMode = isCow ? OthelloMode::Cow : OthelloMode::Player;
  Init();
}

void Othello::Init() {
  SceneObject* stencil = cellStencil.Get();
  // The template is used up by the first game of the scene; a second call has nothing to build from.
  if (Built() || !stencil) return;
  int m = MATRIX_NUM;
  Vec3 scale = GetTransform().LocalScale();
  Vec3 origin = stencil->GetTransform().Position();
  Quat rotation = stencil->GetTransform().Rotation();
  board.assign(size_t(m), std::vector<Ref<OthelloCell>>(size_t(m)));
  for (int y = 0; y < m; ++y) {
    for (int x = 0; x < m; ++x) {
      // The board's y scale spaces the rows along z.
      Vec3 at = origin + Vec3(-kCellSpacing * float(x) * scale.x, 0, -kCellSpacing * float(y) * scale.y);
      SceneObject& made = World::Instantiate(*stencil, CellFolder.Get());
      made.GetTransform().SetPosition(at);
      made.GetTransform().SetRotation(rotation);
      OthelloCell* cell = made.GetComponent<OthelloCell>();
      if (!cell) continue;
      cell->x = x;
      cell->y = y;
      // From here on the cell answers the pointer and can find its stencils.
      cell->othello = this;
      cell->stone = Stone::Empty;
      board[size_t(x)][size_t(y)] = cell;
    }
  }
  World::Destroy(stencil);
  cellStencil = nullptr;
  // With 6 cells a side h is 3: White gets (2, 2) and (3, 3), Black gets (2, 3) and (3, 2).
  int h = m / 2;
  Set(h - 1, h - 1, Stone::White);
  Set(h - 1, h, Stone::Black);
  Set(h, h - 1, Stone::Black);
  Set(h, h, Stone::White);
  player = Stone::Black;
  rival = Stone::White;
  message.clear();
  CountStones();
  FlashCellsCanPut();
}

void Othello::Set(int x, int y, Stone stone) {
  if (OthelloCell* cell = Cell(x, y)) cell->Set(stone);
}

bool Othello::Check(int x, int y, Stone _player) const {
  OthelloCell* cell = Cell(x, y);
  return cell && cell->stone == _player;
}

// Counts the rival stones in one direction that a stone of player at (x, y) would enclose. The run
// must end on player's own stone; an empty cell or the edge makes it 0. At the start, Black at (2,
// 1) looking along (0, 1) passes White at (2, 2), meets Black at (2, 3) and gets 1.
int Othello::CountStone(int x, int y, int dx, int dy) const {
  int count = 0;
  int cx = x + dx, cy = y + dy;
  while (Check(cx, cy, rival)) {
    ++count;
    cx += dx;
    cy += dy;
  }
  return Check(cx, cy, player) ? count : 0;
}

// A result above 0 is the test for a legal move; an occupied or outside cell gives 0.
int Othello::CountStone(int x, int y) const {
  if (!Check(x, y, Stone::Empty)) return 0;
  int total = 0;
  for (const auto& d : kDirections) total += CountStone(x, y, d[0], d[1]);
  return total;
}

bool Othello::CanPut() const {
  for (int y = 0; y < MATRIX_NUM; ++y)
    for (int x = 0; x < MATRIX_NUM; ++x)
      if (CountStone(x, y) > 0) return true;
  return false;
}

int Othello::PutStone(int x, int y, int dx, int dy) {
  // Counted before the first flip, since the flips turn the very rival stones the count looks for.
  int n = CountStone(x, y, dx, dy);
  for (int k = 1; k <= n; ++k) {
    Set(x + k * dx, y + k * dy, player);
    effect_put(x + k * dx, y + k * dy);
  }
  return n;
}

int Othello::PutStone(int x, int y) {
  if (!Check(x, y, Stone::Empty)) return 0;
  int total = 0;
  for (const auto& d : kDirections) total += PutStone(x, y, d[0], d[1]);
  // Nothing has been flipped at this point, so an illegal try leaves the board untouched and can
  // be repeated with another cell.
  if (total == 0) return 0;
  Set(x, y, player);
  CountStones();
  effect_put(x, y);
  // The placed stone counts too: Black's opening move at (2, 1) flips one and returns 2, leaving 4
  // black stones and 1 white.
  return total + 1;
}

int Othello::Change() {
  OthelloManager* manager = OthelloManager::Instance();
  if (manager) manager->CantPutTextClear();
  // From here CanPut and the texts speak for the other side.
  std::swap(player, rival);
  if (CanPut()) {
    FlashCellsCanPut();
    Log::Info("Change 1");
    return 1;
  }
  // Shown before swapping back, because the text is picked by player, who is now the side that
  // must pass. It stays up beside the next turn text until the following Change clears it.
  CantPutTextShow();
  std::swap(player, rival);
  if (CanPut()) {
    FlashCellsCanPut();
    Log::Info("Change 2");
    return 2;
  }
  // Neither side can move, so the game ends, even if cells are still empty.
  CantPutTextShow();
  Log::Info("Change 3");
  bool cow = othelloMode == OthelloMode::Cow;
  SceneObject* result = nullptr;
  if (black_count > white_count) {
    message = "Black Wins!";
    if (manager) result = (cow ? manager->TextObj_YouWin : manager->TextObj_Player1Win).Get();
  } else if (white_count > black_count) {
    message = "White Wins!";
    if (manager) result = (cow ? manager->TextObj_CowWin : manager->TextObj_Player2Win).Get();
  } else {
    message = "Draw!";
    if (manager) result = manager->TextObj_Draw.Get();
  }
  if (manager) manager->GoResult(result);
  return 3;
}

void Othello::ClickCell(int x, int y) {
  if (!Built() || !message.empty()) return;
  if (othelloMode == OthelloMode::Cow && player == Stone::White) return;
  // After a result of 2 the cow has passed and the same player simply clicks again; after 3 the
  // game is over. Only 1 hands the turn on.
  if (PutStone(x, y) > 0 && Change() == 1) NextTurn();
}

void Othello::NextTurn() {
  if (othelloMode == OthelloMode::Cow) StartRoutine(RandomThink());
}

// Loops until a try succeeds, so it would never return without a legal move. RandomThink gets here
// only after Change has found one for the cow.
void Othello::PutRandomLegal() {
  std::uniform_int_distribution<int> pick(0, MATRIX_NUM - 1);
  for (;;) {
    int x = pick(rnd);
    int y = pick(rnd);
    if (PutStone(x, y) != 0) return;
  }
}

Routine Othello::RandomThink() {
  for (;;) {
    co_await Seconds(Random::Range(kThinkMin, kThinkMax));
    PutRandomLegal();
    // A result of 2 means Black has to pass, so the cow waits and plays again. Otherwise it is
    // Black's turn or the game is over.
    if (Change() != 2) co_return;
  }
}

void Othello::FlashCellsCanPut() {
  TurnTextUpdate();
  // Cleared before the cow check, so Black's options go dark while the cow thinks.
  ClearFlash();
  // The cow's options stay hidden.
  if (othelloMode == OthelloMode::Cow && player == Stone::White) return;
  for (int y = 0; y < MATRIX_NUM; ++y)
    for (int x = 0; x < MATRIX_NUM; ++x)
      if (CountStone(x, y) > 0)
        if (OthelloCell* cell = Cell(x, y)) cell->ShowHighlight(player, true);
}

void Othello::ClearFlash() {
  for (int y = 0; y < MATRIX_NUM; ++y)
    for (int x = 0; x < MATRIX_NUM; ++x)
      if (OthelloCell* cell = Cell(x, y)) {
        cell->ShowHighlight(Stone::Black, false);
        cell->ShowHighlight(Stone::White, false);
      }
}

void Othello::TurnTextUpdate() {
  OthelloManager* manager = OthelloManager::Instance();
  if (!manager) return;
  bool cow = othelloMode == OthelloMode::Cow;
  if (player == Stone::Black)
    manager->TurnTextUpdate((cow ? manager->TextObj_YouTurn : manager->TextObj_Player1Turn).Get());
  else
    manager->TurnTextUpdate((cow ? manager->TextObj_CowTurn : manager->TextObj_Player2Turn).Get());
}

void Othello::CantPutTextShow() {
  OthelloManager* manager = OthelloManager::Instance();
  if (!manager) return;
  manager->TurnTextUpdate(
      (player == Stone::Black ? manager->TextObj_CantPutBlack : manager->TextObj_CantPutWhite).Get());
}

void Othello::CountStones() {
  black_count = white_count = 0;
  for (int y = 0; y < MATRIX_NUM; ++y)
    for (int x = 0; x < MATRIX_NUM; ++x) {
      black_count += Check(x, y, Stone::Black) ? 1 : 0;
      white_count += Check(x, y, Stone::White) ? 1 : 0;
    }
  if (OthelloManager* manager = OthelloManager::Instance())
    manager->CountStonesTextUpdate(black_count, white_count);
}

// The colour comes from player, so this must be called while the side that made the move is still
// player.
void Othello::effect_put(int x, int y) {
  OthelloCell* cell = Cell(x, y);
  if (!cell) return;
  bool black = player == Stone::Black;
  (black ? OnPutCow_Black : OnPutCow_White).Invoke();
  EffectManager::EffectPlay(black ? EffectType::CowSummon_Blue : EffectType::CowSummon_Red,
                            cell->GetTransform().Position(), true);
}

}  // namespace stagor
