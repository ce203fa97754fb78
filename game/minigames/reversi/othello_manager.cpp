/*
 * Leads the reversi scene through its phases: description pages, choice of opponent, battle and
 * result. OnFrame runs the current phase's update, and in battle that update passes input to
 * OthelloSelect, whose Click asks the board for a move. The board calls back into the manager to
 * show turns, passes and stone counts, and ends the battle through GoResult. Menu groups open a
 * frame late and the battle skips the frame after a menu press, so one press never acts twice.
 */
#include "game/minigames/reversi/othello_manager.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/input/gamepad.h"
#include "engine/ui/text.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/minigames/reversi/othello.h"
#include "game/screens/menus.h"

namespace stagor {

namespace {
constexpr float kCursorSpacing = 3;      // metres between cursor cells, as between the board's cells
constexpr float kStickCentre = 0.3f;     // the stick counts as back at its centre within this, both axes
constexpr int kStartX = 4, kStartY = 2;  // the cursor starts on board cell (2, 4)

void Show(const Ref<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

// Handles a single step over either edge, not a true remainder: with 6 cells, -1 becomes 5 and 6
// becomes 0, but 8 would also become 0.
int Wrap(int value, int count) {
  if (value < 0) return count - 1;
  if (value >= count) return 0;
  return value;
}
}  // namespace

// ---- OthelloSelect -----------------------------------------------------------------------------------

void OthelloSelect::Describe(Type<OthelloSelect>& type) {
  type.Extends<Behaviour>()
      .Field("canInput", &OthelloSelect::canInput)
      .Field("maxCell", &OthelloSelect::maxCell)
      .Field("startPos", &OthelloSelect::startPos)
      .Method("Click", &OthelloSelect::Click);
}

void OthelloSelect::OnStart() {
  // Move measures from this position, so it is taken before the first move shifts the cursor.
  startPos = GetTransform().LocalPosition();
  MoveFromCurrentPosition(kStartX, kStartY);
}

void OthelloSelect::Move(int x, int y) {
  x = Wrap(x, maxCell);
  y = Wrap(y, maxCell);
  // Blocks the stick until it has returned to its centre, so one push moves one cell. Pointer
  // moves come through here as well and block it too.
  canInput = false;
  currentPosition = {x, y};
  // currentPosition.x is the board's y and runs along z, while currentPosition.y is the board's x.
  // Position (4, 2) therefore lies 6 metres along negative x and 12 along negative z from
  // startPos.
  GetTransform().SetLocalPosition(startPos - kCursorSpacing * Vec3(float(y), 0, float(x)));
}

void OthelloSelect::MoveFromCurrentPosition(int x, int y) {
  Move(currentPosition.x + x, currentPosition.y + y);
}

void OthelloSelect::Click() {
  OthelloManager* manager = OthelloManager::Instance();
  // Swapped back to the board's order of x, then y.
  if (Othello* board = manager ? manager->othello.Get() : nullptr)
    board->ClickCell(currentPosition.y, currentPosition.x);
}

void OthelloSelect::Update_Select() {
  // Handled before the stick, so a confirm in the same frame as a step plays the cell the cursor
  // was on.
  if (ConfirmPressed()) Click();
  // The four checks are independent, so a stick that reads as both right and down moves the cursor
  // diagonally in one frame.
  if (canInput) {
    if (StickInputManager::IsPressed_LeftStick_Right()) MoveFromCurrentPosition(1, 0);
    if (StickInputManager::IsPressed_LeftStick_Left()) MoveFromCurrentPosition(-1, 0);
    if (StickInputManager::IsPressed_LeftStick_Down()) MoveFromCurrentPosition(0, 1);
    if (StickInputManager::IsPressed_LeftStick_Up()) MoveFromCurrentPosition(0, -1);
    return;
  }
  Vec2 stick = InputUtility::ActiveDevice().LeftStick();
  if (std::abs(stick.x) < kStickCentre && std::abs(stick.y) < kStickCentre) canInput = true;
}

// ---- OthelloManager ----------------------------------------------------------------------------------

void OthelloManager::Describe(Type<OthelloManager>& type) {
  type.Extends<Behaviour>();
  DescribePages(type);
  type.Field("BGM", &OthelloManager::BGM)
      .Field("BattleChoiceObject", &OthelloManager::BattleChoiceObject)
      .Field("ResultObject", &OthelloManager::ResultObject)
      .Field("othello", &OthelloManager::othello)
      .Field("TextObj_YouWin", &OthelloManager::TextObj_YouWin)
      .Field("TextObj_CowWin", &OthelloManager::TextObj_CowWin)
      .Field("TextObj_Player1Win", &OthelloManager::TextObj_Player1Win)
      .Field("TextObj_Player2Win", &OthelloManager::TextObj_Player2Win)
      .Field("TextObj_Draw", &OthelloManager::TextObj_Draw)
      .Field("TextObj_YouTurn", &OthelloManager::TextObj_YouTurn)
      .Field("TextObj_CowTurn", &OthelloManager::TextObj_CowTurn)
      .Field("TextObj_Player1Turn", &OthelloManager::TextObj_Player1Turn)
      .Field("TextObj_Player2Turn", &OthelloManager::TextObj_Player2Turn)
      .Field("TextObj_CantPutBlack", &OthelloManager::TextObj_CantPutBlack)
      .Field("TextObj_CantPutWhite", &OthelloManager::TextObj_CantPutWhite)
      .Field("CowCountText_Black", &OthelloManager::CowCountText_Black)
      .Field("CowCountText_White", &OthelloManager::CowCountText_White)
      .Field("currentPhase", &OthelloManager::currentPhase)
      .Field("choosedIndex", &OthelloManager::choosedIndex)
      .Method("ChooseMode", &OthelloManager::ChooseMode);
}

void OthelloManager::OnStart() {
  if (!BGM.empty()) BGMManager::PlayBGM(BGM);
  ShowFirstPage();
  TurnTextClear();
  CantPutTextClear();
}

void OthelloManager::OnFrame() {
  // A phase set during an update gets its own update from the next frame on.
  switch (currentPhase) {
    case Phase::Discription:
      Update_Discription();
      break;
    case Phase::ChooseMode:
      Update_ChooseMode();
      break;
    case Phase::Battle:
      Update_Battle();
      break;
    case Phase::Result:
      break;
  }
}

// Only records the choice; Update_ChooseMode acts on it in its next update. 0 is a game against
// the cow, 1 is two players.
void OthelloManager::ChooseMode(bool single) { choosedIndex = single ? 0 : 1; }

void OthelloManager::CloseDiscription() {
  // Comes before the delayed opening, since it also switches off the choice group that is about to
  // appear.
  AllPanelOff();
  currentPhase = Phase::ChooseMode;
  OpenNextFrame(*this, BattleChoiceObject);
}

void OthelloManager::AllPanelOff() {
  Show(DiscrptionObject, false);
  if (SelectableButtonParent* choice = BattleChoiceObject.Get()) choice->SetActive(false);
  if (SelectableButtonParent* result = ResultObject.Get()) result->SetActive(false);
  if (MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(false);
}

void OthelloManager::Update_ChooseMode() {
  // Negative means no choice has been made yet.
  if (choosedIndex < 0) return;
  AllPanelOff();
  Othello* board = othello.Get();
  if (board) {
    // The mode has to be in place before Init, which already shows the first turn text for it.
    board->othelloMode = choosedIndex != 0 ? Othello::OthelloMode::Player : Othello::OthelloMode::Cow;
    board->Init();
  }
  currentPhase = Phase::Battle;
  menuOpenFrame_ = Time::FrameCount();  // the press that chose the mode puts no stone
}

void OthelloManager::Update_Battle() {
  // With the mode chosen in frame 100, frame 101 is still held back and the cursor first reads
  // input in 102.
  if (PauseMenuHolds(menuOpenFrame_)) return;
  if (OthelloSelect* cursor = othello ? othello->OthelloSelectScript.Get() : nullptr) cursor->Update_Select();
  if (InputUtility::GetButtonDown("Menu"))
    if (MenuManagerWithoutUIManager* menu = MenuManagerWithoutUIManager::Instance()) menu->DoMenu(true);
}

// Shows one text in place of the turn texts; null just hides them. The board also sends its pass
// texts through here, and those are not hidden by the next turn text, only by CantPutTextClear.
void OthelloManager::TurnTextUpdate(SceneObject* turnTextObj) {
  TurnTextClear();
  if (turnTextObj) turnTextObj->SetActive(true);
}

void OthelloManager::TurnTextClear() {
  for (const Ref<SceneObject>* text :
       {&TextObj_YouTurn, &TextObj_CowTurn, &TextObj_Player1Turn, &TextObj_Player2Turn})
    Show(*text, false);
}

void OthelloManager::CantPutTextClear() {
  Show(TextObj_CantPutBlack, false);
  Show(TextObj_CantPutWhite, false);
}

void OthelloManager::CountStonesTextUpdate(int count_b, int count_w) {
  if (ui::Text* black = CowCountText_Black.Get()) black->text = std::to_string(count_b);
  if (ui::Text* white = CowCountText_White.Get()) white->text = std::to_string(count_w);
}

// Called by the board when neither side can move. A null text still ends the battle and opens the
// result menu.
void OthelloManager::GoResult(SceneObject* resultTextObj) {
  TurnTextClear();
  CantPutTextClear();
  for (const Ref<SceneObject>* text :
       {&TextObj_YouWin, &TextObj_CowWin, &TextObj_Player1Win, &TextObj_Player2Win, &TextObj_Draw})
    Show(*text, false);
  if (resultTextObj) resultTextObj->SetActive(true);
  // Opened a frame late: the press that made the last move does not also press the first button.
  OpenNextFrame(*this, ResultObject);
  // Stops the battle updates, so the cursor and the pause button no longer respond.
  currentPhase = Phase::Result;
}

}  // namespace stagor
