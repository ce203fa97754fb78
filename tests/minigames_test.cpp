// Reversi's rules and the cow's play, and the animal cube's turns, solved test, shuffle and best times,
// on small boards and cubes built in code.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/save_file.h"
#include "game/framework/save_keys.h"
#include "game/minigames/cube/cube_manager.h"
#include "game/minigames/reversi/othello.h"
#include "game/minigames/reversi/othello_manager.h"
#include "tests/framework_fixture.h"

namespace stagor::testing {
namespace {

using ::testing::UnorderedElementsAre;

// ---- Reversi -----------------------------------------------------------------------------------------

class Reversi : public FrameworkTest {
 protected:
  // Sets up a board that is not yet built. Each test calls Init itself, which builds the cells
  // from the template stored here. The template stands at 7.5 on x and z, so the positions a test
  // expects are counted from that corner.
  void SetUp() override {
    FrameworkTest::SetUp();
    // The time scale is shared by the whole process and one test here sets it to 0, so it is put
    // back before and after each test.
    Time::SetScale(1);
    SceneObject& object = World::CreateObject("Board");
    board = object.AddComponent<Othello>();
    SceneObject& folder = World::CreateObject("Cells", &object.GetTransform());
    board->CellFolder = &folder.GetTransform();
    SceneObject& cell = World::CreateObject("Cell Template");
    cell.GetTransform().SetPosition({7.5f, 0, 7.5f});
    cell.AddComponent<OthelloCell>();
    World::CreateObject("White Glow", &cell.GetTransform());
    board->cellStencil = &cell;
  }
  void TearDown() override {
    Time::SetScale(1);
    FrameworkTest::TearDown();
  }
  // Collects the cells where the side to move would flip at least one stone, as (x, y) pairs. A
  // count of 0 means the move is not allowed. The scan runs row by row, so tests compare the
  // result without regard to order.
  std::vector<std::pair<int, int>> Legal() const {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        if (board->CountStone(x, y) > 0) cells.push_back({x, y});
    return cells;
  }
  /// Lays out a position: one row a string, x along it, y down the rows; B, W or '.'.
  void Lay(const std::vector<std::string>& rows) {
    // Writes the stones alone. The side to move, its rival and the stone counts keep their earlier
    // values until a move is played or the test sets them.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        char c = rows[size_t(y)][size_t(x)];
        board->Cell(x, y)->stone = c == 'B' ? Stone::Black : c == 'W' ? Stone::White : Stone::Empty;
      }
  }
  Othello* board = nullptr;
};

TEST_F(Reversi, TheOpeningGivesBlackFourCellsAndASecondInitBuildsNothing) {
  board->Init();
  // These four cells follow from white on (2, 2) and (3, 3) with black on (3, 2) and (2, 3). Black
  // at (2, 1), for example, takes (2, 2) against the black stone at (2, 3).
  EXPECT_THAT(Legal(),
              UnorderedElementsAre(std::pair{2, 1}, std::pair{1, 2}, std::pair{4, 3}, std::pair{3, 4}));
  for (auto [x, y] : Legal()) EXPECT_EQ(board->CountStone(x, y), 1);
  EXPECT_EQ(board->black_count, 2);
  EXPECT_EQ(board->white_count, 2);
  // Cells sit three metres apart, the board's y scale spacing the rows along z.
  EXPECT_EQ(board->Cell(2, 1)->GetTransform().Position(), Vec3(7.5f - 6, 0, 7.5f - 3));
  // The pointer is compared after the second Init. Rebuilt cells would be other components, even
  // if they looked the same.
  OthelloCell* first = board->Cell(0, 0);
  board->Init(false);  // the template is gone: nothing is rebuilt or reset
  EXPECT_EQ(board->Cell(0, 0), first);
  EXPECT_EQ(board->othelloMode, Othello::OthelloMode::Player);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Reversi, MovesFlipEveryFlankedRunAndIllegalRequestsChangeNothing) {
  board->Init();
  // After a plain Init the cow plays White, as its own test below relies on. Player mode leaves
  // both colours to the test's calls.
  board->othelloMode = Othello::OthelloMode::Player;
  Lay({"......",  //
       ".WWW..",  //
       ".W.W..",  //
       ".WWW..",  //
       "B.B.B.",  //
       "......"});
  board->ClickCell(4, 4);  // occupied
  board->ClickCell(1, 4);  // empty, but every white run from it ends on an empty cell or the edge
  EXPECT_EQ(board->player, Stone::Black);
  // Black has three stones in the layout, yet the count is still the opening's 2. Lay does not
  // count, so a refused click shows itself by leaving this value alone.
  EXPECT_EQ(board->black_count, 2);  // not recounted: nothing changed
  // (2, 2) flanks three runs of one, down-left, down and down-right, against the black row
  EXPECT_EQ(board->PutStone(2, 2), 3 + 1);
  // The three flipped stones lie on the row between (2, 2) and the black stones at (0, 4), (2, 4)
  // and (4, 4). The stone at (1, 1) stays white because the run through it ends on the empty
  // corner (0, 0).
  EXPECT_EQ(board->Cell(1, 3)->stone, Stone::Black);
  EXPECT_EQ(board->Cell(2, 3)->stone, Stone::Black);
  EXPECT_EQ(board->Cell(3, 3)->stone, Stone::Black);
  EXPECT_EQ(board->Cell(1, 1)->stone, Stone::White);
  // Three black stones from the layout, three flipped and one placed make 7. PutStone has
  // recounted the board by the time it returns.
  EXPECT_EQ(board->black_count, 7);
}

TEST_F(Reversi, ABlockedSidePassesAndTheGameEndsOnlyWhenNeitherCanMove) {
  board->Init();
  board->othelloMode = Othello::OthelloMode::Player;
  // White has no move after Black's; Black moves again.
  Lay({"BBBBBB",  //
       "BBBBBB",  //
       "BBBBBB",  //
       "BBBBBB",  //
       "BBBBWW",  //
       "BBB..."});
  // The run goes up and to the right: white (4, 4), then black (5, 3). White keeps (5, 4) alone,
  // and neither empty cell gives it a black run that ends on a white stone, so the turn comes back
  // to Black.
  board->ClickCell(3, 5);  // flips (4, 4); White is left with no move
  EXPECT_EQ(board->Cell(4, 4)->stone, Stone::Black);
  EXPECT_EQ(board->player, Stone::Black);
  // A pass is not an ending, so no result is announced yet.
  EXPECT_TRUE(board->message.empty());
  // Takes (5, 4) against (5, 3). Cell (4, 5) is still empty at the end, so the result depends on
  // neither side having a move and not on a full board.
  board->ClickCell(5, 5);  // takes the last white: nobody can move
  EXPECT_EQ(board->message, "Black Wins!");
  // The last move at (5, 5) fills the board.
  const struct {
    std::vector<std::string> rows;
    Stone mover;
    std::string message;
  } endings[] = {
      {{"WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW", "WWWWB."}, Stone::White, "White Wins!"},
      {{"WWWWWW", "WWWWWW", "WWWWWW", "BBBBBB", "BBBBBB", "BBBBW."}, Stone::Black, "Draw!"},
  };
  for (const auto& ending : endings) {
    // Clears the result of the game before, so that a stale message cannot satisfy the check.
    board->message.clear();
    Lay(ending.rows);
    // Player and rival are set as a pair, because flips are worked out from both and Lay changes
    // neither.
    board->player = ending.mover;
    board->rival = ending.mover == Stone::Black ? Stone::White : Stone::Black;
    board->ClickCell(5, 5);
    EXPECT_EQ(board->message, ending.message);
  }
}

TEST_F(Reversi, TheCowAnswersAfterOneToThreeSecondsOfGameTimeAndAPauseHoldsIt) {
  board->Init();
  board->ClickCell(2, 1);
  ASSERT_EQ(board->player, Stone::White);
  // The cell would be a legal move for White: (2, 2) has just turned black and (3, 3) is white
  // behind it. The click is refused because of whose turn it is, not because of the position.
  board->ClickCell(1, 1);  // the human cannot play White's stones
  EXPECT_EQ(board->white_count, 1);
  Time::SetScale(0);
  // 300 frames are five seconds, longer than the cow's longest wait. An answer in this loop would
  // mean that the wait ignores the time scale.
  for (int i = 0; i < 300; ++i) Frame();
  EXPECT_EQ(board->player, Stone::White);
  Time::SetScale(1);
  int frames = 0;
  // The cap of 400 frames turns a cow that never answers into a failed check instead of an endless
  // loop.
  while (board->player == Stone::White && frames < 400) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(board->player, Stone::Black);
  // One second is 60 frames and three seconds are 180. The bounds allow one frame more at either
  // end for rounding.
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 181);
  // Four opening stones, Black's move and the cow's make six. Flips change colours but not the
  // total.
  EXPECT_EQ(board->black_count + board->white_count, 6);
}

