#pragma once
#include "engine/core/enum_table.h"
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
/// The names of its values, for content and dumps.
inline constexpr EnumRow<Ease> kEaseNames[] = {
    {Ease::Linear, "Linear"},          {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},        {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},          {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},      {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},        {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},  {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},      {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},          {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},        {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},          {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},  {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},      {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"}};
static_assert(EnumRowsDense(kEaseNames));

/// The shaped progress at t (clamped to 0..1).
float Evaluate(Ease ease, float t);
/// Registers the names above for content ("ease": "OutQuad").
void RegisterEaseNames();

}  // namespace stagor
