#pragma once
// Police officers: they stand at their post, chase a suspect for a minute while their guns fire within
// range, then walk back. The guns are turrets that launch bullet objects, which remove themselves.
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class AudioSource;
class NavMeshAgent;
class SceneObject;
class Transform;

/// A turret: while `isFire`, launches a copy of `bulletEffect` along its forward every `fireInterval`.
class GunFire : public UpdateFromEx {
 public:
  static void Describe(Type<GunFire>& type);
  Ref<SceneObject> bulletEffect;  // a template with a rigid body
  float bulletSpeed = 3000;       // the force given to a bullet for one step
  float fireInterval = 0.5f;
  bool isFire = false;
  float nextTime = 0;
  void UpdateMe() override;
};

class Police : public UpdateFromEx {
 public:
  enum class State { Wait = 0, Attack = 1, Return = 2 };
  static constexpr float kChaseSeconds = 60;
  static constexpr float kFireRange = 10;
  static constexpr float kArrivalMargin = 0.25f;
  static void Describe(Type<Police>& type);

  int startThrill = 100;
  std::vector<Ref<GunFire>> guns;
  Ref<Animator> animator;  // optional: its "Aiming" flag follows the guns
  Ref<NavMeshAgent> navMeshAgent;
  Ref<AudioSource> audioSource;
  State state = State::Wait;
  float attackEndTime = 0;
  Ref<Transform> suspect;
  Vec3 initialPosition{0};

  bool Waiting() const { return state == State::Wait; }
  void OnStart() override;
  void UpdateMe() override;
  void SetGunFire(bool isFire);
  void StartAttacking(Transform* target);
  void SetDestination(const Vec3& point);

 private:
  void GoBack();
};

/// A trigger at a post: the player's hit box entering it alerts the post's officers.
class PolicePost : public UpdateFromEx {
 public:
  static void Describe(Type<PolicePost>& type);
  std::vector<Ref<Police>> officers;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace stagor
