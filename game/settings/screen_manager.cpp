#include "game/settings/screen_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "game/framework/data_assets.h"
#include "kits/localisation/localisation.h"

namespace stagor {

namespace {
const std::vector<Vector2Int>* Resolutions() {
  ConstantScriptable* constant = DatassetManager::Instance() ? DatassetManager::Constant() : nullptr;
  return constant ? &constant->Resolutions : nullptr;
}
}  // namespace

ScreenPick ScreenManager::Limit(bool fullScreen, int width, int height, int displayWidth, int displayHeight) {
  int w = width, h = height;
  if (!fullScreen) {
    w = std::min(w, displayWidth);
    h = std::min(h, displayHeight);
  }
  if (h <= 0 || w <= 0) return {w, h};
  float r = float(w) / float(h);
  if (r > kWidest) w = int(float(h) * kWidest);
  if (r < kNarrowest) h = int(float(w) / kNarrowest);
  return {w, h};
}

void ScreenManager::Resize() {
  ScreenSize screen = Application::WindowSize();
  Resize(Application::FullScreen(), screen.width, screen.height);
}

void ScreenManager::Resize(bool fullScreen, int width, int height) {
  ScreenSize display = Application::DisplayResolution();
  ScreenPick pick = Limit(fullScreen, width, height, display.width, display.height);
  // A full screen keeps the display's shape; the picture inside keeps to the limits with bars.
  if (RenderSystem* render = RenderSystem::Get())
    render->GetRenderer().SetRenderSizeOptions({.height = 0, .minAspect = kNarrowest, .maxAspect = kWidest});
  Application::SetResolution(pick.width, pick.height, fullScreen);
}

bool ScreenManager::Exists(int index) {
  const std::vector<Vector2Int>* list = Resolutions();
  return list && index >= 0 && index < int(list->size());
}

std::string ScreenManager::ResolutionText(int index) {
  if (Exists(index)) {
    const Vector2Int& entry = (*Resolutions())[size_t(index)];
    return std::to_string(entry.x) + " X " + std::to_string(entry.y);
  }
  ScreenSize screen = Application::WindowSize();
  return std::to_string(screen.width) + " X " + std::to_string(screen.height);
}

void ScreenManager::SetResolution(bool fullScreen, int index) {
  if (!Exists(index)) {
    ScreenSize display = Application::DisplayResolution();
    Resize(fullScreen, display.width, display.height);
    return;
  }
  const Vector2Int& entry = (*Resolutions())[size_t(index)];
  Resize(fullScreen, entry.x, entry.y);
}

void ScreenManager::ScreenInit() {
  ScreenSize display = Application::DisplayResolution();
  Resize(true, display.width, display.height);
}

void ScreenManager::FullScreen(bool active) {
  ScreenSize screen = Application::WindowSize();
  Resize(active, screen.width, screen.height);
}

const std::vector<std::string>& LanguageUtility::LanguageList() {
  static const std::vector<std::string> kList = {"English", "日本語", "繁體中文", "简体中文"};
  return kList;
}

void LanguageUtility::SetLanguage(int index) {
  if (index < 0 || index >= int(LanguageList().size())) {
    Log::Warn("there is no language {}", index);
    return;
  }
  SetLanguage(LanguageList()[size_t(index)]);
}

void LanguageUtility::SetLanguage(const std::string& name) {
  if (Localisation::HasLanguage(name)) Localisation::SetLanguage(name);
}

}  // namespace stagor
