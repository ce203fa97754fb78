#pragma once
// Effects that follow contacts: a looping effect that stays on a lasting contact, an effect spawned where a
// tagged collider touches, a tip shown while the player's hit box is near, and a spawner held down by any
// key.
#include <string>

#include "engine/core/component.h"
#include "game/framework/update_manager.h"

namespace stagor {

class ParticleSystem;
class Collider;
struct Collision;

/// Plays the fly effect at the first contact point while a contact lasts, and stops it when it ends.
class FlyEffect : public UpdateFromEx {
 public:
  void OnStart() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  Ref<ParticleSystem> particle;
};

/// Spawns effectObj where a collider tagged targetTag enters its trigger.
class TouchAndEffect : public Behaviour {
 public:
  static void Describe(Type<TouchAndEffect>& type);
  void OnTriggerEnter(Collider& other) override;

  Ref<SceneObject> effectObj;
  std::string targetTag;
};

/// Shows Tip while the player's hit box ("DHitBox") is in its trigger.
class TipCS : public Behaviour {
 public:
  static void Describe(Type<TipCS>& type);
  static constexpr const char* kPlayerTag = "DHitBox";
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<SceneObject> Tip;
};

/// While any key or button is held, spawns its stencil at its own place, at most every 0.1 s.
class BirthChild : public UpdateFromEx {
 public:
  static void Describe(Type<BirthChild>& type);
  static constexpr float kInterval = 0.1f;
  void UpdateMe() override;

  Ref<SceneObject> stencil;
  float interval = kInterval;
};

}  // namespace stagor
