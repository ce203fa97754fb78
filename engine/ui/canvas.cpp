/*
 * Works out a canvas's pixel scale and answers questions about the tree by walking up from an
 * object towards the root. Enabling a canvas hands it to the UI system and disabling takes it
 * back, so the system's record follows the component's state. Creation guarantees a RectTransform
 * beside the canvas.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace stagor::ui {

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("sortOrder", &Canvas::sortOrder)
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor);
}

float Canvas::ScaleFor(const Vec2& screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return scaleFactor > 0 ? scaleFactor : 1.0f;
  // Blending in log space lets doubling and halving cancel out: at match 0.5, a 2560x360 screen
  // against 1280x720 gives logs 1 and -1, which blend to 0 and a scale of 1, where a plain average
  // of the ratios would give 1.25.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(math::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Canvas* Canvas::ParentCanvas() const {
  for (Transform* at = GetTransform().Parent(); at; at = at->Parent())
    if (auto* canvas = at->Owner().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
      return canvas;
  return nullptr;
}

void Canvas::OnCreate() {
  if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }
void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(*this); }

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void Mask::Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

bool GroupsAllowInteraction(const SceneObject& object) {
  for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
    for (CanvasGroup* group : at->Owner().GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      if (!group->interactable) return false;
      // Tested after the group's own flag, so a group that ignores its parents can still block its
      // subtree.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace stagor::ui
