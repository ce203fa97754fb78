// The game's benchmark table: launch, a city load, walking the city drawn, a level-B fight drawn and
// headless, four times its enemies headless, and memory over scene changes, each against its target.
// Each drawn case is judged as a ratio to the bare render loop run just before and just after it, so
// that a busy machine moves both alike.
// The game runs in processes of its own under the script driver, so that each case starts afresh;
// the scene changes run in a child of this program that drives the game's world itself.
//
//   bench/table.sh         builds what it needs and prints the table (a few minutes)
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/drawn_city.h"
#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/process.h"
#include "tests/run_program.h"

namespace stagor {
void RegisterAll();

namespace {
namespace fs = std::filesystem;

constexpr const char* kSize = "1280x720";
constexpr int kLaunches = 3, kSceneChanges = 20;
constexpr float kFrame = 1.0f / 60;
// Frames each scene runs drawn.
constexpr int kFramesPerScene = 60;

constexpr const char* kOneFrame = "wait 0.01\n";
constexpr const char* kWalk =
    "wait 2\nmark\nkey W down\nwait 4\ndrag 640 360 900 360 1.0\nwait 4\ndrag 640 360 380 360 1.0\nwait 4\n"
    "key W up\n";
/// The city left to itself, headless: its animals, villagers and traffic.
constexpr const char* kCityIdle = "wait 3\nmark\nwait 20\n";

/// The mini-game scenes at 1280x720: the final battle past both intros through a few commands and the
/// boss's answers, soccer once every opponent has landed, the chair game while its figures circle.
struct MiniGame {
  const char *name, *label, *scene, *script;
};
constexpr MiniGame kMiniGames[] = {
    {"battle", "the final battle, 1280x720", "Boss Battle",
     "wait 1.5\nkey Tab tap\nwait 0.5\nkey Tab tap\nwait 1\nmark\nwait 4\nkey W tap\nwait 5.2\nkey A tap\n"
     "wait 5.2\nkey D tap\nwait 3\n"},
    {"soccer", "soccer, every opponent landed, 1280x720", "Soccer", "wait 17\nmark\nwait 8\n"},
    {"chairs", "the chair game, 1280x720", "Chairs", "wait 2\nmark\nwait 6\n"}};
constexpr double kMiniGameShare = 0.8;  // of the bare loop's median

/// A level-B wave (called `waves` times over) fought with the gun held and fired, on the move.
std::string Fight(int waves) {
  std::string script = "wait 1\ncall ThrillManager.SetDisasterLVOnly 3\n";
  for (int i = 0; i < waves; ++i) script += "call EnemyManager.EnemySpawn 3\n";
  return script +
         "wait 4\nkey F tap\nkey E down\nmark\nkey W down\nwait 3\ndrag 640 360 900 360 1.0\nwait 3\n"
         "key W up\nwait 3\nkey E up\n";
}

/// Reversi in two-player mode played by the cursor keys to a full board (a drawn game found by random
/// legal play), measured while the last moves' figures change and their effects play.
std::string FullReversiBoard() {
  std::string script =
      "wait 1\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.4\n"
      "key Down tap\nwait 0.2\nkey Space tap\nwait 0.4\n";
  std::istringstream moves(
      "21 13 44 31 41 55 14 40 30 15 03 42 05 12 01 11 50 24 52 43 53 54 20 51 25 34 10 00 45 02 04 35");
  int cursorX = 4, cursorY = 2;  // the cursor's x is the board's y
  for (std::string move; moves >> move;) {
    int x = move[0] - '0', y = move[1] - '0';
    for (; cursorX != y; cursorX = (cursorX + 1) % 6) script += "key Right tap\nwait 0.05\n";
    for (; cursorY != x; cursorY = (cursorY + 1) % 6) script += "key Down tap\nwait 0.05\n";
    script += "key Space tap\nwait 0.1\n";
  }
  return script + "mark\nwait 1.5\n";
}
/// The cube in Deer mode, measured while the shuffle turns it.
constexpr const char* kCubeShuffle =
    "wait 1\nkey Space tap\nwait 0.2\nkey Space tap\nwait 0.4\nkey Space tap\nwait 0.4\nkey F tap\nwait "
    "1\nmark\nwait 4\n";

struct Run {
  int status = -1;
  double seconds = 0;
  nlohmann::json stats;
};

class Bench {
 public:
  Bench() : folder_(fs::temp_directory_path() / fmt::format("stagor_bench_{}", ::getpid())) {
    fs::create_directories(folder_);
  }
  ~Bench() { fs::remove_all(folder_); }
  const fs::path& Folder() const { return folder_; }

