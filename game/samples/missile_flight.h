#pragma once
// How the range's kit missiles fly: one component whose settings give each template its own flight
// (straight rocket, spinning homer, falling low-power missile, fast swept rocket, obstacle avoider, wandering
// and smooth beams). It sweeps a ray along each step, and at the first surface or at the end of its life it
// bursts: the blast template appears and what it hit gets "CallMethod" with the damage.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class SceneObject;
struct Collision;

class MissileFlight : public Behaviour {
 public:
  static void Describe(Type<MissileFlight>& type);
  static constexpr float kLongestLife = 10;  // seconds

  float speed = 12;        // metres per second at launch
  float acceleration = 0;  // metres per second squared
  float maxSpeed = 40;
  float homing = 0;        // degrees per second of turn toward the target; 0 flies straight
  float homingDelay = 0;   // seconds before it starts to home
  float searchRange = 60;  // metres
  float spin = 0;          // degrees per second of roll
  float gravity = 0;       // metres per second squared pulling the flight down
  float wander = 0;        // degrees per second of random turning
  float avoidance = 0;     // metres looked ahead for surfaces to turn away from
  float lifeTime = 6;      // seconds, at most kLongestLife
  float damage = 10;
  Ref<SceneObject> blast;  // template

  void OnStart() override;
  void OnFrame() override;

 private:
  void Burst(SceneObject* struck);
  Vec3 velocity_{0};
  float age_ = 0;
  Vec3 wanderAxis_{0, 1, 0};
};

/// The launch and burst of a rigid-body missile whose steering is someone else's (a homing missile
/// base): it leaves along its forward axis at `speed`, and at its first contact it bursts as above.
class MissileThrust : public Behaviour {
 public:
  static void Describe(Type<MissileThrust>& type);
  float speed = 14;  // metres per second
  float damage = 10;
  Ref<SceneObject> blast;  // template

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace stagor
