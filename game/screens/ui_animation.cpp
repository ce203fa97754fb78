/*
 * Runs one tween at a time over a panel's position and, if wanted, its scale. SetActive records
 * the resting place on first use and then goes to Activate or Disactivate, which either switch the
 * object directly or hand both end points to Begin. OnFrame advances what Begin stored. The object
 * stays active during a close and is switched off only at its end, so IsActive remains true until
 * then.
 */
#include "game/screens/ui_animation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace stagor {

namespace {

// Eases in and out, overshooting a little at both ends.
float InOutBack(float t) {
  constexpr float c = 1.70158f * 1.525f;
  // Moving from 0 to 100, this gives about -10 at t = 0.25 and 110 at t = 0.75, yet exactly 0 and
  // 100 at the ends.
  if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2;
  float u = 2 * t - 2;
  return (u * u * ((c + 1) * u + c) + 2) / 2;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

}  // namespace

void UIAnimation::Describe(Type<UIAnimation>& type) {
  type.Extends<Behaviour>();
  type.Field("move", &UIAnimation::move);
  type.Field("scaleChange", &UIAnimation::scaleChange);
  type.Field("scale", &UIAnimation::scale);
  type.Field("duration", &UIAnimation::duration);
  type.Method("SetActive", &UIAnimation::SetActive);
  type.Method("Change", &UIAnimation::Change);
}

bool UIAnimation::IsActive() const { return Owner().ActiveSelf(); }

void UIAnimation::SetActive(bool active) {
  if (!setupDone) Setup();
  active ? Activate() : Disactivate();
}

void UIAnimation::Change() {
  Log::Info("Change");
  SetActive(!IsActive());
}

void UIAnimation::Setup() {
  setupDone = true;
  // Must be read before the first Place, or an offset position would be taken for the resting
  // place. Later changes to `move` have no effect.
  originalLocalPosition = Position();
  moveLocalPosition = originalLocalPosition + move;
}

Vec3 UIAnimation::Position() const {
  if (auto* rect = GetComponent<ui::RectTransform>())
    return {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  return GetTransform().LocalPosition();
}

void UIAnimation::Place(const Vec3& position) {
  if (auto* rect = GetComponent<ui::RectTransform>())
    rect->anchoredPosition = {position.x, position.y};
  else
    GetTransform().SetLocalPosition(position);
}

void UIAnimation::Activate() {
  if (IsActive()) return;  // also while closing: the close runs on
  Owner().SetActive(true);
  // A duration of zero must not reach OnFrame, which divides by it.
  if (duration <= 0 || Time::Scale() == 0) {
    running_ = false;
    // A finished close leaves the panel at its offset, so an instant opening has to put it back.
    Place(originalLocalPosition);
    // A hide that scaled the panel down must not leave it invisible.
    if (scaleChange) GetTransform().SetLocalScale(Vec3(1));
    return;
  }
  Begin(moveLocalPosition, originalLocalPosition, scale, Vec3(1), false);
}

void UIAnimation::Disactivate() {
  if (!IsActive()) return;
  if (duration <= 0 || Time::Scale() == 0) {
    running_ = closing_ = false;
    Owner().SetActive(false);
    return;
  }
  // Without this, a caller that hides the panel every frame would restart the close each time and
  // it would never end.
  if (running_ && closing_) return;
  Begin(originalLocalPosition, moveLocalPosition, Vec3(1), scale, true);
}

void UIAnimation::Begin(const Vec3& from, const Vec3& to, const Vec3& scaleFrom, const Vec3& scaleTo,
                        bool closing) {
  running_ = true;
  closing_ = closing;
  scaling_ = scaleChange;
  elapsed_ = 0;
  from_ = from;
  to_ = to;
  scaleFrom_ = scaleFrom;
  scaleTo_ = scaleTo;
  // Puts the panel at the start of the tween now, so it is not drawn at its old place until the
  // next OnFrame.
  Place(from);
  if (scaling_) GetTransform().SetLocalScale(scaleFrom);
}

void UIAnimation::OnFrame() {
  if (!running_) return;
  elapsed_ += Time::RealDelta();
  // Capped at 1, so a long frame still ends exactly on the target.
  float t = std::min(1.0f, elapsed_ / duration);
  float eased = InOutBack(t);
  Place(Lerp(from_, to_, eased));
  if (scaling_) GetTransform().SetLocalScale(Lerp(scaleFrom_, scaleTo_, eased));
  if (t < 1) return;
  running_ = false;
  if (closing_) {
    closing_ = false;
    Owner().SetActive(false);
  }
}

}  // namespace stagor