  /// Plays the game with a script from a fresh profile; `scene` empty starts at the first build scene.
  Run Play(const std::string& name, const std::string& script, const std::string& scene, bool headless) {
    fs::path scriptFile = folder_ / (name + ".txt"), statsFile = folder_ / (name + ".json");
    std::ofstream(scriptFile) << script;
    std::vector<std::string> arguments{"--size",    kSize,
                                       "--script",  scriptFile.string(),
                                       "--stats",   statsFile.string(),
                                       "--profile", (folder_ / ("profile_" + name)).string()};
    if (!scene.empty()) arguments.insert(arguments.begin(), {"--scene", scene});
    if (headless) arguments.push_back("--headless");
    return Launch("stagor", name, arguments, statsFile);
  }
  /// Runs this program again with `arguments`; it writes its findings to the stats file.
  Run Self(const std::string& name, std::vector<std::string> arguments) {
    fs::path statsFile = folder_ / (name + ".json");
    arguments.push_back(statsFile.string());
    return Launch("bench_table", name, arguments, statsFile);
  }

 private:
  Run Launch(const std::string& program, const std::string& name, const std::vector<std::string>& arguments,
             const fs::path& statsFile) {
    Run run;
    double start = Process::SteadySeconds();
    run.status = testing::RunProgram(program, arguments, (folder_ / (name + ".log")).string());
    run.seconds = Process::SteadySeconds() - start;
    std::ifstream in(statsFile);
    if (in) run.stats = nlohmann::json::parse(in, nullptr, false);
    return run;
  }

  fs::path folder_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

double FrameMs(const Run& run, const char* which) {
  const nlohmann::json& frame = run.stats.is_object() ? run.stats["frame_ms"] : nlohmann::json();
  return frame.is_object() && frame.contains(which) ? frame[which].get<double>() : 0;
}

/// The child's part: reaches the city through the start-up chain drawn at the table's size, then loads
/// the two scenes of the present city in turn, timing each load and reading the memory after each change.
int SceneChanges(const std::string& statsFile) {
  nlohmann::ordered_json out;
  try {
    bench::StartInTheCity(fs::path(statsFile).parent_path() / "profile_changes");
    std::vector<double> loads, resident;
    for (int change = 0; change < kSceneChanges; ++change) {
      std::string scene = change % 2 ? "City" : "Main";
      double start = Process::SteadySeconds();
      World::LoadSceneNow(scene);
      App::PumpEvents();
      World::Frame(kFrame);
      loads.push_back((Process::SteadySeconds() - start) * 1000);
      if (World::ActiveScene().name != scene)
        throw std::runtime_error("the scene \"" + scene + "\" did not load");
      for (int i = 0; i < kFramesPerScene; ++i) {
        App::PumpEvents();
        World::Frame(kFrame);
      }
      resident.push_back(Process::ResidentMb());
    }
    out["load_ms"] = Median(loads);
    out["resident_mb"] = resident;
    out["peak_rss_mb"] = Process::PeakResidentMb();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
  }
  World::Reset();
  App::RunShutdown();
  std::ofstream(statsFile) << out.dump(1) << "\n";
  return out.contains("load_ms") ? 0 : 1;
}

struct Row {
  std::string name, target, measured;
  bool met;
  bool judged = true;  // false for the reference, which only shows how busy the machine is
};

std::string Frames(const Run& run) {
  if (run.status != 0 || !run.stats.is_object()) return fmt::format("failed (status {})", run.status);
  auto meanMax = [&](const char* key, double unit) {
    const nlohmann::json& value = run.stats[key];
    if (!value.is_object()) return std::string("?");
    return fmt::format("{:.0f}/{:.0f}", value["mean"].get<double>() / unit,
                       value["max"].get<double>() / unit);
  };
  return fmt::format("median {:.1f} ms, p99 {:.1f} ms ({} draws, {}k triangles, mean/max)",
                     FrameMs(run, "median"), FrameMs(run, "p99"), meanMax("draw_calls", 1),
                     meanMax("triangles", 1000));
}

bool Under(const Run& run, double median, double p99) {
  return run.status == 0 && FrameMs(run, "median") > 0 && FrameMs(run, "median") < median &&
         FrameMs(run, "p99") < p99;
}

/// One run of the bare render loop: its median and p99 frame in milliseconds, 0 when it failed.
struct Bare {
  double median = 0, p99 = 0;
  std::string line;
};

Bare RunBare(const Bench& bench, int index) {
  fs::path log = bench.Folder() / fmt::format("bare{}.log", index);
  Bare bare;
  if (testing::RunProgram("bench_render_boxes", {"--frames", "120"}, log.string()) != 0) return bare;
  for (std::ifstream in(log); std::getline(in, bare.line);)
    if (bare.line.rfind("ms per frame", 0) == 0) break;
  if (std::sscanf(bare.line.c_str(), "ms per frame: median %lf, p99 %lf", &bare.median, &bare.p99) != 2)
    bare = {};
  return bare;
}

/// A drawn case beside the bare loop: its median and p99 over the mean of the bare loop's median and p99
/// in the runs just before and just after it.
struct Drawn {
  Run run;
  Bare before, after;
  double Median() const { return Ratio("median", before.median + after.median); }
  double P99() const { return Ratio("p99", before.p99 + after.p99); }
  bool Within(double median, double p99) const {
    return run.status == 0 && Median() > 0 && Median() <= median && P99() > 0 && P99() <= p99;
  }
  std::string Measured() const {
    return fmt::format("{:.2f} / {:.2f} times; {}; bare {:.1f}/{:.1f} ms before, {:.1f}/{:.1f} after",
                       Median(), P99(), Frames(run), before.median, before.p99, after.median, after.p99);
  }

