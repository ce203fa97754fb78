/*
 * Reads and writes single transform axes, resets transforms, and runs a callback over a span of
 * game time.
 */
#include "game/framework/transform_helpers.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace stagor {

float TransformExtension::Get(const Transform& t, Property property, int axis) {
  switch (property) {
    case Property::Position:
      return t.Position()[axis];
    case Property::LocalPosition:
      return t.LocalPosition()[axis];
    case Property::EulerAngle:
      return t.EulerAngles()[axis];
    case Property::LocalEulerAngle:
      return t.LocalEulerAngles()[axis];
    case Property::LocalScale:
      return t.LocalScale()[axis];
  }
  // Reached only for a value outside the enumeration.
  return 0;
}

void TransformExtension::Set(Transform& t, Property property, int axis, float value) {
  Vec3 v;
  switch (property) {
    case Property::Position:
      v = t.Position();
      v[axis] = value;
      t.SetPosition(v);
      return;
    case Property::LocalPosition:
      v = t.LocalPosition();
      v[axis] = value;
      t.SetLocalPosition(v);
      return;
    case Property::EulerAngle:
      v = t.EulerAngles();
      v[axis] = value;
      t.SetEulerAngles(v);
      return;
    case Property::LocalEulerAngle:
      v = t.LocalEulerAngles();
      v[axis] = value;
      t.SetLocalEulerAngles(v);
      return;
    case Property::LocalScale:
      v = t.LocalScale();
      v[axis] = value;
      t.SetLocalScale(v);
      return;
  }
}

void TransformExtensions::Reset(Transform& t) {
  t.SetLocalPosition(Vec3(0));
  t.SetLocalRotation(Quat(1, 0, 0, 0));
  t.SetLocalScale(Vec3(1));
}

void TransformExtensions::ResetToParent(Transform& t, SceneObject& parent) {
  // The parent is set first because Reset writes local values, which are relative to the parent.
  t.SetParent(&parent.GetTransform());
  Reset(t);
}

void TransformExtensions::ResetExcludeScale(Transform& t) {
  t.SetPosition(Vec3(0));
  t.SetLocalRotation(Quat(1, 0, 0, 0));
}

// The functions are taken by value, so the suspended routine owns its copies.
Routine TransitionHelper::Transition(float totalTime, std::function<void(float)> transition,
                                     std::function<void()> callback) {
  float start = Time::Now();
  float end = start + totalTime;
  // A total of 0 could divide 0 by 0 in the loop.
  if (totalTime > 0) {
    // With start 10 and a total of 2, time 10.5 passes 0.25; the loop ends once the time is past
    // 12, and the call after it guarantees a final value of exactly 1.
    while (Time::Now() <= end) {
      transition((Time::Now() - start) / totalTime);
      co_await EndOfFrame();
    }
  }
  transition(1);
  if (callback) callback();
}

}  // namespace stagor
