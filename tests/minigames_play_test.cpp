// The mini-games played through the real program: each entered from its zone in the park with F and the
// loading screen, played by keys, the pad's arrows and the mouse, and left for the town again.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/math.h"
#include "tests/scene_play.h"

namespace stagor::testing {
namespace {

const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& object : dump["objects"])
    if (object["path"] == path) return &object;
  return nullptr;
}

const nlohmann::json& Components(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* object = Find(dump, path);
  if (!object) throw std::runtime_error("no object " + path);
  return object->at("components");
}

bool Active(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* object = Find(dump, path);
  return object && object->at("active").get<bool>();
}

// Walks the deer from the park path into a zone and presses F; the scene then loads behind the loading
// screen.
std::string EnterZone(float x, float z) {
  std::ostringstream out;
  out << "wait 2\nadcontrol\nmove \"Player/Stagor Root/CharacterController\" " << x << " 0.3 " << z + 4
      << "\nwait 1.5\nkey S down\nwait 0.6\nkey S up\nwait 1\nkey F tap\nwait 7\n";
  return out.str();
}

// ---- Reversi -----------------------------------------------------------------------------------------

class ReversiPlay : public ScenePlay {
 protected:
  ReversiPlay() : ScenePlay("Main") {}
  static const nlohmann::json& Board(const nlohmann::json& dump) {
    return Components(dump, "Board").at("Othello");
  }
  static int Glowing(const nlohmann::json& dump) {
    int count = 0;
    for (const nlohmann::json& object : dump["objects"]) {
      std::string path = object["path"];
      if (path.rfind("Board/Cells/", 0) == 0 && path.find("White Glow") == std::string::npos &&
          object["components"].contains("MeshRenderer") && object["components"]["MeshRenderer"]["enabled"])
        ++count;
    }
    return count;
  }
};

// Pages: confirm, right, left, confirm, confirm; then the first mode (the cow) by confirm.
constexpr const char* kPagesThenCow =
    "key Space tap\nwait 0.2\nkey Right tap\nwait 0.2\nkey Left tap\nwait 0.2\nkey Space tap\nwait 0.2\n"
    "key Space tap\nwait 0.4\nkey Space tap\nwait 0.4\n";

TEST_F(ReversiPlay, FromTheParkAgainstTheCowWhichAPauseHolds) {
  std::string script =
      EnterZone(-104, -66) + "dump %/arrived.json\n" + kPagesThenCow +
      "dump %/opening.json\n"
      // A click on cell (2, 1), the pointer arriving in the same frame.
      "drag 584 503 584 503 0.05\nwait 0.1\ndump %/clicked.json\n"
      "key Tab tap\nwait 4\ndump %/paused.json\nscreenshot %/paused.png\n"
      "click \"Pause Menu/bg/Resume\"\nwait 3.5\ndump %/answered.json\n"
      "key Tab tap\nwait 0.3\nclick \"Pause Menu/bg/Back To Town\"\nwait 9\nadcontrol\nwait 2\n"
      "dump %/town.json\n";
  ASSERT_EQ(Play(script, "1280x720"), 0);
  EXPECT_EQ(Dump("arrived.json")["scene"], "Reversi");
  nlohmann::json opening = Dump("opening.json");
  EXPECT_EQ(Board(opening)["othelloMode"], "Cow");
  EXPECT_EQ(Glowing(opening), 4);
  EXPECT_TRUE(Active(opening, "Reversi UI/Turn/Your Turn"));
  nlohmann::json clicked = Dump("clicked.json");
  EXPECT_EQ(Board(clicked)["black_count"], 4);
  EXPECT_EQ(Board(clicked)["player"], "White");
  EXPECT_EQ(Glowing(clicked), 0);  // the cow's options are never shown
  nlohmann::json paused = Dump("paused.json");
  EXPECT_EQ(paused["timeScale"], 0);
  EXPECT_EQ(Board(paused)["player"], "White");  // four seconds and the cow has not moved
  nlohmann::json answered = Dump("answered.json");
  EXPECT_EQ(answered["timeScale"], 1);
  EXPECT_EQ(Board(answered)["player"], "Black");
  EXPECT_EQ(Board(answered)["black_count"].get<int>() + Board(answered)["white_count"].get<int>(), 6);
  EXPECT_GT(Glowing(answered), 0);
  EXPECT_EQ(Dump("town.json")["scene"], "Main");
}

