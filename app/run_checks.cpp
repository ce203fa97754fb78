#include "app/run_checks.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
// The city is some 300 m square; falling off the world returns the player from about 1000 m up.
constexpr float kWorldHalfWidth = 1000;
constexpr float kWorldBottom = -200, kWorldTop = 1500;
constexpr long kFramesPerSecond = 60;
// A pause with nothing on screen to end it fails after this long; one with controls, after the longer
// time, in which a player trying them all would have found the way out.
constexpr long kPauseWithoutControls = 10 * kFramesPerSecond;
constexpr long kLongestPause = 5 * 60 * kFramesPerSecond;
constexpr long kCountSample = 60 * kFramesPerSecond;
// Samples in a row, a minute apart, that may each be higher than the last before the count is a leak.
constexpr size_t kRisingSamples = 10;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first object below `transform` whose position is not finite, or null.
const Transform* FirstNotFinite(const Transform& transform) {
  if (!Finite(transform.LocalPosition()) || !Finite(transform.Position())) return &transform;
  for (const Transform* child : transform.Children())
    if (const Transform* bad = FirstNotFinite(*child)) return bad;
  return nullptr;
}

bool KeepsRising(const std::vector<size_t>& samples) {
  if (samples.size() <= kRisingSamples) return false;
  for (size_t i = samples.size() - kRisingSamples; i < samples.size(); ++i)
    if (samples[i] <= samples[i - 1]) return false;
  return true;
}

// Whether a press at a window point reaches `control`: the topmost UI there is the control or inside it.
bool OnTop(const SceneObject& control, Vec2 point) {
  ScreenSize window = Application::WindowSize();
  if (window.width <= 0 || window.height <= 0) return false;
  Vec2 scale = ui::UiSystem::Get().ScreenSize() / Vec2(float(window.width), float(window.height));
  std::optional<ui::UiHit> hit = ui::UiSystem::Get().Raycast(point * scale);
  if (!hit || !hit->object) return false;
  for (const Transform* at = &hit->object->GetTransform(); at; at = at->Parent())
    if (&at->Owner() == &control) return true;
  return false;
}

std::string Joined(const std::vector<size_t>& samples) {
  std::string text;
  for (size_t value : samples) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return text;
}
}  // namespace

std::vector<ScreenControl> RunChecks::ControlsOnScreen() {
  std::vector<ScreenControl> controls;
  // The window, which the resolution setting may have resized since the start.
  ScreenSize window = Application::WindowSize();
  const ScreenCover& cover = App::Cover();
  if (cover.active && !cover.control.empty())
    controls.push_back({"",
                        {cover.controlRect[0] + cover.controlRect[2] * 0.5f,
                         cover.controlRect[1] + cover.controlRect[3] * 0.5f}});
  for (ui::Selectable* control : World::FindObjectsOfType<ui::Selectable>()) {
    if (!control->IsInteractable()) continue;
    std::string path = control->Owner().Path();
    std::optional<ScreenRect> rect = Input::LocateUi(path);
    if (!rect || rect->width <= 0 || rect->height <= 0) continue;
    Vec2 centre = rect->Center();
    if (centre.x < 0 || centre.y < 0 || centre.x >= float(window.width) || centre.y >= float(window.height))
      continue;
    if (!OnTop(control->Owner(), centre)) continue;
    controls.push_back({path, centre});
  }
  return controls;
}

bool RunChecks::CheckNow() {
  bool passed = true;
  for (SceneObject* root : World::Roots()) {
    if (const Transform* bad = FirstNotFinite(root->GetTransform())) {
      Log::Error("check: the position of \"{}\" is not a finite number", bad->Owner().Path());
      passed = false;
    }
  }
  if (World::FindObjectOfType<StagorManager>()) {
    Vec3 player = StagorManager::DPosition();
    if (!Finite(player) || std::abs(player.x) > kWorldHalfWidth || std::abs(player.z) > kWorldHalfWidth ||
        player.y < kWorldBottom || player.y > kWorldTop) {
      Log::Error("check: the player is outside the world, at ({}, {}, {})", player.x, player.y, player.z);
      passed = false;
    }
  }
  return passed;
}

void RunChecks::Fail(const std::string& what) {
  Log::Error("check: {}", what);
  failed_ = true;
}

void RunChecks::SampleCounts() {
  if (World::ActiveScene().name != scene_) {
    scene_ = World::ActiveScene().name;
    objects_.clear();
    routines_.clear();
  }
  objects_.push_back(World::ObjectCount());
  routines_.push_back(World::RoutineCount());
  if (KeepsRising(objects_))
    Fail(fmt::format("the objects of \"{}\" rose every minute: {}", scene_, Joined(objects_)));
  else if (KeepsRising(routines_))
    Fail(fmt::format("the routines of \"{}\" rose every minute: {}", scene_, Joined(routines_)));
}

void RunChecks::Frame() {
  ++frame_;
  bool paused = Time::Scale() == 0 || App::FramesHeld();
  pausedFrames_ = paused ? pausedFrames_ + 1 : 0;
  if (frame_ % kFramesPerSecond == 0) {
    if (!CheckNow()) failed_ = true;
    bool controls = paused && !ControlsOnScreen().empty();
    pausedWithoutControls_ = paused && !controls ? pausedWithoutControls_ + kFramesPerSecond : 0;
    if (pausedWithoutControls_ >= kPauseWithoutControls)
      Fail(fmt::format("the game has been paused for {} s with nothing on screen to end it",
                       pausedWithoutControls_ / kFramesPerSecond));
  }
  if (pausedFrames_ >= kLongestPause)
    Fail(fmt::format("the game has been paused for {} s although every control was tried",
                     pausedFrames_ / kFramesPerSecond));
  if (frame_ % kCountSample == 0) SampleCounts();
}

void RegisterCheckCommand() {
  App::AddScriptCommand("check", [](const std::vector<std::string>& w) {
    if (w.size() != 1) throw std::invalid_argument("usage: check");
    RunChecks::CheckNow();
    return 0.0f;
  });
}

}  // namespace stagor