TEST_F(Reversi, TheCowsPickIsQuick) {
  board->Init();
  // A fixed seed gives the same sequence of boards on each run, so timings are compared over the
  // same work.
  Random::Seed(7);
  std::vector<double> micros;
  int measured = 0;
  // Boards without a legal move for White are skipped and not measured, so the loop may run more
  // rounds than it measures. The limit of 40000 rounds ends it in any case.
  for (int round = 0; measured < 10000 && round < 40000; ++round) {
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x) {
        // One random number decides the cell: below 0.35 black, from there to 0.7 white, otherwise
        // empty. That fills about 70 percent of the board.
        float r = Random::Value();
        board->Cell(x, y)->stone = r < 0.35f ? Stone::Black : r < 0.7f ? Stone::White : Stone::Empty;
      }
    // Set again each round, since the move played in the round before may have handed the turn on.
    board->player = Stone::White;
    board->rival = Stone::Black;
    if (!board->CanPut()) continue;
    // The clock starts after the legality check, so the time covers the pick and the move alone.
    auto start = std::chrono::steady_clock::now();
    board->PutRandomLegal();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    ++measured;
  }
  ASSERT_EQ(measured, 10000);
  std::sort(micros.begin(), micros.end());
  // With 10000 sorted samples the index is 9900, so 99 samples lie above the chosen one. The
  // assertion before it ensures that the list is full. The limit below is 1000 microseconds, one
  // millisecond.
  double p99 = micros[size_t(micros.size() * 99 / 100)];
  RecordProperty("cow_pick_p99_us", std::to_string(p99));
  EXPECT_LT(p99, 1000);
}

