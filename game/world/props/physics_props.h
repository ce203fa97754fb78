/*
 * Declares components that keep their settings and running state in public fields, most of which
 * Describe lists by name. Objects, bodies and transforms are held as Ref, and the code checks them
 * with Alive before use because their owners may destroy them first. Classes on UpdateFromEx do
 * repeated work in UpdateMe or FixedUpdateMe, and those on Behaviour use OnFrame. UFO refers to a
 * separate UFOBeam and starts it, so the saucer and its beam can sit on different objects.
 */
#pragma once
// Props that give scene objects physical behaviour: a timed bomb, a bowling set, a door that swings open
// for whoever walks in, a flying saucer whose beam pulls bodies up, floating, trampolines, rollers, speed
// limits, launch and sleep helpers, a rocket pull and a spinning top that simulates only near the camera.
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

// Named here only inside Ref, so declarations are enough; the .cpp includes the full types.
class ParticleSystem;
class Puppet;
class Rigidbody;
class Transform;
namespace ui {
class Text;
}

class BombBall : public UpdateFromEx {
 public:
  static void Describe(Type<BombBall>& type);
  void OnStart() override;
  void FixedUpdateMe() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<SceneObject> explosion;
  std::vector<Ref<Rigidbody>> bombPoint;
  Ref<ui::Text> timerText;
  // Not listed in Describe, since OnStart finds it on the bomb's own object.
  Ref<Rigidbody> rb;
  float upForce = 0;
  // Seconds left, counted down in physics steps.
  float timer = 15;
  float bombForce = 10000;
  bool bomed = false;

 private:
  void GoOff();
};

class BowlController : public Behaviour {
 public:
  static void Describe(Type<BowlController>& type);
  void OnStart() override;
  void OnFrame() override;
  /// Every pin back to where it stood at the start, upright.
  void ReturnBowls();

  std::vector<Ref<SceneObject>> BowlObjs;
  // Runs parallel to BowlObjs and is filled by appending, so it must be empty when OnStart runs.
  std::vector<Vec3> BowlPositions;
  float returnTime = 1;
};

class DoorOpener : public UpdateFromEx {
 public:
  static void Describe(Type<DoorOpener>& type);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Transform> doorBoneTra;
  float openAngle = 120;
  float openSpeed = 0.5f;
  // Real seconds, counted from the end of the opening swing.
  float closeDelay = 1;
  // True when the door may open for the next visitor, which is not the same as standing shut.
  bool isClosed = true;

 private:
  Routine waitAndClose();
};

class UFOBeam : public UpdateFromEx {
 public:
  static void Describe(Type<UFOBeam>& type);
  void OnStart() override;
  void Beam();
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Transform> gravitationPoint;
  Vec3 beamPos{0};
  // The far end of the stretch, in local scale like beamPos in local position.
  Vec3 beamScale{1};
  Vec3 initPos{0};
  Vec3 initScale{1};
};

class UFO : public UpdateFromEx {
 public:
  static void Describe(Type<UFO>& type);
  void OnStart() override;
  void UpdateMe() override;
  Ref<UFOBeam> beam;
  Ref<SceneObject> body;
};

class Floating : public UpdateFromEx {
 public:
  static void Describe(Type<Floating>& type);
  void FixedUpdateMe() override;
  // World height of the surface, compared with the object's own position.
  float waterHeight = 1;
};

class Trampoline : public UpdateFromEx {
 public:
  static void Describe(Type<Trampoline>& type);
  void OnCollisionEnter(const Collision& collision) override;
  float force = 100;
};

class Roller : public Behaviour {
 public:
  static void Describe(Type<Roller>& type);
  void OnStart() override;
  void OnFrame() override;
  float tangentSpeed = 0;
  float radius = 0.125f;
  Ref<Rigidbody> rb;
};

class SpeedLimitter : public UpdateFromEx {
 public:
  static void Describe(Type<SpeedLimitter>& type);
  void FixedUpdateMe() override;
  float MaxMagnitude = 100;
  std::vector<Ref<Rigidbody>> RigidbodyList;
};

class RigidbodyAddForce : public UpdateFromEx {
 public:
  void OnStart() override;
};

class RigidbodySleep : public UpdateFromEx {
 public:
  static void Describe(Type<RigidbodySleep>& type);
  void UpdateMe() override;
  float remainTime = 5;
  // Seconds since updates began; the body is put to sleep on the update that reaches remainTime.
  float counter = 0;
};

class RigidbodySleepStart : public Behaviour {
 public:
  void OnStart() override;
};

class RocketForce : public UpdateFromEx {
 public:
  static void Describe(Type<RocketForce>& type);
  void OnStart() override;
  void FixedUpdateMe() override;
  Ref<ParticleSystem> partcile;
  float force = 10;
  Ref<Puppet> puppet;
  Ref<Transform> head;
};

class RoundPlay : public UpdateFromEx {
 public:
  static void Describe(Type<RoundPlay>& type);
  void OnStart() override;
  void UpdateMe() override;
  void FixedUpdateMe() override;
  void OnBecameVisible() override { visible = true; }
  void OnBecameInvisible() override { visible = false; }

  // Shared by all tops, so a change reaches each of them at once.
  static inline float PhysicsDistance = 20;
  float force = 100;
  Ref<Rigidbody> rb;
  Ref<Transform> cameraPos;
  bool movePhysics = true;
  // Starts false, so the first UpdateMe clears movePhysics unless the object has become visible by
  // then.
  bool visible = false;
  bool nearDistance = false;
};

}  // namespace stagor
