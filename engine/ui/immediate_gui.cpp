/*
 * Runs the enabled GuiBehaviours' OnGUI once per late frame and backs the Gui calls made there
 * with ordinary UI objects under one canvas. The counters restart with each pass, so a control is
 * known only by its place in the call order. A call takes the pooled object of that number,
 * positions it and, for a slider, reads the pointer at once. The pass comes into being when a
 * GuiBehaviour is first enabled or a Gui function is first called.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/enabled_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace stagor {

namespace {

constexpr int kSortOrder = 1000;  // above every canvas of the scenes
constexpr float kThumbWidth = 12;
const Color kTrackColor(0.15f, 0.17f, 0.22f, 0.8f), kThumbColor(0.92f, 0.92f, 0.96f, 1);

/// Shows the controls of one pass on pooled objects: the n-th label of a pass reuses the n-th label
/// object, and what a pass leaves unused is hidden.
class GuiPass final : public EngineSystem {
 public:
  static GuiPass& Get() {
    static GuiPass* pass = [] {
      auto* made = new GuiPass();  // lives as long as the world's systems
      World::AddSystem(made);
      return made;
    }();
    return *pass;
  }

  void OnLateFrame() override {
    // A copy, since an OnGUI that enables or disables a behaviour changes the list; the Enabled
    // check below then skips one that was switched off earlier in the pass.
    const std::vector<GuiBehaviour*> behaviours = EnabledList<GuiBehaviour>::Items();
    labels_ = sliders_ = 0;
    if (!behaviours.empty()) {
      for (GuiBehaviour* behaviour : behaviours)
        if (behaviour->Enabled()) World::Guard(*behaviour, "OnGUI", [&] { behaviour->OnGUI(); });
    }
    // Without this the index would outlive the drag, and the next press anywhere would move the
    // old slider.
    if (!Input::GetMouseButton(0)) activeSlider_ = -1;
    Hide(labelObjects_, labels_);
    Hide(sliderObjects_, sliders_);
    controls_ = labels_ + sliders_;
  }
  // Forgets the pooled objects, so the next control builds a new root and new objects instead of
  // reaching for those of the old scene.
  void OnSceneUnload() override {
    labelObjects_.clear();
    sliderObjects_.clear();
    root_ = nullptr;
    activeSlider_ = -1;
  }

  void Label(const ui::Rect& rect, const std::string& text) {
    SceneObject& object = Take(labelObjects_, labels_++, "Label", false);
    Place(object, rect);
    object.GetComponent<ui::Text>()->SetText(text);
  }

  float Slider(const ui::Rect& rect, float value, float left, float right) {
    const int index = sliders_++;
    SceneObject& object = Take(sliderObjects_, index, "Slider", true);
    Place(object, rect);
    const float low = std::min(left, right), high = std::max(left, right);
    value = std::clamp(value, low, high);
    const Vec2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0) && rect.Contains(mouse)) activeSlider_ = index;
    // At least 1, so a slider no wider than its thumb doesn't divide by zero.
    const float travel = std::max(rect.width - kThumbWidth, 1.0f);
    if (activeSlider_ == index && Input::GetMouseButton(0)) {
      // With x 50, width 120 and the pointer at 110, travel is 108 and the share is (110 - 50 - 6)
      // / 108 = 0.5. Subtracting half the thumb centres it under the pointer.
      const float share = std::clamp((mouse.x - rect.x - kThumbWidth / 2) / travel, 0.0f, 1.0f);
      value = left + (right - left) * share;
    }
    // Works for a reversed range too: left 10, right 0 and value 2 give -8 / -10 = 0.8. Equal ends
    // leave no span to divide by, so the thumb stays at the left.
    const float share = right == left ? 0 : (value - left) / (right - left);
    auto* thumb = object.GetTransform().Child(0)->Owner().GetComponent<ui::RectTransform>();
    thumb->anchoredPosition = Vec2(share * travel, 0);
    return value;
  }

  int controls_ = 0;

 private:
  SceneObject& Root() {
    if (!root_) {
      SceneObject& root = World::CreateObject("Immediate GUI");
      auto* rect = root.AddComponent<ui::RectTransform>();
      rect->Stretch();
      auto* canvas = root.AddComponent<ui::Canvas>();
      canvas->scaleMode = ui::ScaleMode::ConstantPixelSize;
      // Keeps one canvas unit equal to one screen pixel, which Place relies on when it takes pixel
      // numbers as units.
      canvas->scaleFactor = 1;
      canvas->sortOrder = kSortOrder;
      root_ = &root;
    }
    return *root_;
  }

  // Reuses the object in the slot if there still is one, and otherwise builds it and stores it
  // there. Colours and font size are set only on creation; position and text are up to the caller.
  SceneObject& Take(std::vector<Ref<SceneObject>>& pool, int index, const char* kind, bool slider) {
    if (size_t(index) < pool.size() && pool[size_t(index)]) {
      pool[size_t(index)]->SetActive(true);
      return *pool[size_t(index)];
    }
    SceneObject& object =
        World::CreateObject(std::string(kind) + " " + std::to_string(index), &Root().GetTransform());
    object.AddComponent<ui::RectTransform>();
    if (slider) {
      auto* track = object.AddComponent<ui::Image>();
      track->color = kTrackColor;
      track->cornerRadius = 4;
      SceneObject& thumb = World::CreateObject("Thumb", &object.GetTransform());
      auto* rect = thumb.AddComponent<ui::RectTransform>();
      rect->SetAnchors({0, 0}, {0, 1});
      rect->pivot = Vec2(0, 0.5f);
      rect->sizeDelta = Vec2(kThumbWidth, 0);
      auto* image = thumb.AddComponent<ui::Image>();
      image->color = kThumbColor;
      image->cornerRadius = 4;
    } else {
      auto* text = object.AddComponent<ui::Text>();
      text->fontSize = 18;
      text->raycastTarget = false;
    }
    if (size_t(index) >= pool.size()) pool.resize(size_t(index) + 1);
    pool[size_t(index)] = &object;
    return object;
  }

  /// Screen pixels, top left and y down, as the canvas's own units from its top left corner.
  static void Place(SceneObject& object, const ui::Rect& rect) {
    auto* transform = object.GetComponent<ui::RectTransform>();
    transform->SetAnchors({0, 1}, {0, 1});
    transform->pivot = Vec2(0, 1);
    transform->anchoredPosition = Vec2(rect.x, -rect.y);
    transform->sizeDelta = Vec2(rect.width, rect.height);
  }

  static void Hide(std::vector<Ref<SceneObject>>& pool, int used) {
    for (size_t i = size_t(used); i < pool.size(); ++i)
      if (pool[i]) pool[i]->SetActive(false);
  }

  Ref<SceneObject> root_;
  std::vector<Ref<SceneObject>> labelObjects_, sliderObjects_;
  int labels_ = 0, sliders_ = 0;
  int activeSlider_ = -1;  // the slider the held pointer went down on
};

}  // namespace

void GuiBehaviour::OnEnable() {
  GuiPass::Get();
  EnabledList<GuiBehaviour>::Add(this);
}

void GuiBehaviour::OnDisable() { EnabledList<GuiBehaviour>::Remove(this); }

namespace Gui {

void Label(const ui::Rect& rect, const std::string& text) { GuiPass::Get().Label(rect, text); }

float HorizontalSlider(const ui::Rect& rect, float value, float leftValue, float rightValue) {
  return GuiPass::Get().Slider(rect, value, leftValue, rightValue);
}

int LastPassControls() { return GuiPass::Get().controls_; }

}  // namespace Gui

}  // namespace stagor
