// The navigation baker: `bake_navmesh FOLDER` loads every scene of the content the way the game loads it,
// lets its navigation surface bake at its start, and keeps each bake as FOLDER/navmesh/SCENE.bin, where
// the game finds it instead of baking while the scene loads. Scenes without a surface leave no file. What
// the game prints on the way goes to FOLDER/navmesh.log; the baker's own lines stay on the console.
#include <fmt/core.h>

#include <unistd.h>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/platform/process.h"

namespace stagor {
void RegisterAll();
}

int main(int argc, char** argv) {
  using namespace stagor;
  namespace fs = std::filesystem;
  if (argc != 2) {
    fmt::print(stderr, "usage: bake_navmesh OUTPUT_FOLDER\n");
    return 2;
  }
  fs::path output = fs::absolute(argv[1]);
  fs::create_directories(output);
  std::FILE* console = fdopen(dup(2), "w");
  std::fflush(stdout);
  if (!std::freopen((output / "navmesh.log").c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) {
    fmt::print(console, "bake_navmesh: cannot write {}\n", (output / "navmesh.log").string());
    return 1;
  }
  fs::path profile = fs::temp_directory_path() / fmt::format("stagor_bake_navmesh_{}", ::getpid());
  AppSettings& settings = App::Settings();
  settings.headless = settings.scripted = true;
  settings.programFolder = Process::ProgramFolder();
  settings.profile = profile.string();
  Content::UseRootsBeside(settings.programFolder, false);
  Random::Seed(settings.seed);  // the game's own seed, so that anything placed at random lands alike
  int status = 0, faults = 0;
  try {
    fs::remove_all(output / "navmesh");
    fs::create_directories(output / "navmesh");
    RegisterCore();
    RegisterAll();
    Layers::Load();
    Tags::Load();
    App::RunStartup();
    NavMeshSurface::BakeInto(output);
    for (const std::string& path : Content::List("scenes", ".json")) {
      fs::path file(path);
      if (file.parent_path() != "scenes" || file.stem() == "index") continue;
      std::string scene = file.stem().string();
      // Scenes out of the start-up order may miss what earlier ones leave (the title's music): their
      // errors count only where they bake.
      int errors = Log::ErrorCount();
      World::LoadSceneNow(scene);
      World::Frame(1.0f / 60);  // the starts, where the surface bakes
      if (fs::exists(output / NavMeshSurface::BakeFile(scene))) {
        fmt::print("baked the navigation mesh of \"{}\"\n", scene);
        faults += Log::ErrorCount() - errors;
      }
    }
  } catch (const std::exception& error) {
    fmt::print(console, "bake_navmesh: {}\n", error.what());
    status = 1;
  }
  NavMeshSurface::BakeInto({});
  World::Reset();
  App::RunShutdown();
  fs::remove_all(profile);
  if (status == 0 && faults > 0) {
    fmt::print(console, "bake_navmesh: the baked scenes reported {} error(s); see {}\n", faults,
               (output / "navmesh.log").string());
    status = 1;
  }
  return status;
}