class ReversiTwoPlayers : public ScenePlay {
 protected:
  ReversiTwoPlayers() : ScenePlay("Reversi") {}
};

// Cursor keys from cursor cell `at` to the board cell (x, y) (the cursor's x is the board's y), each
// press given time for the cursor to take the next, then confirm.
std::string MoveTo(std::array<int, 2>& at, int x, int y) {
  std::ostringstream out;
  auto steps = [&](int from, int to, const char* plus, const char* minus) {
    int forward = (to - from + 6) % 6;
    int count = forward <= 3 ? forward : 6 - forward;
    for (int i = 0; i < count; ++i) out << "key " << (forward <= 3 ? plus : minus) << " tap\nwait 0.05\n";
  };
  steps(at[0], y, "Right", "Left");
  steps(at[1], x, "Down", "Up");
  at = {y, x};
  out << "key Space tap\nwait 0.1\n";
  return out.str();
}

// With `pauseFirst`, the cursor stands on the first move's cell while the pause menu opens and its
// Resume row is confirmed; that press must not also put the stone.
std::string Game(const std::string& moves, bool pauseFirst = false) {
  std::string script =
      "key Space tap\nwait 0.2\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.4\n"
      "key Down tap\nwait 0.2\nkey Space tap\nwait 0.4\n";
  std::array<int, 2> cursor{4, 2};
  std::istringstream in(moves);
  for (std::string move; in >> move;) {
    std::string steps = MoveTo(cursor, move[0] - '0', move[1] - '0');
    if (pauseFirst)
      steps.insert(steps.rfind("key Space tap"),
                   "key Tab tap\nwait 0.3\nkey Space tap\nwait 0.3\ndump %/resumed.json\n");
    pauseFirst = false;
    script += steps;
  }
  return script + "wait 0.5\n";
}

TEST_F(ReversiTwoPlayers, BlackWinsOneGameAndWhiteTheNextThroughPlayAgain) {
  // Two games found by playing legal moves at random: Black takes every stone in nine moves; White
  // wins 21 to 4.
  std::string script = "wait 1\n" + Game("12 11 10 13 34 24 14 44 55", true) +
                       "dump %/black.json\nscreenshot %/black.png\n" +
                       "key Space tap\nwait 7\n" +  // Play again: the scene loads anew
                       Game("12 31 40 02 01 00 21 30 41 50 43 34 42 52 03 20 45 35 25 14 04") +
                       "dump %/white.json\nscreenshot %/white.png\n";
  ASSERT_EQ(Play(script, "1280x720"), 0);
  nlohmann::json resumed = Dump("resumed.json");
  EXPECT_EQ(resumed["timeScale"], 1);
  EXPECT_EQ(Components(resumed, "Board").at("Othello")["black_count"], 2);  // the Resume press put no stone
  nlohmann::json black = Dump("black.json");
  const nlohmann::json& first = Components(black, "Board").at("Othello");
  EXPECT_EQ(first["othelloMode"], "Player");
  EXPECT_EQ(first["message"], "Black Wins!");
  EXPECT_EQ(first["black_count"], 13);
  EXPECT_TRUE(Active(black, "Reversi UI/Result/bg/Black Wins"));
  EXPECT_FALSE(Active(black, "Reversi UI/Result/bg/You Win"));
  EXPECT_EQ(Components(black, "Reversi UI/Result").at("CanvasGroup")["alpha"], 1);
  nlohmann::json white = Dump("white.json");
  const nlohmann::json& second = Components(white, "Board").at("Othello");
  EXPECT_EQ(second["message"], "White Wins!");
  EXPECT_EQ(second["white_count"], 21);
  EXPECT_TRUE(Active(white, "Reversi UI/Result/bg/White Wins"));
}