 private:
  double Ratio(const char* which, double bareSum) const {
    bool measured = before.median > 0 && after.median > 0 && FrameMs(run, which) > 0;
    return measured ? FrameMs(run, which) / (bareSum / 2) : 0;
  }
};

int Table() {
  // Without a display the drawn cases draw into an off-screen context.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Bench bench;
  std::vector<Row> rows;
  std::vector<double> launches;
  for (int i = 0; i < kLaunches; ++i) {
    Run run = bench.Play(fmt::format("launch{}", i), kOneFrame, "", false);
    if (run.status == 0) launches.push_back(run.seconds);
  }
  double launch = Median(launches);
  rows.push_back({"launch to first frame (and quit)", "under 1 s",
                  launches.empty() ? "failed" : fmt::format("{:.2f} s", launch),
                  !launches.empty() && launch < 1});

  Run changes = bench.Self("changes", {"--scene-changes"});
  double load = changes.stats.is_object() ? changes.stats.value("load_ms", 0.0) : 0;
  rows.push_back({"loading a city", "under 1.5 s", load > 0 ? fmt::format("{:.2f} s", load / 1000) : "failed",
                  load > 0 && load < 1500});

  // The drawn cases one after another, the bare loop run between each two and at both ends.
  std::vector<Bare> bares{RunBare(bench, 0)};
  auto drawn = [&](const std::string& name, const std::string& script, const std::string& scene) {
    Drawn result{bench.Play(name, script, scene, false), bares.back(), {}};
    bares.push_back(RunBare(bench, int(bares.size())));
    result.after = bares.back();
    return result;
  };
  Drawn walk = drawn("walk", kWalk, "City");
  Drawn fight = drawn("fight", Fight(1), "City");
  Drawn reversi = drawn("reversi", FullReversiBoard(), "Reversi");
  Drawn cube = drawn("cube", kCubeShuffle, "Animal Cube");
  std::vector<Drawn> miniGames;
  for (const MiniGame& game : kMiniGames) miniGames.push_back(drawn(game.name, game.script, game.scene));

  rows.push_back({"walking the city, 1280x720 with shadows", "bare loop times: median <= 1.0, p99 <= 1.6",
                  walk.Measured(), walk.Within(1.0, 1.6)});
  rows.push_back({"level-B fight with guns and traffic", "bare loop times: median <= 1.25, p99 <= 1.9",
                  fight.Measured(), fight.Within(1.25, 1.9)});
  Run idle = bench.Play("city_headless", kCityIdle, "City", true);
  rows.push_back({"the city with its animals and villagers, headless", "median < 2.6 ms, p99 < 5",
                  Frames(idle), Under(idle, 2.6, 5)});
  Run headless = bench.Play("fight_headless", Fight(1), "City", true);
  rows.push_back({"that fight headless", "median at most 3 ms, p99 < 8", Frames(headless),
                  Under(headless, std::nextafter(3.0, 4.0), 8)});
  Run crowd = bench.Play("crowd_headless", Fight(4), "City", true);
  double ratio = FrameMs(headless, "median") > 0 ? FrameMs(crowd, "median") / FrameMs(headless, "median") : 0;
  rows.push_back({"four times the enemies, headless", "at most 4.5 times the cost",
                  fmt::format("{:.2f} times ({})", ratio, Frames(crowd)),
                  crowd.status == 0 && ratio > 0 && ratio <= 4.5});

  std::vector<double> resident;
  if (changes.stats.is_object() && changes.stats.contains("resident_mb"))
    resident = changes.stats["resident_mb"].get<std::vector<double>>();
  double peak = std::max(walk.run.stats.is_object() ? walk.run.stats.value("peak_rss_mb", 0.0) : 0.0,
                         changes.stats.is_object() ? changes.stats.value("peak_rss_mb", 0.0) : 0.0);
  // Level: the last changes hold no more than the early ones plus a small margin.
  constexpr double kLevelMarginMb = 10;
  bool level = resident.size() >= 4 && resident.back() <= resident[2] + kLevelMarginMb;
  rows.push_back({"peak memory, drawn", "under 250 MB, level over 20 scene changes",
                  resident.empty()
                      ? "failed"
                      : fmt::format("peak {:.0f} MB; after change 3 {:.0f} MB, after {} {:.0f} MB", peak,
                                    resident[std::min<size_t>(2, resident.size() - 1)], resident.size(),
                                    resident.back()),
                  !resident.empty() && peak < 250 && level});

  // The fires and the plaza's crowd, measured by a program of their own in a bare world.
  fs::path props = bench.Folder() / "world_props.log";
  int propsStatus = testing::RunProgram("bench_world_props", {}, props.string());
  std::string propsLine;
  for (std::ifstream in(props); std::getline(in, propsLine);) {
    size_t cost = propsLine.find("  ");
    if (cost == std::string::npos) continue;
    rows.push_back({propsLine.substr(0, cost), "at most 0.3 ms a frame",
                    propsLine.substr(propsLine.find_first_not_of(' ', cost)),
                    propsStatus == 0 && propsLine.ends_with(" met")});
  }

  // What the water's mirrors add to a drawn frame, from a few views of the city, with the setting off (the
  // default: only the ground is mirrored) and on.
  fs::path mirrors = bench.Folder() / "water_reflection.log";
  testing::RunProgram("bench_water_reflection", {}, mirrors.string());
  std::string mirrorLine;
  for (std::ifstream in(mirrors); std::getline(in, mirrorLine);) {
    size_t cost = mirrorLine.find("  with "), adds = mirrorLine.find("adds ");
    int added = 0;
    if (cost == std::string::npos || adds == std::string::npos ||
        std::sscanf(mirrorLine.c_str() + adds, "adds %d", &added) != 1)
      continue;
    rows.push_back({"water mirrors: " + mirrorLine.substr(0, mirrorLine.find_last_not_of(' ', cost) + 1),
                    "the mirrors add at most 15 %",
                    mirrorLine.substr(cost + 2, mirrorLine.find(';') - cost - 2), added <= 15});
  }

  // The bare loop's runs: how busy the machine was. On a quiet machine of 8 cores its 58,000 triangles in
  // 300 draws took 10 ms; far above that, every drawn figure grows with it.
  std::vector<double> bareMedians;
  for (const Bare& bare : bares)
    if (bare.median > 0) bareMedians.push_back(bare.median);
  std::sort(bareMedians.begin(), bareMedians.end());
  rows.push_back({"reference: bare loop, 58k triangles, 300 draws", "10 ms on a quiet machine",
                  bareMedians.size() == bares.size()
                      ? fmt::format("median {:.1f} ms over {} runs ({:.1f} to {:.1f})", Median(bareMedians),
                                    bares.size(), bareMedians.front(), bareMedians.back())
                      : "failed",
                  true, false});

  // The mini-game scenes, drawn, each against the bare loop run around it.
  auto againstBare = [&](const char* label, const Drawn& game) {
    rows.push_back(
        {label, "median at most 0.8 times the bare loop", game.Measured(), game.Within(kMiniGameShare, 1e9)});
  };
  againstBare("reversi, full board and the last effects, 1280x720", reversi);
  againstBare("animal cube shuffling, 1280x720", cube);
  for (size_t i = 0; i < std::size(kMiniGames); ++i) againstBare(kMiniGames[i].label, miniGames[i]);

  std::ifstream loadAverage("/proc/loadavg");
  std::string busy;
  std::getline(loadAverage, busy);
  fmt::print("Stagor benchmarks: {} hardware threads, load average {}\n\n",
             std::thread::hardware_concurrency(), busy.substr(0, busy.find(' ')));
  // The verdict comes first, so that the long measurements may run on past the line's end.
  fmt::print("{:<6} {:<52} {:<44} {}\n", "", "case", "to reach", "measured");
  for (const Row& row : rows)
    fmt::print("{:<6} {:<52} {:<44} {}\n",
               !row.judged ? ""
               : row.met   ? "met"
                           : "SHORT",
               row.name, row.target, row.measured);
  fmt::print(
      "\nA drawn case's times are its median and p99 frame over the bare loop's median and p99, each "
      "the mean of the runs just before and just after it.\n");
  return 0;
}

}  // namespace
}  // namespace stagor

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--scene-changes") return stagor::SceneChanges(argv[2]);
  return stagor::Table();
}