// ---- The animal cube ---------------------------------------------------------------------------------

class AnimalCube : public FrameworkTest {
 protected:
  // Builds a solved cube of eight cells by hand. The order of the rotators matters, as their
  // position in the list is the index passed to Rotate. Saved data is cleared first because best
  // times would carry over from test to test.
  void SetUp() override {
    FrameworkTest::SetUp();
    Time::SetScale(1);
    SaveFile::Main().DeleteAll();
    SceneObject& root = World::CreateObject("Cube");
    cube = root.AddComponent<CubeManager>();
    const Vec3 turns[3] = {{0, 90, 0}, {90, 0, 0}, {0, 0, 0}};  // local z along +x, -y, +z
    for (const Vec3& euler : turns) {
      SceneObject& rotator = World::CreateObject("Rotator", &root.GetTransform());
      rotator.GetTransform().SetLocalEulerAngles(euler);
      cube->Rotators.push_back(&rotator.GetTransform());
    }
    for (int i = 0; i < 8; ++i) {
      SceneObject& object = World::CreateObject("Cell", &root.GetTransform());
      CubeCell* cell = object.AddComponent<CubeCell>();
      // The three low bits of the index are the x, y and z flags. Cell 5 gets 1, 0, 1 and its home
      // corner is (0.5, -0.5, 0.5).
      cell->XYZ = {char(i & 1), char((i >> 1) & 1), char((i >> 2) & 1)};
      home.push_back(
          Vec3(cell->XYZ[0] ? 0.5f : -0.5f, cell->XYZ[1] ? 0.5f : -0.5f, cell->XYZ[2] ? 0.5f : -0.5f));
      cube->Cells.push_back(cell);
    }
  }
  void TearDown() override {
    Time::SetScale(1);
    SaveFile::Main().DeleteAll();
    FrameworkTest::TearDown();
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest whole frame, so a product just under a whole number does
    // not lose one: 0.6 seconds are 36 frames.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
  }
  /// Every cell's flags name the eighth its home corner has been carried to.
  void ExpectFlagsFollowTheCells() {
    for (size_t i = 0; i < cube->Cells.size(); ++i) {
      CubeCell* cell = cube->Cells[i].Get();
      // Works from the cell's rotation alone. Turning the home corner by it shows which eighth the
      // cell now fills, and the sign on each axis must match the flag. Cell 1 starts at (0.5,
      // -0.5, -0.5), and half a turn about x takes it to (0.5, 0.5, 0.5), flags 1, 1, 1.
      Vec3 at = cell->GetTransform().LocalRotation() * home[i];
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(bool(cell->XYZ[size_t(axis)]), at[axis] > 0) << "cell " << i << " axis " << axis;
    }
  }
  CubeManager* cube = nullptr;
  std::vector<Vec3> home;
};

TEST_F(AnimalCube, TheFlagsFollowEveryTurnAndFourQuarterTurnsOfAnyHalfSolveIt) {
  // Set by hand because Rotate is refused until a shuffle has started the game.
  cube->hasStarted = true;
  // In this mode a turn is a quarter, so four are needed to come round. The test after this one
  // keeps the default mode, where two half turns do it.
  cube->cubeMode = CubeManager::CubeMode::Dog;
  for (int index = 0; index < 3; ++index) {
    for (int turn = 0; turn < 4; ++turn) {
      cube->Rotate(index);
      cube->Rotate((index + 1) % 3);  // refused: a turn is under way
      Run(0.6f);
      ExpectFlagsFollowTheCells();
      EXPECT_EQ(cube->isCompleted, turn == 3) << "rotator " << index << " turn " << turn;
    }
    // A completed cube refuses further turns, so the mark has to be removed before the next
    // rotator can be tried.
    cube->isCompleted = false;  // back to solving for the next rotator
  }
}