// Against the cow with the run's seed 0, which fixes the cow's picks: each move is the cell "xy" and the
// number of the cow's answers that follow it (more than one when Black has to pass), each within 3 s.
std::string AgainstTheCow(const std::string& moves) {
  std::string script =
      "wait 1\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.4\n"
      "key Space tap\nwait 0.4\n";
  std::array<int, 2> cursor{4, 2};
  std::istringstream in(moves);
  for (std::string move; in >> move;)
    script +=
        MoveTo(cursor, move[0] - '0', move[1] - '0') + "wait " + std::to_string(3.2 * (move[3] - '0')) + "\n";
  return script + "wait 0.5\n";
}

TEST_F(ReversiTwoPlayers, AgainstTheCowAWinAndALossEachWithItsResultText) {
  // Found by playing Black's legal moves at random against the cow's picks of that seed.
  struct {
    const char* moves;
    const char* message;
    const char* text;
  } games[] = {{"43:1 21:1 45:1 20:1 00:1 53:1 40:1 02:1", "Black Wins!", "You Win"},
               {"21:1 12:1 40:1 20:1 01:1 34:1 51:1 43:1 45:1 25:3", "White Wins!", "Cow Wins"}};
  for (const auto& game : games) {
    std::filesystem::remove_all(folder / "profile");
    ASSERT_EQ(Play(AgainstTheCow(game.moves) + "dump %/end.json\nscreenshot %/end.png\n", "1280x720"), 0);
    nlohmann::json end = Dump("end.json");
    const nlohmann::json& board = Components(end, "Board").at("Othello");
    EXPECT_EQ(board["othelloMode"], "Cow");
    EXPECT_EQ(board["message"], game.message);
    EXPECT_TRUE(Active(end, std::string("Reversi UI/Result/bg/") + game.text)) << game.text;
  }
}

// ---- The animal cube ---------------------------------------------------------------------------------

// The cube as the eight cells' orientations, for finding a way back from a dumped scramble: each cell an
// integer rotation matrix; rotator i turns the cells now in the positive half of axis i about its local z
// (+x, -y, +z) by a half or a quarter turn.
using Mat = std::array<int, 9>;
struct CubeState {
  std::array<Mat, 8> cells;
};

Mat Multiply(const Mat& a, const Mat& b) {
  Mat out{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) out[size_t(r * 3 + c)] += a[size_t(r * 3 + k)] * b[size_t(k * 3 + c)];
  return out;
}

Mat Turn(int index, int quarters) {
  // A positive quarter turn about +x, -y and +z.
  const Mat quarter[3] = {
      {1, 0, 0, 0, 0, -1, 0, 1, 0}, {0, 0, -1, 0, 1, 0, 1, 0, 0}, {0, -1, 0, 1, 0, 0, 0, 0, 1}};
  Mat out{1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < (quarters % 4 + 4) % 4; ++i) out = Multiply(quarter[index], out);
  return out;
}

const std::array<std::array<int, 3>, 8> kHome = {
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1}, {1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, 1, 1}}};
const char* const kCellNames[8] = {"Cell LDF", "Cell LDB", "Cell LUF", "Cell LUB",
                                   "Cell RDF", "Cell RDB", "Cell RUF", "Cell RUB"};

CubeState Apply(const CubeState& state, int index, int quarters) {
  CubeState next = state;
  Mat turn = Turn(index, quarters);
  for (size_t c = 0; c < 8; ++c) {
    const Mat& m = state.cells[c];
    int along = m[size_t(index * 3)] * kHome[c][0] + m[size_t(index * 3 + 1)] * kHome[c][1] +
                m[size_t(index * 3 + 2)] * kHome[c][2];
    if (along > 0) next.cells[c] = Multiply(turn, m);
  }
  return next;
}

std::string KeyText(const CubeState& state) {
  std::string text;
  for (const Mat& m : state.cells)
    for (int v : m) text += char('1' + v);
  return text;
}

