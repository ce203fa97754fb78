// A bare loop of the renderer: a ground and a field of boxes under the sun with a shadow map and fog,
// timed per frame. Each box is its own mesh and material unless --instanced, so that the number of draw
// calls is the number of boxes.
//
//   bench_render_boxes [--boxes N] [--triangles T] [--instanced] [--frames F] [--size WxH]
//                      [--shadow S] [--screenshot FILE]
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"

using namespace stagor;

namespace {

// Builds the meshes, materials and draw items once, then submits the same list each frame and
// times it from the first submit until the renderer is idle. The options read from the command
// line settle the scene's size and the number of frames. The first ten frames are drawn but not
// counted; the rest are sorted for the percentiles. The draw counts come from the last frame
// alone.
struct Options {
  int boxes = 300;
  int triangles = 58000;
  bool instanced = false;
  int frames = 120;
  int width = 1280, height = 720;
  int shadow = 1024;
  std::string screenshot;
};

// A value that atoi finds no number in becomes 0. Frames are held to at least 1, so the list of
// times is never empty. A --size of just 800 changes the width and leaves the height at 720.
Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i on to the value, so the loop does not take it for an option.
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        fmt::print(stderr, "{} needs a value\n", arg);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--boxes")
      options.boxes = std::atoi(next());
    else if (arg == "--triangles")
      options.triangles = std::atoi(next());
    else if (arg == "--instanced")
      options.instanced = true;
    else if (arg == "--frames")
      options.frames = std::max(1, std::atoi(next()));
    else if (arg == "--shadow")
      options.shadow = std::atoi(next());
    else if (arg == "--screenshot")
      options.screenshot = next();
    else if (arg == "--size")
      std::sscanf(next(), "%dx%d", &options.width, &options.height);
    else {
      fmt::print(stderr, "unknown option {}\n", arg);
      std::exit(2);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  // Declared outside the try and before the renderer, so it outlives the renderer.
  std::unique_ptr<Window> window;
  try {
    window = Window::Open({.title = "render bench",
                           .width = options.width,
                           .height = options.height,
                           .headless = true,
                           .vsync = false});
  } catch (const DisplayError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  Renderer renderer(Process::ProgramFolder() + "/content/shaders");
  renderer.SetWindowSize(options.width, options.height);
  Environment environment;
  // A --shadow of 0 turns shadows off below, yet the resolution still gets at least 16.
  environment.shadowResolution = std::max(options.shadow, 16);
  environment.shadows = options.shadow > 0;
  renderer.SetEnvironment(environment);

  // Boxes of 12 * cuts^2 triangles, as near the asked total as whole cuts allow.
  int perBox = std::max(12, options.triangles / std::max(options.boxes, 1));
  // With the defaults, 58000 / 300 gives 193 triangles a box, the root of 193 / 12 rounds to 4
  // cuts, and each box ends up with 192.
  int cuts = std::max(1, int(std::lround(std::sqrt(perBox / 12.0))));
  std::vector<std::unique_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  int kinds = options.instanced ? 1 : options.boxes;
  for (int i = 0; i < kinds; ++i) {
    float hue = float(i % 7) / 7.0f;
    meshes.push_back(std::make_unique<Mesh>(BoxMesh(Vec3(2, 3 + float(i % 5), 2), Color(1), cuts)));
    auto material =
        std::make_shared<Material>(std::getenv("BENCH_SHADER") ? std::getenv("BENCH_SHADER") : "lit");
    material->SetColor("_Color", Color(0.6f + 0.4f * hue, 0.7f, 0.9f - 0.4f * hue, 1));
    materials.push_back(material);
  }
  Mesh ground(PlaneMesh(400, Color(0.55f, 0.7f, 0.45f, 1)));
  Material groundMaterial("lit");
  int side = int(std::ceil(std::sqrt(double(options.boxes))));
  std::vector<DrawItem> items;
  for (int i = 0; i < options.boxes; ++i) {
    int kind = options.instanced ? 0 : i;
    // The centre is at half the height of the box's kind, so each box stands on y 0: kind 2 is 5
    // high and centred at 2.5. The height goes by kind rather than i because instanced boxes all
    // share the mesh of kind 0.
    Vec3 at(float(i % side - side / 2) * 5.0f, 1.5f + float(kind % 5) * 0.5f, float(i / side) * 5.0f + 6.0f);
    DrawItem item;
    // Items hold plain pointers; the vectors above own the meshes and materials and must outlive
    // the frame loop.
    item.mesh = meshes[kind].get();
    item.material = materials[kind].get();
    item.world = math::TRS(at, math::Euler(0, float(i * 37 % 90), 0), Vec3(1));
    item.tint = Color(1.0f, 0.85f + 0.15f * float(i % 3) / 2.0f, 1.0f, 1);
    items.push_back(item);
  }
  CameraView camera;
  camera.position = Vec3(0, 22, -28);
  camera.rotation = math::Euler(32, 0, 0);
  camera.farPlane = 500;

  std::vector<double> times;
  RenderStats stats;
  for (int frame = 0; frame < options.frames + 10; ++frame) {
    auto start = std::chrono::steady_clock::now();
    for (const DrawItem& item : items) renderer.Submit(item);
    renderer.Submit({.mesh = &ground, .material = &groundMaterial});
    renderer.AddCamera(camera);
    renderer.Render();
    renderer.WaitIdle();  // as a swap would
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (frame >= 10) times.push_back(ms);
    stats = renderer.Stats();
  }
  if (!options.screenshot.empty()) renderer.Capture().SavePng(options.screenshot);
  std::sort(times.begin(), times.end());
  fmt::print("{}\n", window->Describe());
  fmt::print("boxes {} ({} triangles each){}, shadow {}: {} draws ({} shadow), {} triangles drawn\n",
             options.boxes, 12 * cuts * cuts, options.instanced ? ", instanced" : "", options.shadow,
             stats.drawCalls, stats.shadowDraws, stats.triangles);
  // The benchmark table scans this line for its opening words, the median and then the p99, so
  // their wording and order must stay. For 120 frames the p99 is entry 118 of 0 to 119, the second
  // slowest.
  fmt::print("ms per frame: median {:.2f}, p99 {:.2f}, p90 {:.2f}, min {:.2f}\n", times[times.size() / 2],
             times[std::min(times.size() - 1, times.size() * 99 / 100)], times[times.size() * 9 / 10],
             times.front());
  return 0;
}
