#include "app/game_app.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "app/core_commands.h"
#include "app/frame_statistics.h"
#include "app/random_player.h"
#include "app/run_checks.h"
#include "app/script.h"
#include "app/type_headers.h"
#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_ads.h"
#include "engine/platform/process.h"

namespace stagor {

void RegisterAll();

namespace {
constexpr float kScriptFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall is not allowed to throw the simulation far ahead
bool InBuildList(const std::string& scene) {
  for (const SceneInfo& info : World::BuildScenes())
    if (info.name == scene) return true;
  return false;
}

// Where the wall clock of a scripted run starts: 2026-06-01 09:00 UTC.
constexpr double kScriptedClockStart = 1780304400;

// `--scene list` prints the sample scenes of this table instead of playing.
constexpr const char* kListScenes = "list";
constexpr const char* kSampleTable = "data/sample_scenes.json";

int PrintSampleScenes() {
  try {
    nlohmann::json table = nlohmann::json::parse(Content::ReadText(kSampleTable), nullptr, true, true);
    for (const auto& row : table.at("scenes")) {
      const std::string name = row.at("name").get<std::string>();
      std::printf("%s%s\n  holds: %s\n  keys:  %s\n", name.c_str(),
                  World::SceneExists(name) ? "" : "  (missing)", row.value("holds", "").c_str(),
                  row.value("keys", "").c_str());
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s: %s\n", kSampleTable, error.what());
    return 1;
  }
}

// Seconds of real time the start-up chain may take to reach the --scene target before the run gives up.
// Real time, because the chain waits for downloads that scripted frames do not hurry.
constexpr double kStartUpSeconds = 60;

}  // namespace

int RunGame(int argc, char** argv) {
  CLI::App cli{"Stagor: a deer with a stretching neck runs riot in a city."};
  AppSettings& settings = App::Settings();
  std::string size, script, stats, describe;
  cli.add_option(
      "--scene", settings.startScene,
      "Go through the start-up unattended, then load this scene; \"--scene list\" lists the sample "
      "scenes with what they hold and their keys");
  cli.add_option("--size", size, "Window size standing for the display, WxH");
  cli.add_option("--profile", settings.profile, "The data folder for preferences and saves");
  cli.add_option("--config-url", settings.configUrl, "Base address of the configuration server");
  cli.add_option("--script", script, "Play this script, 1/60 s a frame, then quit");
  cli.add_flag("--headless", settings.headless, "Draw nothing but screenshots; no display needed");
  CLI::Option* seed =
      cli.add_option("--seed", settings.seed, "Seed of the random numbers; without it, a fresh one");
  cli.add_option("--stats", stats, "Write frame statistics here at the end");
  cli.add_option("--record-audio", settings.recordAudio,
                 "Mix into this WAV file (32-bit float stereo, 48 kHz) instead of the speakers");
  cli.add_option("--describe", describe,
                 "Print a type's header, topic document, fields and methods, then quit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error) == 0 ? 0 : 2;
  }
  if (!size.empty()) {
    int width = 0, height = 0;
    char end = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &end) != 2 || width < 16 || height < 16 ||
        width > 16384 || height > 16384) {
      std::fprintf(stderr, "error: --size takes WIDTHxHEIGHT, such as 1280x720\n");
      return 2;
    }
    settings.width = width;
    settings.height = height;
    settings.sizeGiven = true;
  }
  settings.scripted = !script.empty();
  settings.programFolder = Process::ProgramFolder();
  Content::UseRootsBeside(settings.programFolder, std::getenv("STAGOR_TEST_CONTENT") != nullptr);
  if (settings.startScene == kListScenes) return PrintSampleScenes();
  // Without a seed every start draws its own, so that two installs do not play out alike.
  if (seed->count() == 0) settings.seed = std::random_device{}() | (uint64_t(std::random_device{}()) << 32);
  Random::Seed(settings.seed);
  if (settings.scripted) Time::FollowFrames(kScriptedClockStart);