/// The turns (rotator indices) that take `start` home, found by searching from both ends.
std::optional<std::vector<int>> Solve(const CubeState& start, int quarters) {
  CubeState home;
  for (Mat& m : home.cells) m = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::map<std::string, std::pair<std::string, int>> forward, backward;  // state -> (neighbour, turn)
  std::map<std::string, CubeState> states;
  std::vector<std::string> front{KeyText(start)}, back{KeyText(home)};
  forward[front[0]] = {"", -1};
  backward[back[0]] = {"", -1};
  states[front[0]] = start;
  states[back[0]] = home;
  auto path = [&](const std::string& meet) {
    std::vector<int> turns;
    for (std::string at = meet; forward[at].second >= 0; at = forward[at].first)
      turns.insert(turns.begin(), forward[at].second);
    for (std::string at = meet; backward[at].second >= 0; at = backward[at].first)
      turns.push_back(backward[at].second);
    return turns;
  };
  if (forward.count(back[0])) return std::vector<int>{};
  for (int depth = 0; depth < 14; ++depth) {
    for (int side = 0; side < 2; ++side) {
      auto& seen = side == 0 ? forward : backward;
      auto& other = side == 0 ? backward : forward;
      auto& layer = side == 0 ? front : back;
      std::vector<std::string> next;
      for (const std::string& at : layer)
        for (int index = 0; index < 3; ++index) {
          CubeState moved = Apply(states[at], index, side == 0 ? quarters : -quarters);
          std::string key = KeyText(moved);
          if (seen.count(key)) continue;
          seen[key] = {at, index};
          states[key] = moved;
          if (other.count(key)) return path(key);
          next.push_back(key);
        }
      layer = std::move(next);
    }
  }
  return std::nullopt;
}

CubeState ReadCube(const nlohmann::json& dump) {
  CubeState state;
  for (size_t c = 0; c < 8; ++c) {
    const nlohmann::json& r = Find(dump, std::string("Cube/") + kCellNames[c])->at("rotation");
    glm::mat3 m =
        glm::mat3_cast(Quat(r[3].get<float>(), r[0].get<float>(), r[1].get<float>(), r[2].get<float>()));
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) state.cells[c][size_t(row * 3 + col)] = int(std::lround(m[col][row]));
  }
  return state;
}

std::string TurnKeys(const std::vector<int>& turns) {
  std::string script;
  const char* keys[3] = {"A", "W", "D"};
  for (int turn : turns) script += std::string("key ") + keys[turn] + " tap\nwait 0.6\n";
  return script;
}

class CubePlay : public ScenePlay {
 protected:
  explicit CubePlay(std::string scene = "Main") : ScenePlay(std::move(scene)) {}
  /// Plays `prefix` to a scramble, finds its solution, and plays again with the solution added.
  std::string SolvedAfter(const std::string& prefix, int quarters) {
    EXPECT_EQ(Play(prefix + "dump %/scrambled.json\n", "1280x720"), 0);
    nlohmann::json scrambled = Dump("scrambled.json");
    EXPECT_TRUE(Components(scrambled, "Cube").at("CubeManager")["hasStarted"]);
    std::optional<std::vector<int>> turns = Solve(ReadCube(scrambled), quarters);
    EXPECT_TRUE(turns.has_value());
    EXPECT_FALSE(turns->empty());  // a shuffle never ends solved
    // The second run starts from a fresh profile too, so that it meets the same scramble.
    std::filesystem::remove_all(folder / "profile");
    return prefix + TurnKeys(turns.value_or(std::vector<int>{})) + "wait 0.5\n";
  }
};

// Pages by confirm, the deer by confirm, F to shuffle and the end of the shuffle.
constexpr const char* kDeerShuffled =
    "key Space tap\nwait 0.2\nkey Space tap\nwait 0.4\nkey Space tap\nwait 0.4\nkey F tap\nwait 10\n";

