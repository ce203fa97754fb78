/*
 * Eases two images toward one clamped value and can pin the bar over a world object. OnLateFrame
 * limits the value, moves shown_ and lagShown_ toward it, writes both fill amounts and then calls
 * Follow; Snap skips the easing.
 */
#include "kits/bars/value_bar.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_projection.h"

namespace stagor {

namespace {
// The exponential makes the easing independent of frame rate. At rate 12 and 1/60 s a step covers
// 1 - exp(-0.2), about 18% of the gap. The last thousandth is jumped, or the goal would only be
// approached.
float Ease(float shown, float goal, float rate, float dt) {
  if (rate <= 0) return goal;
  float next = shown + (goal - shown) * (1 - std::exp(-rate * dt));
  return std::abs(goal - next) < 1e-3f ? goal : next;
}
}  // namespace

void ValueBar::Describe(Type<ValueBar>& type) {
  type.Field("fill", &ValueBar::fill)
      .Field("lag", &ValueBar::lag)
      .Field("value", &ValueBar::value)
      .Field("smoothing", &ValueBar::smoothing)
      .Field("lagSmoothing", &ValueBar::lagSmoothing)
      .Field("follow", &ValueBar::follow)
      .Field("worldOffset", &ValueBar::worldOffset)
      .Method("SetValue", &ValueBar::SetValue)
      .Method("Snap", &ValueBar::Snap);
}

void ValueBar::OnCreate() {
  // Follow hides and shows the bar through this group's alpha.
  if (!GetComponent<ui::CanvasGroup>()) Owner().AddComponent<ui::CanvasGroup>();
}

void ValueBar::OnEnable() { Snap(); }

// Not-a-number and infinity both give an empty bar.
void ValueBar::SetValue(float share) { value = std::isfinite(share) ? math::Clamp01(share) : 0.0f; }

void ValueBar::SetFraction(float current, float maximum) { SetValue(maximum > 0 ? current / maximum : 0.0f); }

void ValueBar::Snap() {
  SetValue(value);
  shown_ = lagShown_ = value;
  if (ui::Image* image = fill.Get()) image->fillAmount = shown_;
  if (ui::Image* image = lag.Get()) image->fillAmount = lagShown_;
}

void ValueBar::OnLateFrame() {
  float dt = Time::RealDelta();
  // The field is public and may have been written directly, so it is limited again before use.
  SetValue(value);
  shown_ = Ease(shown_, value, smoothing, dt);
  // The lag band only trails losses; a gain shows at once.
  lagShown_ = value > lagShown_ ? value : Ease(lagShown_, value, lagSmoothing, dt);
  if (ui::Image* image = fill.Get()) image->fillAmount = shown_;
  if (ui::Image* image = lag.Get()) image->fillAmount = lagShown_;
  Follow();
}

void ValueBar::Follow() {
  if (follow.generation == 0) return;  // never set: the bar stays where it was laid out
  auto* group = GetComponent<ui::CanvasGroup>();
  Transform* target = follow.Get();
  auto projected =
      target ? ui::ProjectToScreen(target->Position() + worldOffset, ui::UiSystem::Get().ScreenSize())
             : std::nullopt;
  // Hidden by alpha alone, so this component keeps running and can show the bar again when the
  // target is back in view.
  if (group) group->alpha = projected ? 1.0f : 0.0f;
  if (!projected) return;
  if (auto* rect = GetComponent<ui::RectTransform>()) ui::PlaceAtScreenPoint(*rect, projected->screen);
}

}  // namespace stagor
