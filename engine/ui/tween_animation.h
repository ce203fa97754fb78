#pragma once
// A tween set up in scene data: what it moves, to where, how long and with which ease. It plays when
// its object wakes (with `autoPlay`) and can be restarted, which puts the value back where it was first
// found and plays again from there.
#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/tween/tween.h"

namespace stagor::ui {

/// What a data tween moves. Punches swing by `endValue` and come back; the others go to `endValue`.
enum class TweenAnimationType {
  LocalMove,       // the local position
  LocalRotate,     // the local Euler angles, every degree of the way
  Scale,           // the local scale
  PunchPosition,   // the local position
  PunchScale,      // the local scale
  AnchorPos,       // the anchored position of the object's RectTransform (x, y)
  PunchAnchorPos,  // the same, punched
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<TweenAnimationType> kTweenAnimationTypeNames[] = {
    {TweenAnimationType::LocalMove, "LocalMove"},
    {TweenAnimationType::LocalRotate, "LocalRotate"},
    {TweenAnimationType::Scale, "Scale"},
    {TweenAnimationType::PunchPosition, "PunchPosition"},
    {TweenAnimationType::PunchScale, "PunchScale"},
    {TweenAnimationType::AnchorPos, "AnchorPos"},
    {TweenAnimationType::PunchAnchorPos, "PunchAnchorPos"}};
static_assert(EnumRowsDense(kTweenAnimationTypeNames));

class TweenAnimation final : public Behaviour {
 public:
  static void Describe(Type<TweenAnimation>& type);

  TweenAnimationType animationType = TweenAnimationType::PunchScale;
  Vec3 endValue{0};
  float duration = 1;  // seconds
  float delay = 0;     // seconds before it moves
  Ease easeType = Ease::OutQuad;
  int loops = 1;  // -1 for ever
  LoopType loopType = LoopType::Restart;
  int vibrato = 10;      // punches only
  float elasticity = 1;  // punches only
  bool autoPlay = true;  // plays when the object becomes active
  bool ignoreTimeScale = false;

  /// Plays from the value first found, stopping a run that is under way.
  void Restart();
  /// Stops the run where it is.
  void Kill();
  bool IsPlaying() const { return tween_.IsActive(); }

  void OnEnable() override;

 private:
  Vec3 Read() const;
  void Write(const Vec3& value);
  Tween tween_;
  Vec3 start_{0};
  bool captured_ = false;
  TweenAnimationType capturedType_ = TweenAnimationType::LocalMove;
};

/// Punches a UI element's anchored position by `punch` pixels and back.
Tween PunchAnchorPos(Ref<class RectTransform> target, const Vec2& punch, float seconds, int vibrato = 10,
                     float elasticity = 1);

}  // namespace stagor::ui
