#pragma once
// A world with a screen canvas of the reference size and helpers to build UI objects and move fingers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace stagor::testing {

/// Writes every pointer hook it gets, as "label:hook:finger".
class PointerLog : public Component {
 public:
  std::string label;
  std::vector<std::string>* journal = nullptr;
  void OnPointerEnter(const PointerEvent& e) override { Note("enter", e); }
  void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

 private:
  void Note(const char* hook, const PointerEvent& e) {
    if (journal) journal->push_back(label + ":" + hook + ":" + std::to_string(e.finger));
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Types::Find("Test.PointerLog")) Types::Register<PointerLog>("Test.PointerLog");
    World::Reset();
    Log::ResetErrors();
    Time::SetScale(1);
    ui().ResetPointers();
    ui().SetFingerSource(nullptr);
    ui().SetScreenSize({1280, 720});
    canvasObject = &World::CreateObject("Canvas");
    canvas = canvasObject->AddComponent<ui::Canvas>();
  }
  void TearDown() override {
    ui().ResetPointers();
    ui().SetFingerSource(nullptr);
    Time::SetScale(1);
    World::Reset();
    EXPECT_EQ(Log::ErrorCount(), 0);
    Log::ResetErrors();
  }

  static ui::UiSystem& ui() { return ui::UiSystem::Get(); }

  /// A rectangle under `parent`: anchored at one point (its centre, canvas units from the parent's
  /// lower left when the anchor is (0, 0)), with an image that takes pointers.
  static SceneObject& Box(const std::string& name, SceneObject& parent, const Vec2& anchor,
                          const Vec2& position, const Vec2& size) {
    SceneObject& object = World::CreateObject(name, &parent.GetTransform());
    auto* rect = object.AddComponent<ui::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    object.AddComponent<ui::Image>();
    return object;
  }

  /// Runs frames with these fingers held (the frame start turns them into events).
  void Frames(const std::vector<ui::Finger>& fingers, int count = 1) {
    ui().SetFingerSource([fingers] { return fingers; });
    for (int i = 0; i < count; ++i) World::Frame(1.0f / 60);
  }
  /// A finger pressed at `from`, moved to `to` over `steps` frames and lifted.
  void Swipe(int finger, const Vec2& from, const Vec2& to, int steps = 6) {
    for (int i = 0; i <= steps; ++i) Frames({{finger, glm::mix(from, to, float(i) / float(steps)), true}});
    Frames({});
  }
  void Tap(int finger, const Vec2& at) {
    Frames({{finger, at, true}});
    Frames({});
  }

  SceneObject* canvasObject = nullptr;
  ui::Canvas* canvas = nullptr;
};

}  // namespace stagor::testing
