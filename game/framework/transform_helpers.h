#pragma once
// Small helpers on transforms: one-axis setters, resets, and a timed transition routine.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace stagor {

/// Set or add one axis of a transform's position, local position, Euler angles (degrees), local Euler
/// angles or local scale. A setter reads the whole vector, replaces one component and writes it back.
class TransformExtension {
 public:
  enum class Property { Position, LocalPosition, EulerAngle, LocalEulerAngle, LocalScale };
  static void Set(Transform& t, Property property, int axis, float value);
  static float Get(const Transform& t, Property property, int axis);
  static void Add(Transform& t, Property property, int axis, float value) {
    Set(t, property, axis, Get(t, property, axis) + value);
  }

#define STAGOR_AXIS(Name, Axis, Index)                                                             \
  static void Set##Name##Axis(Transform& t, float value) { Set(t, Property::Name, Index, value); } \
  static void Add##Name##Axis(Transform& t, float value) { Add(t, Property::Name, Index, value); }
#define STAGOR_AXES(Name) STAGOR_AXIS(Name, X, 0) STAGOR_AXIS(Name, Y, 1) STAGOR_AXIS(Name, Z, 2)
  STAGOR_AXES(Position)
  STAGOR_AXES(LocalPosition)
  STAGOR_AXES(EulerAngle)
  STAGOR_AXES(LocalEulerAngle)
  STAGOR_AXES(LocalScale)
#undef STAGOR_AXES
#undef STAGOR_AXIS
};

class TransformExtensions {
 public:
  /// Local position zero, local rotation identity, local scale one.
  static void Reset(Transform& t);
  /// Makes `parent` the parent of t, then resets t's local values.
  static void ResetToParent(Transform& t, SceneObject& parent);
  /// World position zero and local rotation identity; the scale stays.
  static void ResetExcludeScale(Transform& t);
};

class TransitionHelper : public Behaviour {
 public:
  /// A routine for the caller to start: calls `transition` about once a frame with the elapsed fraction of
  /// `totalTime` game seconds (not clamped, so the last may be a little above 1), then with 1, then
  /// `callback` when given. A total of 0 or less finishes at once.
  static Routine Transition(float totalTime, std::function<void(float)> transition,
                            std::function<void()> callback);
};

}  // namespace stagor
