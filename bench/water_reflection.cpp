// What the water's mirrored pictures add to a drawn frame of the city at 1280x720: from a few fixed
// views (a street with the sea hidden behind houses, the coast, the park's pond, the start), frames
// are timed in turns with every reflection on and off, and the means compared.
//
//   bench_water_reflection [--shots FOLDER] [STATS_FILE]
// prints one line per view; writes {"views": [...]} to the stats file and a picture of each view, with
// the reflections on, to the folder when given.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/drawn_city.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/scene_view.h"
#include "game/world/props/water_reflection.h"

namespace stagor {

namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 30, kTurns = 16, kFramesPerTurn = 12;
constexpr double kTarget = 0.15;  // of the frame without reflections

struct View {
  const char* name;
  Vec3 eye, target;
  bool start = false;  // the player camera's own view on arrival
};
constexpr View kViews[] = {
    {"the start", {}, {}, true},
    {"a street, the sea behind houses", {-30, 5, -60}, {-30, 3, 40}},
    {"the coast over the sea", {150, 9, 40}, {185, 0, -120}},
    {"the park's pond", {-128, 2.5, -14}, {-128, 0.5, 10}},
};

/// The mean without the fastest and the slowest tenth: a mirror drawn every other frame makes the frames
/// alternate, which a median would hide.
double TrimmedMean(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t cut = values.size() / 10;
  double sum = 0;
  for (size_t i = cut; i + cut < values.size(); ++i) sum += values[i];
  return values.size() > 2 * cut ? sum / double(values.size() - 2 * cut) : 0;
}

/// The water's setting: on, a surface mirrors every layer; off (the default), only the ground.
void MirrorEverything(bool on) {
  for (WaterReflection* water : WaterReflection::All()) water->IsEnabled(on);
}

void SetReflections(bool on) {
  for (WaterReflection* water : World::FindObjectsOfType<WaterReflection>(true)) water->SetEnabled(on);
}

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

struct Cost {
  double on = 0, off = 0;                     // ms a frame
  double cpuOn = 0, cpuOff = 0;               // processor ms a frame, over all of the program's threads
  int64_t extraTriangles = 0, triangles = 0;  // a frame's, those of the mirrors and those without
  int extraDraws = 0, draws = 0;
};

/// Frames timed one by one, in turns with the reflections on and off.
Cost Measure() {
  std::vector<double> on, off, cpuOn, cpuOff;
  FrameStats sums[2];
  for (int turn = 0; turn < kTurns; ++turn) {
    bool reflecting = turn % 2 == 0;
    SetReflections(reflecting);
    World::Frame(kFrame);  // the texture and the mirror cameras are made again here, untimed
    for (int i = 0; i < kFramesPerTurn; ++i) {
      auto start = std::chrono::steady_clock::now();
      double cpu = CpuMs();
      App::PumpEvents();
      App::Stats() = {};
      World::Frame(kFrame);
      (reflecting ? cpuOn : cpuOff).push_back(CpuMs() - cpu);
      sums[reflecting].drawCalls += App::Stats().drawCalls;
      sums[reflecting].triangles += App::Stats().triangles;
      (reflecting ? on : off)
          .push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  SetReflections(true);
  int frames = kTurns / 2 * kFramesPerTurn;
  return {.on = TrimmedMean(on),
          .off = TrimmedMean(off),
          .cpuOn = TrimmedMean(cpuOn),
          .cpuOff = TrimmedMean(cpuOff),
          .extraTriangles = (sums[1].triangles - sums[0].triangles) / frames,
          .triangles = sums[0].triangles / frames,
          .extraDraws = (sums[1].drawCalls - sums[0].drawCalls) / frames,
          .draws = sums[0].drawCalls / frames};
}

int Run(const std::string& statsFile, const std::string& shots) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  fs::path profile = fs::temp_directory_path() / fmt::format("stagor_reflection_{}", ::getpid());
  nlohmann::ordered_json out;
  bool met = true;
  try {
    bench::StartInTheCity(profile);
    for (int i = 0; i < kSettleFrames; ++i) World::Frame(kFrame);
    Camera* player = Camera::Main();
    if (!player) throw std::runtime_error("the city has no camera");
    // A camera of the bench's own stands in for the player's, so that the rig moves nothing.
    SceneObject& eye = World::CreateObject("Bench Camera");
    auto* camera = eye.AddComponent<Camera>();
    camera->fieldOfView = player->fieldOfView;
    camera->nearPlane = player->nearPlane;
    camera->farPlane = player->farPlane;
    camera->cullingMask = player->cullingMask;
    camera->depth = player->depth;
    eye.GetTransform().SetPositionAndRotation(player->GetTransform().Position(),
                                              player->GetTransform().Rotation());
    player->SetEnabled(false);
    for (bool everything : {false, true}) {
      MirrorEverything(everything);
      for (const View& view : kViews) {
        if (!view.start) {
          eye.GetTransform().SetPosition(view.eye);
          eye.GetTransform().LookAt(view.target);
        } else {
          eye.GetTransform().SetPositionAndRotation(player->GetTransform().Position(),
                                                    player->GetTransform().Rotation());
        }
        for (int i = 0; i < kSettleFrames; ++i) World::Frame(kFrame);
        std::string name = fmt::format("{}, {}", view.name, everything ? "setting on" : "setting off");
        if (!shots.empty()) {
          fs::create_directories(shots);
          RenderSystem::Get()->Screenshot(
              (fs::path(shots) / fmt::format("view{}_{}.png", &view - kViews, everything ? "on" : "off"))
                  .string());
        }
        Cost cost = Measure();
        double added = cost.off > 0 ? (cost.on - cost.off) / cost.off : 0;
        met = met && added <= kTarget;
        double cpuAdded = cost.cpuOff > 0 ? (cost.cpuOn - cost.cpuOff) / cost.cpuOff : 0;
        std::printf(
            "%-44s  with %.2f ms, without %.2f ms: adds %.0f %%; processor time adds %.0f %% (%d draws, "
            "%lldk "
            "triangles to %d, %lldk)\n",
            name.c_str(), cost.on, cost.off, added * 100, cpuAdded * 100, cost.extraDraws,
            (long long)(cost.extraTriangles / 1000), cost.draws, (long long)(cost.triangles / 1000));
        out["views"].push_back({{"view", name},
                                {"on_ms", cost.on},
                                {"off_ms", cost.off},
                                {"added", added},
                                {"processor_added", cpuAdded},
                                {"draws", cost.extraDraws},
                                {"triangles", cost.extraTriangles}});
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    met = false;
  }
  World::Reset();
  App::RunShutdown();
  fs::remove_all(profile);
  if (!statsFile.empty()) std::ofstream(statsFile) << out.dump(1) << "\n";
  return out.contains("views") && met ? 0 : 1;
}

}  // namespace
}  // namespace stagor

int main(int argc, char** argv) {
  std::string stats, shots;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--shots" && i + 1 < argc)
      shots = argv[++i];
    else
      stats = argv[i];
  }
  return stagor::Run(stats, shots);
}
