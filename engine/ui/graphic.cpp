/*
 * Fades a graphic's tint from its current value to a target over real time, one AdvanceTint step
 * at a time.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"

namespace stagor::ui {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::OnCreate() {
  if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Graphic::FadeTint(const Color& target, float seconds) {
  // Asking again for the target of a running fade does not restart its clock.
  if (target == tintTo_ && (tintDuration_ > 0 || tint_ == target)) return;
  tintFrom_ = tint_;
  tintTo_ = target;
  tintTime_ = 0;
  tintDuration_ = seconds;
  if (seconds <= 0) tint_ = target;
}

void Graphic::AdvanceTint(float realSeconds) {
  if (tint_ == tintTo_) {
    tintDuration_ = 0;
    return;
  }
  tintTime_ += realSeconds;
  float t = tintDuration_ > 0 ? math::Clamp01(tintTime_ / tintDuration_) : 1.0f;
  tint_ = tintFrom_ + (tintTo_ - tintFrom_) * t;
  // Lands exactly on the target, so that the equality test above ends the fade.
  if (t >= 1) tint_ = tintTo_;
}

}  // namespace stagor::ui
