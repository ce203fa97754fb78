#pragma once
// What the deer's state shows on screen: a blinking shield while a revive's immunity lasts, and a hint
// that Jump gets up once the deer has lain flat for a moment.
#include "game/framework/update_manager.h"

namespace stagor {

class MeshRenderer;
class SceneObject;

/// Shows `shield` round the deer while the revive's immunity lasts; the shield pulses, and blinks in the
/// last second so that its end can be seen coming.
class ReviveShield : public UpdateFromEx {
 public:
  static void Describe(Type<ReviveShield>& type);
  void OnEnable() override;
  void UpdateMe() override;

  Ref<SceneObject> shield;
  Ref<MeshRenderer> glow;  // the shield's own renderer, whose alpha pulses
  float pulseSpeed = 7;    // radians per second
  float blinkSpeed = 14;   // blinks per second in the last second
  float coverSeconds = 3;  // how long the immunity lasts, game time

  /// The shield's alpha share (0..1) `elapsed` seconds into the immunity.
  float Strength(float elapsed) const;

 private:
  float shownFor_ = 0;
};

/// Shows `hint` once the deer has been knocked flat (or hangs limp) for `delay` seconds, and hides it as
/// soon as it is up again.
class GetUpHint : public UpdateFromEx {
 public:
  static void Describe(Type<GetUpHint>& type);
  void OnEnable() override;
  void UpdateMe() override;

  Ref<SceneObject> hint;
  float delay = 1.2f;  // seconds flat before the hint shows

 private:
  float flatFor_ = 0;
};

}  // namespace stagor
