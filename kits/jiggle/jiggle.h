#pragma once
// Squash and jiggle: secondary motion that makes things feel soft.
//
// Jiggle hangs a spring on a transform: when its parent moves or turns, the transform lags, overshoots
// and settles, about its rest pose; it can also sway on its own (`baseSpeed` cycles a second, `baseRange`
// degrees), as a hovering body or a tail does.
//
//   {"type": "Jiggle", "stiffness": 120, "damping": 8, "baseSpeed": 3, "baseRange": 2}
//
// Squash scales a transform flat and wide for an instant and springs it back: call Punch(amount), or let
// it react to its body's own landings and knocks (`impactSpeed` m/s gives a full squash).
//
//   {"type": "Squash", "amount": 0.25, "impactSpeed": 8}
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Transform;

class Jiggle : public Behaviour {
 public:
  static void Describe(Type<Jiggle>& type);

  Ref<Transform> target;  // none: its own transform
  float stiffness = 120;  // 1/s²: how hard the spring pulls back
  float damping = 8;      // 1/s
  float lag = 1;          // share of the parent's acceleration the tip feels
  float maxAngle = 25;    // degrees the spring may bend
  float length = 0.5f;    // metres from the pivot to the tip that lags
  float baseSpeed = 0;    // sway cycles a second; 0 for none
  float baseRange = 0;    // sway degrees
  float gravity = 0;      // m/s² pulling the tip down

  void OnStart() override;
  void OnLateFrame() override;

 private:
  Quat rest_{1, 0, 0, 0};
  Vec3 tip_{0};       // world position of the lagging tip
  Vec3 velocity_{0};  // of the tip
  float phase_ = 0;
  bool started_ = false;
};

class Squash : public Behaviour {
 public:
  static void Describe(Type<Squash>& type);

  Ref<Transform> target;  // none: its own transform
  float amount = 0.25f;   // the largest squash, a share of the height
  float impactSpeed = 8;  // a contact this fast (m/s) gives the full squash; 0: no reaction to contacts
  float frequency = 6;    // cycles a second of the spring back
  float decay = 7;        // 1/s

  /// Squashes by `share` of `amount` (1 for the full squash).
  void Punch(float share);
  void OnStart() override;
  void OnLateFrame() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Vec3 restScale_{1};
  float strength_ = 0;
  float age_ = 0;
};

}  // namespace stagor
