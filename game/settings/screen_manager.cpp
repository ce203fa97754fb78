/*
 * Turns a wanted screen size into one within the aspect limits and hands it to the platform. List
 * entries, the current window and the display's own size go through Resize, where Limit corrects
 * the shape and the renderer gets the same bounds before the resolution is set. UpFps takes a
 * separate route: it measures the frame rate and sets smaller full-screen sizes directly, without
 * Limit. The language functions turn a stored index into a name and pass it to Localisation.
 */
#include "game/settings/screen_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/data_assets.h"
#include "game/player/free_look_camera.h"
#include "kits/localisation/localisation.h"

namespace stagor {

namespace {
// Null when the data manager or its constants are absent; Exists then answers false and callers
// fall back as for an empty list.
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
  // A zero height would break the division below, so an empty or negative size goes back without a
  // shape correction.
  if (h <= 0 || w <= 0) return {w, h};
  // The ratio is taken once, so at most one side is corrected, and it shrinks: 2560 x 1080 in full
  // screen gives 2.37 and becomes 1920 x 1080, while 1024 x 768 gives 1.33 and becomes 1024 x 640.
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

int ScreenManager::SetNextResolution(bool /*fullScreen*/, int currentIndex) {
  // With three entries, 2 leads to 0 because there is no 3, and -1 leads to 0 as well. An empty
  // list also gives 0, and SetResolution then takes the display's size.
  int next = Exists(currentIndex + 1) ? currentIndex + 1 : 0;
  SetResolution(false, next);
  return next;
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
  // Settings::Language stores positions in this list and Settings::LanguageOf returns them, so
  // reordering it changes what saved settings mean. The texts are also the names Localisation is
  // asked for.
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

// ---- ScreenSizeUIText, UpFps, ShuBiaoSpeed ------------------------------------------------------------

void ScreenSizeUIText::Describe(Type<ScreenSizeUIText>& type) { type.Extends<Behaviour>(); }

void ScreenSizeUIText::UpdateMe() {
  if (!Alive(_TEXT)) _TEXT = GetComponent<ui::Text>();
  if (!Alive(_TEXT)) return;
  ScreenSize screen = Application::WindowSize(), display = Application::DisplayResolution();
  _TEXT->text = std::to_string(screen.width) + ":" + std::to_string(screen.height) + "\n" +
                std::to_string(display.width) + ":" + std::to_string(display.height);
}

void UpFps::Describe(Type<UpFps>& type) {
  type.Extends<Behaviour>();
  type.Field("showTime", &UpFps::showTime);
}

void UpFps::InitSolutions() {
  int w = Application::DisplayResolution().width;
  // A display 1920 wide gives 1728, 1536 and 1344; SetResolutionReduce relies on this falling
  // order.
  for (int i = 0; i < 3; ++i) resolutionWidths[size_t(i)] = w - int(float(w) * float(i + 1) * 0.1f);
}

void UpFps::SetResolution(int width) {
  ScreenSize display = Application::DisplayResolution();
  if (display.width <= 0) return;
  // Multiplying first keeps the integer division from losing the ratio: 1728 * 1080 / 1920 is 972,
  // whereas 1080 / 1920 alone would be 0.
  int height = width * display.height / display.width;
  Application::SetResolution(width, height, true);
  Log::Info("强制降低分辨率 目标分辨率为：{} {}  当前分辨率：{} {}", width, height, display.width,
            display.height);
}

void UpFps::SetResolutionReduce(float fps) {
  // One reading at or above the bound empties the list, so only an unbroken run of low ones
  // counts.
  if (fps < float(lowestFps))
    fpsList.push_back(fps);
  else
    fpsList.clear();
  if (fpsList.size() < 5) return;
  // Two readings stay behind, so three more low ones are enough for the next attempt, where the
  // first needed five.
  fpsList.erase(fpsList.begin(), fpsList.begin() + 3);
  ScreenSize display = Application::DisplayResolution();
  int w = display.width, h = display.height;
  if (w <= 0 || w < resolutionWidths.back()) return;
  for (int entry : resolutionWidths) {
    if (entry >= w) continue;
    int height = h * entry / w;
    Application::SetResolution(entry, height, true);
    Log::Info("由于帧率太低，强制降低分辨率 目标分辨率为：{} {}  当前分辨率：{} {}", entry, height, w, h);
    return;
  }
}

void UpFps::OnStart() {
  InitSolutions();
  // The first reduction waits for no measurement: the screen starts at nine tenths of the
  // display's width.
  SetResolution(resolutionWidths[0]);
}

void UpFps::OnFrame() {
  ++count;
  deltaTime += Time::Delta();
  if (deltaTime < showTime) return;
  // An average over the whole interval: 45 frames in 1 second give 45, which is below the default
  // bound of 50.
  float fps = float(count) / deltaTime;
  count = 0;
  deltaTime = 0;
  SetResolutionReduce(fps);
}

void ShuBiaoSpeed::Describe(Type<ShuBiaoSpeed>& type) { type.Extends<Behaviour>(); }

void ShuBiaoSpeed::OnStart() {
  if (auto* slider = GetComponent<ui::Slider>())
    slider->valueChanged.Connect(this, [](float value) { DFreeLookCamera::xSpeed = value; });
}

}  // namespace stagor