TEST_F(CubePlay, FromTheParkTheDeerIsShuffledAndSolvedAndTheBestTimeOutlivesARestart) {
  std::string solved = SolvedAfter(EnterZone(-112, -74) + kDeerShuffled, 2);
  ASSERT_EQ(
      Play(solved + "dump %/solved.json\nscreenshot %/solved.png\n"
                    "key Tab tap\nwait 0.3\nclick \"Pause Menu/bg/Restart\"\nwait 7\ndump %/restarted.json\n",
           "1280x720"),
      0);
  nlohmann::json dump = Dump("solved.json");
  EXPECT_EQ(dump["scene"], "Animal Cube");
  const nlohmann::json& cube = Components(dump, "Cube").at("CubeManager");
  EXPECT_TRUE(cube["isCompleted"]);
  EXPECT_EQ(cube["cubeMode"], "Deer");
  std::string best = cube["lastRecord"];
  EXPECT_EQ(best.size(), 9u);
  EXPECT_TRUE(Active(dump, "Confetti"));
  EXPECT_TRUE(Active(dump, "Cube UI/Solved/New Record"));
  // The music manager is the one kept from the town.
  std::string music;
  for (const nlohmann::json& object : dump["objects"])
    if (object["components"].contains("BGMManager")) music = object["components"]["AudioSource"]["clip"];
  EXPECT_EQ(music, "music/koala.ogg");
  EXPECT_EQ(Components(dump, "Cube UI/Records/Deer Time").at("Text")["text"], best);
  nlohmann::json restarted = Dump("restarted.json");
  EXPECT_FALSE(Components(restarted, "Cube").at("CubeManager")["isCompleted"]);
  EXPECT_EQ(Components(restarted, "Cube UI/Records/Deer Time").at("Text")["text"], best);
  EXPECT_EQ(Components(restarted, "Cube UI/Records/Dog Time").at("Text")["text"], "00:00:000");
}

class CubeDogPlay : public CubePlay {
 protected:
  CubeDogPlay() : CubePlay("Animal Cube") {}
};

// Straight into the scene: pages, then the second animal, then the shuffle button.
constexpr const char* kDogShuffled =
    "wait 1\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.4\nkey Down tap\nwait 0.2\nkey Space tap\nwait "
    "0.4\n"
    "click \"Cube UI/Shuffle Button\"\nwait 10\n";

TEST_F(CubeDogPlay, TheDogTurnsByQuartersAndItsSolveLightsTheCows) {
  std::string solved = SolvedAfter(kDogShuffled, 1);
  ASSERT_EQ(Play(solved + "dump %/solved.json\nscreenshot %/solved.png\n", "1280x720"), 0);
  nlohmann::json dump = Dump("solved.json");
  const nlohmann::json& cube = Components(dump, "Cube").at("CubeManager");
  EXPECT_TRUE(cube["isCompleted"]);
  EXPECT_EQ(cube["cubeMode"], "Dog");
  EXPECT_FALSE(Active(dump, "Cube/Cell RUF/Antler"));
  EXPECT_NE(Components(dump, "Cube UI/Records/Dog Time").at("Text")["text"], "00:00:000");
  EXPECT_EQ(Components(dump, "Cube UI/Records/Deer Time").at("Text")["text"], "00:00:000");
}

/// How many quarter turns of rotator `index` lead from `from` to `to` (-1: none up to four).
int QuartersBetween(const CubeState& from, const CubeState& to, int index) {
  CubeState at = from;
  for (int turns = 0; turns < 4; ++turns, at = Apply(at, index, 1))
    if (KeyText(at) == KeyText(to)) return turns;
  return -1;
}

TEST_F(CubeDogPlay, AHeldTurnButtonTurnsAgainAfterEachTurnAndATapTurnsOnce) {
  // The left button held for 1.2 s (a turn takes 0.5 s), then a click on the middle one.
  std::string script = std::string(kDogShuffled) +
                       "dump %/before.json\ndrag 450 647 450 647 1.2\nwait 0.7\ndump %/held.json\n"
                       "click \"Cube UI/Turn Buttons/Turn Top Half\"\nwait 0.8\ndump %/tapped.json\n";
  ASSERT_EQ(Play(script, "1280x720"), 0);
  CubeState before = ReadCube(Dump("before.json")), held = ReadCube(Dump("held.json"));
  EXPECT_EQ(QuartersBetween(before, held, 0), 3) << "one turn at the press and one after each turn's end";
  EXPECT_EQ(QuartersBetween(held, ReadCube(Dump("tapped.json")), 1), 1);
}

}  // namespace
}  // namespace stagor::testing
