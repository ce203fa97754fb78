/*
 * Derives the start-up answers from the application settings on each call, so nothing is cached
 * here.
 */
#include "game/framework/startup.h"

#include "engine/core/app_services.h"
#include "engine/core/world.h"

namespace stagor {

std::string StartUp::TargetScene() {
  const std::string& scene = App::Settings().startScene;
  return scene.empty() ? "Main" : scene;
}

bool StartUp::Unattended() {
  const std::string& scene = App::Settings().startScene;
  if (scene.empty()) return false;
  for (const SceneInfo& info : World::BuildScenes())
    if (info.name == scene) return true;
  return false;
}

std::string StartUp::ConfigUrl() {
  std::string base = App::Settings().configUrl;
  if (base.empty()) return {};
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kConfigPath;
}

}  // namespace stagor
