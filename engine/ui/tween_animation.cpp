/*
 * Plays one configured tween on the owner's position, rotation, scale or anchored position.
 * Restart stops the running tween, puts the remembered start value back and builds a new tween
 * from the fields. Read and Write translate between a Vec3 and the property that animationType
 * selects, and most kinds of tween run through them. PunchAnchorPos offers the anchored punch to
 * code that has no such component.
 */
#include "engine/ui/tween_animation.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace stagor::ui {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
  type.Field("animationType", &TweenAnimation::animationType)
      .Field("endValue", &TweenAnimation::endValue)
      .Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("easeType", &TweenAnimation::easeType)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopType", &TweenAnimation::loopType)
      .Field("vibrato", &TweenAnimation::vibrato)
      .Field("elasticity", &TweenAnimation::elasticity)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
      .Method("Restart", &TweenAnimation::Restart)
      .Method("Kill", &TweenAnimation::Kill);
}

namespace {
// These are the types that Read and Write handle after their switch; a new anchored type must be
// added here to get the RectTransform check in Restart.
bool MovesAnchor(TweenAnimationType type) {
  return type == TweenAnimationType::AnchorPos || type == TweenAnimationType::PunchAnchorPos;
}
bool IsPunch(TweenAnimationType type) {
  return type == TweenAnimationType::PunchPosition || type == TweenAnimationType::PunchScale ||
         type == TweenAnimationType::PunchAnchorPos;
}
}  // namespace

Vec3 TweenAnimation::Read() const {
  Transform& transform = Owner().GetTransform();
  switch (animationType) {
    case TweenAnimationType::LocalMove:
    case TweenAnimationType::PunchPosition:
      return transform.LocalPosition();
    case TweenAnimationType::LocalRotate:
      return transform.LocalEulerAngles();
    case TweenAnimationType::Scale:
    case TweenAnimationType::PunchScale:
      return transform.LocalScale();
    default:
      break;
  }
  const RectTransform* rect = Owner().GetComponent<RectTransform>();
  // Without a RectTransform this yields zero and Write does nothing, so Restart can call both
  // before it checks for one.
  return rect ? Vec3(rect->anchoredPosition, 0) : Vec3(0);
}

void TweenAnimation::Write(const Vec3& value) {
  Transform& transform = Owner().GetTransform();
  switch (animationType) {
    case TweenAnimationType::LocalMove:
    case TweenAnimationType::PunchPosition:
      transform.SetLocalPosition(value);
      return;
    case TweenAnimationType::LocalRotate:
      transform.SetLocalEulerAngles(value);
      return;
    case TweenAnimationType::Scale:
    case TweenAnimationType::PunchScale:
      transform.SetLocalScale(value);
      return;
    default:
      break;
  }
  if (RectTransform* rect = Owner().GetComponent<RectTransform>()) rect->anchoredPosition = Vec2(value);
}

void TweenAnimation::Restart() {
  // Stopped first, so the old tween cannot write over the start value restored below.
  tween_.Kill();
  // The start is taken once per kind of value, so that a restart puts it back.
  if (!captured_ || capturedType_ != animationType) {
    start_ = Read();
    captured_ = true;
    capturedType_ = animationType;
  }
  // Applied at once, before any delay. If x was 0 at capture and the tween to 100 is restarted at
  // 60, it jumps back to 0 and runs the full way. The remembered start also undoes moves made by
  // other code since the capture.
  Write(start_);
  if (MovesAnchor(animationType) && !Owner().GetComponent<RectTransform>()) {
    Log::Warn("TweenAnimation on {} moves an anchored position but has no RectTransform", Owner().Path());
    return;
  }
  // Both lambdas hold a bare `this`, so the tween must not call them after the component is gone;
  // the component is passed as the tween's owner.
  auto get = [this] { return Read(); };
  auto set = [this](Vec3 value) { Write(value); };
  if (IsPunch(animationType)) {
    // Here endValue is the strength and direction of the punch, not a destination.
    tween_ = Tween::PunchVector(this, get, set, endValue, duration, vibrato, elasticity);
  } else if (animationType == TweenAnimationType::LocalRotate) {
    tween_ = Tween::LocalRotate(&Owner().GetTransform(), endValue, duration, RotateMode::Full);
    // This tween is built on the Transform rather than on Read and Write, so the component is made
    // its owner in a separate step, matching the other two branches.
    tween_.SetOwner(this);
  } else {
    tween_ = Tween::Vector(this, get, set, endValue, duration);
  }
  // A punch is shaped by vibrato and elasticity, so easeType has no effect on it.
  if (!IsPunch(animationType)) tween_.SetEase(easeType);
  tween_.SetDelay(delay).SetLoops(loops, loopType).SetUpdate(ignoreTimeScale);
}

void TweenAnimation::Kill() { tween_.Kill(); }

void TweenAnimation::OnEnable() {
  // Every enabling replays from the remembered start, not from where the last run stopped.
  if (autoPlay) Restart();
}

Tween PunchAnchorPos(Ref<RectTransform> target, const Vec2& punch, float seconds, int vibrato,
                     float elasticity) {
  RectTransform* rect = target.Get();
  const Object* owner = rect ? static_cast<const Object*>(&rect->Owner()) : nullptr;
  // The lambdas keep the Ref and go through it on each call instead of holding the pointer found
  // above. The owner is the scene object, and z stays 0 because an anchored position has two axes.
  return Tween::PunchVector(
      owner, [target] { return Vec3(target->anchoredPosition, 0); },
      [target](Vec3 value) { target->anchoredPosition = Vec2(value); }, Vec3(punch, 0), seconds, vibrato,
      elasticity);
}

}  // namespace stagor::ui
