#pragma once
// The human form's ability engine. One engine on the human body owns its rigid body, capsule and
// animator; abilities beside it (walking, jumping, falling, rolling, climbing) each decide every fixed step
// whether they want to start or stop, and the engine admits one at a time. The active ability picks the
// animator state; the state's root motion, turned into body velocity here, moves the body.
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/physics/physics_queries.h"
#include "game/framework/player_types.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
class AnimatorManager;
class CapsuleCollider;
class Collider;
class Rigidbody;
class ThirdPersonAbility;
class Transform;
class tpPlayerInput;

/// Layers 0, 14, 16, 17, 18, 19 and 20.
inline constexpr uint32_t kHumanDefaultGroundMask = 2048001;

class ThirdPersonEngine : public UpdateFromEx {
 public:
  static void Describe(Type<ThirdPersonEngine>& type);
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void FixedUpdateMe() override;
  void OnAnimatorMove() override;

  /// An ability asks to become the active one; refused unless none is active or it may take over.
  void OnEnterNewAbility(ThirdPersonAbility* ability);
  /// The active ability asks to end; ignored for any other.
  void OnExitActiveAbility(ThirdPersonAbility* ability);
  void ScaleCapsule(float scale);
  /// Ends whatever runs: the active ability, every ability's routines, the positioning lock, and puts the
  /// body back to a plain capsule under gravity. Leaving the human form calls it.
  void ResetAbilities();

  ThirdPersonAbility* ActiveAbility() const;
  uint32_t GroundMask() const { return m_GroundMask; }
  void SetGroundMask(uint32_t mask) { m_GroundMask = mask; }
  float MaxAngleSlope() const { return m_MaxAngleSlope; }
  tpPlayerInput* InputController() const;
  Rigidbody* Body() const;
  Animator* GetAnimator() const;
  CapsuleCollider* Capsule() const;
  /// Whether a cast hit is one of this body's own colliders.
  bool IsOwnCollider(const Collider* collider) const;

  Ref<ThirdPersonAbility> m_ActiveAbility;
  Ref<tpPlayerInput> m_InputController;
  bool isGrounded = false;
  Vec3 groundNormal{0};
  uint32_t m_GroundMask = kHumanDefaultGroundMask;
  float m_GroundCheckDistance = 0.35f;
  float m_MaxAngleSlope = 45;
  bool m_ApplyExtraGravity = true;
  float m_GravityMultiplier = 2;
  float wallUp = 0.1f;
  EventList OnAnyAbilityEnters, OnAnyAbilityExits;
  std::vector<Ref<Behaviour>> m_BehavioursToDisable;
  Ref<Rigidbody> m_Rigidbody;
  Ref<Animator> m_Animator;
  Ref<CapsuleCollider> m_Capsule;
  float _capsuleOriginHeight = 0;
  Vec3 _capsuleOriginCenter{0};
  bool IsYarvelPlaying = false;
  bool isForeignController = false;
  float groundCheckDistance = 0.35f;

 private:
  void GroundCheck();
  void HandleGravity();
  void SwitchBehaviours(bool on);
  void StateChanged(DSTATE state);
  bool subscribed_ = false;
};

/// The base of the human form's abilities.
class ThirdPersonAbility : public UpdateFromEx {
 public:
  static void Describe(Type<ThirdPersonAbility>& type);
  void OnCreate() override;
  void FixedUpdateMe() override;

  virtual bool TryEnterAbility() { return false; }
  virtual void OnEnterAbility();
  virtual void FixedUpdateAbility() {}
  virtual bool TryExitAbility() { return false; }
  virtual void OnExitAbility();
  virtual std::string GetEnterState() { return m_EnterState; }
  /// Called when the engine is reset: stop routines and undo what they changed.
  virtual void AbortAbility() { StopAllRoutines(); }

  void SetState(const std::string& newState) { SetState(newState, m_TransitionDuration); }
  void SetState(const std::string& newState, float transitionDuration);
  static Quat GetRotationFromDirection(const Vec3& direction, float yawOffset = 0);
  bool FreeOnMove(const Vec3& direction);
  bool FreeOnMove();

