#pragma once
// A bar that shows a share (health, progress): `fill` is a filled image whose amount eases toward the
// value, and `lag`, when set, follows more slowly so that a loss shows as a fading band. With `follow`
// set the bar stands on the screen over that world object (plus `worldOffset` metres) and fades out
// while the object is behind the camera or gone.
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace stagor {

class ValueBar final : public Behaviour {
 public:
  static void Describe(Type<ValueBar>& type);

  Ref<ui::Image> fill, lag;
  float value = 1;  // 0..1
  /// How fast the shown amount eases toward the value, per real second; 0 shows it at once.
  float smoothing = 12;
  float lagSmoothing = 3;
  Ref<Transform> follow;
  Vec3 worldOffset{0, 2, 0};

  void SetValue(float share);
  /// `current` of `maximum`; a maximum of zero or less shows an empty bar.
  void SetFraction(float current, float maximum);
  /// Shows the value at once, without easing (a new target).
  void Snap();
  float Shown() const { return shown_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  void Follow();
  float shown_ = 1, lagShown_ = 1;
};

}  // namespace stagor
