#pragma once
// Ease curves: map a tween's linear progress 0..1 to the shaped progress. Every curve gives exactly 0 at
// 0 and exactly 1 at 1; Back and Elastic overshoot in between.
namespace stagor {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The shaped progress at t (clamped to 0..1).
float Evaluate(Ease ease, float t);
/// Registers the names above for content ("ease": "OutQuad").
void RegisterEaseNames();

}  // namespace stagor
