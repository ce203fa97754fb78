#pragma once
// Small behaviours that move or steady the creature's bodies: the camera-relative walk, a gravity of
// the body's own, a marker kept under the player, a transform kept from pitching, and the speed meter
// that switches the speed effects.
#include <functional>

#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class AnimalLocomotion;
class AudioSource;
class ParticleSystem;
class Collider;
class Rigidbody;
class SceneObject;
class TrailRenderer;
class Transform;

/// Turns the stick into the animal body's walk, relative to the camera.
class CharacterMove : public UpdateFromEx {
 public:
  static void Describe(Type<CharacterMove>& type);
  /// Reads the move input and hands the move on; derived classes may read other input.
  virtual void SetInput();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMe() override;

  Ref<Transform> m_Cam;
  float h = 0, v = 0;
  Ref<AnimalLocomotion> mCharacterMove;
  bool cameraBaseInput = true;
  Vec3 m_CamForward{0};
  Vec3 m_Move{0};
  EventList OnInputEnabled, OnInputDisabled;
};

/// Replaces the engine's gravity on the body with one of its own (an acceleration).
class GravityController : public UpdateFromEx {
 public:
  static void Describe(Type<GravityController>& type);
  void OnStart() override;
  void OnEnable() override;
  void FixedUpdateMe() override;

  Vec3 localGravity{0, -9.81f, 0};
  Ref<Rigidbody> rb;
};

/// Keeps its object at the player's horizontal position.
class UnderGround : public UpdateFromExSerialized {
 public:
  void UpdateMe() override;
};

/// Keeps its transform from pitching.
class BodyFix : public UpdateFromEx {
 public:
  void LateUpdateMe() override;
};

class ThirdPersonEngine;
class StepUpChild;

/// Lifts the human form onto a low step: the lower trigger touches something solid while the upper one,
/// `stepUpChild`, is clear (a step, not a wall) and the stick is pushed.
class StepUp : public UpdateFromEx {
 public:
  static void Describe(Type<StepUp>& type);
  void OnStart() override;
  void UpdateMe() override;
  void OnTriggerStay(Collider& other) override;

  Ref<ThirdPersonEngine> tpe;
  float up = 0.4f;  // added to the trigger's own height
  uint32_t layerMask = 0;
  float duration = 0.1f;  // seconds of the lift
  float waitTime = 0.2f;  // seconds between lifts
  float remainingTime = 0;
  Ref<StepUpChild> stepUpChild;
};

/// The upper trigger of a step lift: something solid stays in it.
class StepUpChild : public UpdateFromEx {
 public:
  static void Describe(Type<StepUpChild>& type);
  void UpdateMe() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsTriggerStay = false;
  uint32_t stepLayerMask = 0;
  float remainTime = 0.5f;
  float lastStayTime = 0;
};

/// Measures how fast the player moves and shows the speed effects above a speed.
class SpeedEffect : public UpdateFromEx {
 public:
  static void Describe(Type<SpeedEffect>& type);
  Vec3 DeerSpeed() const { return speed; }

  void OnStart() override;
  void UpdateMe() override;

  Vec3 speed{0};
  float requireSpeed = 1.5f;
  Ref<SceneObject> camEffect;
  Ref<ParticleSystem> humanRocket;  // the human form's rocket particles while it runs fast on the ground
  Ref<SceneObject> attackBox;
  Ref<ThirdPersonEngine> humanTPE;
  Ref<Transform> dHitBoxTransform;
  Vec3 latestPos{0};
  Ref<AudioSource> drum_Call;  // a drum loop faded in while the human form runs fast
  Ref<TrailRenderer> trail_R, trail_L;
  float stopCallTime = 0;
  float stopCallTime_Original = 0.3f;  // seconds the effects outlast the run
  float maxVolume = 1;

 private:
  void FadeDrum(float to);
};

}  // namespace stagor
