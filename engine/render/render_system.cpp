#include "engine/render/render_system.h"

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/render/cover_painter.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/post_process.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"

namespace stagor {

namespace {
std::unique_ptr<RenderSystem> active;
}  // namespace

RenderSystem* RenderSystem::Get() { return active.get(); }

RenderSystem::~RenderSystem() = default;

void RenderSystem::Start() {
  if (active) return;
  const AppSettings& settings = App::Settings();
  auto shaders = Content::Resolve("shaders/common.glsl");
  if (!shaders) throw std::runtime_error("the shaders are missing: no content file shaders/common.glsl");
  std::unique_ptr<RenderSystem> system(new RenderSystem());
  system->window_ = Window::Open({.width = settings.width,
                                  .height = settings.height,
                                  .headless = settings.headless,
                                  .vsync = !settings.scripted});
  Log::Info("drawing with {}", system->window_->Describe());
  system->renderer_ = std::make_unique<Renderer>(shaders->parent_path().string());
  system->renderer_->SetWindowSize(system->window_->Width(), system->window_->Height());
  active = std::move(system);
  World::AddSystem(active.get());
  App::AddEventPump([] {
    if (active) active->Pump();
  });
  App::Screenshot() = [](const std::string& path) { return active && active->Screenshot(path); };
  App::DrawHeldFrame() = [] {
    if (active) active->OnRender();
  };
}

void RenderSystem::Stop() {
  if (!active) return;
  World::RemoveSystem(active.get());
  App::Screenshot() = nullptr;
  App::DrawHeldFrame() = nullptr;
  active.reset();
}

void RenderSystem::AddEventListener(std::function<void(const void*)> listener) {
  listeners_.push_back(std::move(listener));
}

void RenderSystem::AddHandedEventListener(std::function<void(const void*)> listener) {
  handedListeners_.push_back(std::move(listener));
}

void RenderSystem::HandOn(const void* sdlEvent) {
  for (auto& listener : handedListeners_) listener(sdlEvent);
}

void RenderSystem::AddOverlayDrawer(std::function<void(Renderer&)> drawer) {
  overlayDrawers_.push_back(std::move(drawer));
}

void RenderSystem::Pump() {
  window_->PumpEvents([this](const void* event) {
    for (auto& listener : listeners_) listener(event);
  });
  if (window_->QuitRequested()) App::Quit();
}

void RenderSystem::Draw() {
  Renderer& renderer = *renderer_;
  renderer.SetWindowSize(window_->Width(), window_->Height());
  renderer.SetTime(Time::Now());
  renderer.SetEnvironment(GatherEnvironment());
  ColorGrade grade;
  if (const RenderEnvironment* environment = RenderEnvironment::Current()) {
    grade = {environment->grade, environment->gradeTint, environment->saturation, environment->contrast,
             environment->vignette};
  }
  renderer.SetColorGrade(PostProcessVolume::LayOver(grade));
  // A copy: a listener may make cameras of its own (a reflection's) while this runs.
  std::vector<Camera*> cameras = Camera::All();
  for (Camera* camera : cameras) {
    if (!camera->IsActiveAndEnabled()) continue;
    Camera::WillRender(*camera);
    renderer.AddCamera(camera->View());
  }
  for (Projector* projector : Projector::All()) {
    if (projector->IsActiveAndEnabled()) renderer.AddProjector(projector->View());
  }
  for (Light* light : Light::All()) {
    if (light->kind == LightKind::Point && light->IsActiveAndEnabled()) {
      renderer.AddPointLight(
          {light->GetTransform().Position(), light->range, light->color, light->intensity});
    }
  }
  for (MeshRenderer* mesh : MeshRenderer::All()) {
    if (mesh->IsActiveAndEnabled()) mesh->Submit(renderer);
  }
  for (EffectRenderer* effect : EffectRenderer::All()) {
    if (effect->IsActiveAndEnabled()) effect->Submit(renderer);
  }
  // The overlay is built while the driver draws the shadows.
  renderer.Render([&] {
    for (auto& drawer : overlayDrawers_) drawer(renderer);
    CoverPainter::Paint(App::Cover(), renderer.Overlay(), window_->Width(), window_->Height());
  });
  FrameStats& stats = App::Stats();
  stats.drawCalls += int(renderer.Stats().drawCalls);
  stats.triangles += int64_t(renderer.Stats().triangles);
}

void RenderSystem::OnRender() {
  if (window_->Headless()) return;
  // The picture drawn last frame is shown only now, after this frame's simulation: its commands were
  // handed to the driver at the end of that frame, so a driver that draws on threads of its own (software
  // GL) draws it while this thread simulates, and the wait for it comes here. One frame more of latency.
  if (pictureWaiting_) Show();
  Draw();
  renderer_->Flush();
  pictureWaiting_ = true;
}

void RenderSystem::Show() {
  renderer_->PresentTo(window_->Width(), window_->Height());
  window_->Present();
  pictureWaiting_ = false;
}

bool RenderSystem::Screenshot(const std::string& path) {
  // Drawn afresh, so that a headless run shows the frame as it stands now.
  Draw();
  renderer_->Capture().SavePng(path);
  return true;
}

}  // namespace stagor
