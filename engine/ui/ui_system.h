#pragma once
// The UI's part of the frame. At the start of every frame (before the behaviours' hooks, and also while
// the game is paused) it lays the canvases out and turns the fingers it is fed into pointer events; when
// the picture is drawn it lays them out again and draws them into the renderer's overlay.
//
// Screen positions are pixels of the UI's screen, which is the render size: origin at the top left, y
// down. Fingers come from a source: the input module's touches, converted to those pixels.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer_event.h"

namespace stagor::ui {

class Canvas;
class Graphic;

/// One finger as the UI sees it this frame.
struct Finger {
  int id = 0;
  Vec2 position{0};  // UI screen pixels
  bool down = false;
};

/// The topmost thing of the UI under a point that takes pointers.
struct UiHit {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
};

class UiSystem final : public EngineSystem {
 public:
  /// The one UI system; it joins the world's frame the first time it is asked for.
  static UiSystem& Get();

  /// The UI's screen in pixels. The renderer's render size when there is one, else what was set.
  Vec2 ScreenSize() const;
  void SetScreenSize(const Vec2& pixels) { screenSize_ = pixels; }

  // ---- Pointers ------------------------------------------------------------------------------------
  /// Where the fingers come from; called once a frame. Without one there are none.
  void SetFingerSource(std::function<std::vector<Finger>()> source) { source_ = std::move(source); }
  /// What lies under a screen point behind the UI (a 3D collider's object), or nothing. A finger that
  /// misses the UI takes its enter, exit, down, up and click to that object as it would to a UI object.
  void SetWorldPicker(std::function<SceneObject*(const Vec2& screen)> picker) { picker_ = std::move(picker); }
  /// Counts fingers going down, and what the last one hit (nothing when it missed the UI).
  uint64_t PressCount() const { return pressCount_; }
  SceneObject* LastPressHit() const { return lastPressHit_.Get(); }
  /// Pixels a held finger must move before it counts as dragging.
  float dragThreshold = 10;

  /// Delivers this frame's pointer events for these fingers (what the frame start does).
  void ProcessFingers(const std::vector<Finger>& fingers);
  /// The topmost raycast target under a screen point, after the canvases' groups and masks.
  std::optional<UiHit> Raycast(const Vec2& screen);
  bool IsOverUi(const Vec2& screen) { return Raycast(screen).has_value(); }
  /// Whether a finger held now went down on the UI, or a free point is over it.
  bool IsFingerOverUi(int finger);
  /// The screen rectangle of the active UI object whose path ends with `suffix` ("Panel/Ok" matches
  /// "Canvas/Panel/Ok" but not "Canvas/Panel/NotOk"); the first in hierarchy order.
  std::optional<Rect> Locate(const std::string& suffix);

  // ---- Layout and drawing --------------------------------------------------------------------------
  /// Lays out every enabled canvas for the current screen size now.
  void UpdateLayout();
  /// Lays out and draws every enabled canvas into a fresh list.
  const DrawList& BuildDrawList();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  /// Enabled root canvases in drawing order (world canvases first, farthest first; then by sort order).
  std::vector<Canvas*> CanvasesInOrder() const;

  /// Forgets the fingers' state (tests, scene changes).
  void ResetPointers();

  void OnFrameBegin() override;
  void OnSceneUnload() override;

 private:
  UiSystem() = default;
  struct FingerState {
    Ref<SceneObject> pressed, hovered, dragTarget;
    Vec2 position{0}, pressPosition{0};
    bool down = false, dragging = false, overUi = false;
    bool tracked = false;  // its position is known from an earlier frame
    float pressTime = 0;
  };
  struct HitEntry {
    Graphic* graphic;
    Rect screen;
    std::optional<Rect> clip;
  };
  void Pass(DrawList* out);
  void VisitCanvas(Canvas& canvas, DrawList* out);
  void TrackFinger(const stagor::ui::Finger& finger, FingerState& state);
  void LiftFinger(int id, FingerState& state, bool gone);
  /// The UI object under a point, else the world picker's object; `overUi` tells which.
  SceneObject* PointedAt(const Vec2& screen, bool* overUi);

  Vec2 screenSize_{1280, 720};
  std::function<std::vector<stagor::ui::Finger>()> source_;
  std::function<SceneObject*(const Vec2&)> picker_;
  std::map<int, FingerState> fingers_;
  std::vector<Canvas*> canvases_;
  std::vector<HitEntry> hits_;  // in drawing order, from the last pass
  DrawList drawList_;
  bool joined_ = false;
  uint64_t pressCount_ = 0;
  Ref<SceneObject> lastPressHit_;
};

}  // namespace stagor::ui