  std::optional<Script> player;
  try {
    RegisterCore();
    RegisterAll();
    if (!describe.empty()) {
      const TypeInfo* type = Types::Find(describe);
      if (!type) {
        std::fprintf(stderr, "error: no type is registered as \"%s\"\n", describe.c_str());
        return 2;
      }
      std::fputs(DescribeType(*type).c_str(), stdout);
      return 0;
    }
    RegisterCoreCommands();
    // What the cover took (its control's key or click) never reaches the game under it.
    DesktopAds::SetInputRelease(&Input::ReleaseAndForget);
    // The cover reads the input's own state, which made events reach as real ones do.
    DesktopAds::SetControlInput([](const float* r) {
      Vec2 at = Input::MousePositionLive();
      bool onControl = Input::GetMouseButtonLive(0) && at.x >= r[0] && at.x <= r[0] + r[2] && at.y >= r[1] &&
                       at.y <= r[1] + r[3];
      return onControl || Input::GetKeyLive("Escape") || Input::GetKeyLive("Space") ||
             Input::GetKeyLive("Return");
    });
    RegisterInputCommands();
    RegisterUiCommands();
    RegisterAudioCommands();
    RandomPlayer::Register();
    RegisterCheckCommand();
    Layers::Load();
    Tags::Load();
    if (!script.empty()) player = Script::Load(script);
    if (!settings.startScene.empty() && !World::SceneExists(settings.startScene))
      throw std::runtime_error("there is no scene \"" + settings.startScene + "\"");
    App::RunStartup();
    if (World::BuildScenes().empty() && settings.startScene.empty())
      throw std::runtime_error("no scene to start with: content/scenes/index.json lists none");
    // --scene with a scene of the build list goes through the start-up chain, which ends in it; a script
    // begins once it is there. Scenes outside the list (test yards, samples) load at once.
    bool chained =
        !World::BuildScenes().empty() && (settings.startScene.empty() || InBuildList(settings.startScene));
    World::LoadSceneNow(chained ? World::BuildScenes().front().name : settings.startScene);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    App::RunShutdown();
    return 1;
  }

  FrameStatistics statistics;
  double last = Process::SteadySeconds();
  bool arrived = settings.startScene.empty() || World::ActiveScene().name == settings.startScene;
  double startUpBegan = Process::SteadySeconds();
  while (!App::QuitRequested()) {
    if (!arrived) {
      arrived = World::ActiveScene().name == settings.startScene && !World::ActiveScene().name.empty();
      if (!arrived && Process::SteadySeconds() - startUpBegan > kStartUpSeconds) {
        Log::Error("the start-up did not reach \"{}\"", settings.startScene);
        break;
      }
    }
    if (player && arrived && !player->Waiting() && !player->RunUntilWait()) break;
    if (player && arrived) RandomPlayer::BeforeFrame();
    if (player && player->TakeMark()) statistics = {};
    double begin = Process::SteadySeconds();
    float dt = kScriptFrame;
    if (!player) dt = float(std::min<double>(begin - last, kLongestFrame));
    last = begin;
    App::Stats() = {};
    App::PumpEvents();
    // A full cover (a stand-in ad) holds the game: its frames wait and only the cover is drawn.
    if (App::FramesHeld()) {
      if (App::DrawHeldFrame()) App::DrawHeldFrame()();
    } else {
      World::Frame(dt);
    }
    double work = Process::SteadySeconds() - begin;
    statistics.Add(work * 1000.0, App::Stats().drawCalls, App::Stats().triangles);
    if (player) {
      player->FrameDone();
    } else {
      double budget = 1.0 / App::TargetFrameRate();
      Process::SleepSeconds(budget - work);
    }
  }
  RandomPlayer::End();
  if (!stats.empty()) statistics.Write(stats);
  World::Reset();
  App::RunShutdown();
  if (Log::ErrorCount() > 0) {
    std::fprintf(stderr, "error: the run reported %d error(s)\n", Log::ErrorCount());
    return 1;
  }
  return 0;
}

}  // namespace stagor