  bool UseAnimdrive() const { return m_UseRootMotion; }
  bool UseRotationAnimdrive() const { return m_UseRotationAnimdrive; }
  bool UseVerticalAnimdrive() const { return m_UseVerticalAnimdrive; }
  Vec3 AnimdriveMultiplier() const { return m_AnimdriveMultiplier; }
  const std::string& CurrentStatePlaying() const { return m_CurrentStatePlaying; }

  bool Active = false;
  std::string m_EnterState;
  float m_TransitionDuration = 0.1f;
  Vec3 m_AnimdriveMultiplier{1, 1, 1};
  bool m_FinishOnAnimationEnd = false;
  std::vector<Ref<ThirdPersonAbility>> IgnoreAbilities;
  bool m_UseRootMotion = true;
  bool m_UseRotationAnimdrive = false;
  bool m_UseVerticalAnimdrive = false;
  Ref<ThirdPersonEngine> m_Engine;
  Ref<AnimatorManager> m_AnimatorManager;
  EventList OnEnterAbilityEvent, OnExitAbilityEvent;
  std::string m_CurrentStatePlaying;

 protected:
  ThirdPersonAbility() = default;
  Rigidbody* Body() const;
  Transform& BodyTransform() { return GetTransform(); }
  tpPlayerInput* Input() const;
  /// Casts and overlaps against everything but sensors (layer 2) and this body's own colliders.
  bool CapsuleHitsOthers(const Vec3& a, const Vec3& b, float radius, const Vec3& direction, float distance,
                         QueryTriggers triggers);
  /// Only the human form climbs: the hidden body of another form never starts a climb.
  static bool InHumanForm();
  bool SphereOverlapsOthers(const Vec3& center, float radius, QueryTriggers triggers);
  bool CapsuleOverlapsOthers(const Vec3& a, const Vec3& b, float radius, QueryTriggers triggers);
};

/// Turns the creature's stick into a camera-relative move and latches named button presses.
class tpPlayerInput : public UpdateFromEx {
 public:
  static void Describe(Type<tpPlayerInput>& type);
  void OnStart() override;
  void FixedUpdateMe() override;
  void UpdateMe() override;
  /// One press answers true to every caller until the next reset (two fixed steps at most), then false
  /// until the button is released and pressed again.
  bool GetButtonDown(const std::string& InputName);

  Vec3 RelativeInput() const { return m_RelativeInput; }
  float HorizontalInput() const { return m_HorizontalInput; }
  float VerticalInput() const { return m_VerticalInput; }

  Vec3 m_RelativeInput{0};
  float m_HorizontalInput = 0, m_VerticalInput = 0;
  Ref<Transform> m_Camera;
  std::vector<std::string> m_ButtonsDown, m_ButtonsUp;
  float m_LastTimeReset = 0;
};

/// Parameter and state access of the human body's animator.
class AnimatorManager : public Behaviour {
 public:
  static void Describe(Type<AnimatorManager>& type);
  void OnCreate() override;
  int BaseLayerIndex() const { return 0; }
  void SetAnimatorState(const std::string& newState);
  void SetAnimatorState(const std::string& newState, float transitionDuration, int layer);
  void SetFloatParameter(const std::string& parameter, float value, float dampTime);
  void SetFloatParameter(const std::string& parameter, float value);
  void SetForwardParameter(float value) { SetForwardParameter(value, m_TransitionDuration); }
  void SetForwardParameter(float value, float dampTime);
  void SetHorizontalParameter(float value) { SetHorizontalParameter(value, m_TransitionDuration); }
  void SetHorizontalParameter(float value, float dampTime);
  void SetTurnParameter(float turn) { SetTurnParameter(turn, m_TransitionDuration); }
  void SetTurnParameter(float turn, float dampTime);
  /// The base layer's current state is `state`, does not loop, and is at least 90 % through.
  bool HasFinishedAnimation(const std::string& state) const;
  /// The base layer's current state is `state` (a fade towards it does not count).
  bool IsCurrentState(const std::string& state) const;

  float m_TransitionDuration = 0.1f;
  std::string m_ForwardAnimatorParameter = "Forward";
  std::string m_HorizontalAnimatorParameter = "Horizontal";
  std::string m_TurnAnimatorParameter = "Turn";
  Ref<Animator> m_Animator;
};

}  // namespace stagor
