#pragma once
// For the benchmarks that drive the game's world themselves: the game set up drawn at 1280x720 from a
// fresh profile, played through the start-up chain into the city.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/dump.h"
#include "engine/core/world.h"
#include "engine/platform/process.h"

namespace stagor {
void RegisterAll();

namespace bench {

/// Frames a scene may take to be reached through the start-up chain.
inline constexpr int kArrivalFrames = 60 * 60;

/// Runs frames of 1/60 s until `scene` is the active one; throws when it is not reached in time.
inline void RunUntil(const std::string& scene) {
  for (int i = 0; i < kArrivalFrames && World::ActiveScene().name != scene; ++i) {
    App::PumpEvents();
    World::Frame(1.0f / 60);
  }
  if (World::ActiveScene().name != scene) throw std::runtime_error("the start-up did not reach " + scene);
}

/// Starts the game drawn at 1280x720 with its data in `profile`, and plays into the city. Throws on
/// failure; the caller resets the world and shuts the program down after.
inline void StartInTheCity(const std::filesystem::path& profile) {
  AppSettings& settings = App::Settings();
  settings.width = 1280;
  settings.height = 720;
  settings.sizeGiven = settings.scripted = true;
  settings.startScene = "City";
  settings.programFolder = Process::ProgramFolder();
  settings.profile = profile;
  Content::UseRootsBeside(settings.programFolder, false);
  RegisterCore();
  RegisterAll();
  Layers::Load();
  App::RunStartup();
  World::LoadSceneNow(World::BuildScenes().front().name);
  RunUntil("City");
}

}  // namespace bench
}  // namespace stagor