TEST_F(AnimalCube, HalfTurnsFlipTwoFlagsAndTheRefusedTurnsChangeNothing) {
  cube->Rotate(0);  // before the first shuffle
  Run(0.6f);
  EXPECT_FALSE(cube->isRotating);
  EXPECT_EQ(cube->Cells[1]->XYZ, (std::vector<char>{1, 0, 0}));
  cube->hasStarted = true;
  cube->Rotate(0);
  Run(0.6f);
  // Half a turn about x keeps the x flag and flips both y and z. A quarter turn would have changed
  // just one of them.
  EXPECT_EQ(cube->Cells[1]->XYZ, (std::vector<char>{1, 1, 1}));
  EXPECT_EQ(cube->Cells[0]->XYZ, (std::vector<char>{0, 0, 0}));  // not in the turning half
  ExpectFlagsFollowTheCells();
  EXPECT_FALSE(cube->isCompleted);
  cube->Rotate(0);
  Run(0.6f);
  EXPECT_TRUE(cube->isCompleted);
  cube->Rotate(1);  // after completion
  EXPECT_FALSE(cube->isRotating);
}

TEST_F(AnimalCube, AShuffleIsTwentyNineShrinkingTurnsAndLeavesItScrambled) {
  Random::Seed(3);
  cube->Shuffle();
  cube->Shuffle();  // refused while shuffling
  EXPECT_TRUE(cube->isShuffling);
  // Stops short of the shuffle's end on purpose. The two runs add up to 9.5 seconds, which is past
  // it.
  Run(8.0f);
  EXPECT_TRUE(cube->isShuffling);  // 29 turns take about 8.6 s
  Run(1.5f);
  EXPECT_FALSE(cube->isShuffling);
  EXPECT_TRUE(cube->hasStarted);
  EXPECT_FALSE(cube->IsCompleted());
  ExpectFlagsFollowTheCells();
  // The clock starts when the shuffle ends. That was after the 8 second mark and at most 1.5
  // seconds ago, and the rest of the tolerance is slack.
  EXPECT_NEAR(cube->startedTime, Time::Now(), 1.6f);
}

TEST_F(AnimalCube, BestTimesAreKeptPerAnimalAndAnEqualTimeIsNoRecord) {
  struct Solve {
    CubeManager::CubeMode mode;
    float seconds;
    // The saved values expected after this solve, in milliseconds, where 0 means that nothing is
    // stored under that key. Both are checked each time, so a record written under the other
    // animal's key would show.
    int easy, impossible;
  };
  const Solve solves[] = {
      {CubeManager::CubeMode::Deer, 12.5f, 12500, 0},  // first solve: a record
      {CubeManager::CubeMode::Deer, 12.5f, 12500, 0},  // equal: kept
      {CubeManager::CubeMode::Deer, 20, 12500, 0},     // slower: kept
      {CubeManager::CubeMode::Dog, 30, 12500, 30000},  // the dog's own key
      {CubeManager::CubeMode::Deer, 9.25f, 9250, 30000},
  };
  for (const Solve& solve : solves) {
    cube->cubeMode = solve.mode;
    // Moves the start back instead of waiting, so a solve of 30 seconds takes no frames at all.
    cube->startedTime = Time::Now() - solve.seconds;
    cube->RecordUpdateCheck();
    EXPECT_EQ(SaveFile::Main().Get<int>(SaveKeyUtility::RecordEasy, 0), solve.easy);
    EXPECT_EQ(SaveFile::Main().Get<int>(SaveKeyUtility::RecordImpossible, 0), solve.impossible);
  }
  EXPECT_EQ(cube->lastRecord, "00:09:250");
}

TEST(CubeTimes, MinutesSecondsAndMillisecondsBelowAnHour) {
  // From one hour on the text changes to hours, minutes and seconds: 3723000 ms is 1 h 2 min 3 s.
  // Whole days are dropped, so a day and 61 seconds reads as one minute and one second in the
  // short form.
  const std::pair<int64_t, const char*> cases[] = {{0, "00:00:000"},
                                                   {65432, "01:05:432"},
                                                   {3723000, "01:02:03"},
                                                   {3599999, "59:59:999"},
                                                   {86400000 + 61000, "01:01:000"}};
  for (auto [ms, text] : cases) EXPECT_EQ(CubeManager::TimeSpanToString(ms), text) << ms;
}

}  // namespace
}  // namespace stagor::testing
