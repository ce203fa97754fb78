#pragma once
// A tween that moves one value from a start to an end through a setter; internal to engine/tween.
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace stagor::detail {

/// The value at shaped progress t; exactly `from` at 0 and exactly `to` at 1.
template <class V>
V Mix(const V& from, const V& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  return from + (to - from) * t;
}
template <>
inline Quat Mix(const Quat& from, const Quat& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  return glm::slerp(from, to, t);  // the short way round; extrapolates for overshooting eases
}

template <class V>
class ValueTween final : public TweenCore {
 public:
  std::function<V()> get;  // null when the start was given
  std::function<void(const V&)> set;
  V from{}, to{};

  void Capture() override {
    if (get) from = get();
  }
  void Apply(float t) override { set(Mix(from, to, t)); }
};

/// Punches and shakes: an offset from the start that is zero at both ends.
class OffsetTween final : public TweenCore {
 public:
  std::function<Vec3()> get;
  std::function<void(const Vec3&)> set;
  std::function<Vec3(float t)> offset;  // t in 0..1, linear
  Vec3 start{0};

  void Capture() override { start = get(); }
  void Apply(float t) override { set(t >= 1 || t <= 0 ? start : start + offset(t)); }
};

}  // namespace stagor::detail
