/*
 * Runs a character body in fixed steps: the engine probes the ground, adjusts gravity and ticks
 * the active ability, while each ability polls its own start or stop test and asks the engine for
 * the change. The engine calls the enter and exit hooks, so m_ActiveAbility and each ability's
 * Active flag change together there. Entering picks an animator state, whose motion OnAnimatorMove
 * turns into body velocity. Ground state, probe length and capsule are shared by all abilities.
 * Input latching and animator access sit in two helper components.
 */
#include "game/player/ambulor/third_person_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/controls/input_utility.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr float kSteepNormalY = 0.70710677f;  // steeper than 45 degrees tilts the body to the slope
constexpr float kMaxFallSpeed = -50;
constexpr float kRisingSpeed = 2;  // rising faster than this, the ground ray barely leaves the feet
constexpr float kRisingGroundRay = 0.01f;
// A stick axis at full deflection therefore yields 0.7 in the input fields.
constexpr float kInputScale = 0.7f;
constexpr uint32_t kSensorLayer = 1u << 2;
}  // namespace

// ---- ThirdPersonEngine ---------------------------------------------------------------------------

void ThirdPersonEngine::Describe(Type<ThirdPersonEngine>& type) {
  // Two similar names are registered: m_GroundCheckDistance is the configured probe length,
  // groundCheckDistance the working one, which OnCreate overwrites and HandleGravity changes
  // during play.
  type.Field("m_GroundMask", &ThirdPersonEngine::m_GroundMask)
      .Field("m_GroundCheckDistance", &ThirdPersonEngine::m_GroundCheckDistance)
      .Field("m_MaxAngleSlope", &ThirdPersonEngine::m_MaxAngleSlope)
      .Field("m_ApplyExtraGravity", &ThirdPersonEngine::m_ApplyExtraGravity)
      .Field("m_GravityMultiplier", &ThirdPersonEngine::m_GravityMultiplier)
      .Field("wallUp", &ThirdPersonEngine::wallUp)
      .Field("OnAnyAbilityEnters", &ThirdPersonEngine::OnAnyAbilityEnters)
      .Field("OnAnyAbilityExits", &ThirdPersonEngine::OnAnyAbilityExits)
      .Field("m_BehavioursToDisable", &ThirdPersonEngine::m_BehavioursToDisable)
      .Field("isGrounded", &ThirdPersonEngine::isGrounded)
      .Field("IsYarvelPlaying", &ThirdPersonEngine::IsYarvelPlaying)
      .Field("groundCheckDistance", &ThirdPersonEngine::groundCheckDistance)
      .Field("m_ActiveAbility", &ThirdPersonEngine::m_ActiveAbility)
      .Method("ScaleCapsule", &ThirdPersonEngine::ScaleCapsule)
      .Method("ResetAbilities", &ThirdPersonEngine::ResetAbilities);
}

// Capsule height and centre are remembered as they are at this moment; ScaleCapsule works from
// them, so the capsule must have its normal size here.
void ThirdPersonEngine::OnCreate() {
  m_Rigidbody = GetComponent<Rigidbody>();
  m_Animator = GetComponent<Animator>();
  m_Capsule = GetComponent<CapsuleCollider>();
  m_InputController = GetComponent<tpPlayerInput>();
  if (m_Capsule) {
    _capsuleOriginHeight = m_Capsule->height;
    _capsuleOriginCenter = m_Capsule->center;
  }
  IsYarvelPlaying = false;
  groundCheckDistance = m_GroundCheckDistance;
  // Adds to the constraints already set. Contacts then cannot tip the body, and its rotation is
  // left to code such as GroundCheck and OnAnimatorMove.
  if (m_Rigidbody) m_Rigidbody->SetConstraints(m_Rigidbody->constraints | kFreezeRotation);
  // Another third-person controller on the same object moves the body itself; gravity is then its own.
  for (const auto& component : Owner().Components()) {
    const TypeInfo* info = component->GetType();
    if (info && info->name.find("ThirdPersonController") != std::string::npos) isForeignController = true;
  }
}

void ThirdPersonEngine::OnStart() {
  // The flag keeps a repeated start from connecting the handler twice, which would reset the
  // abilities twice per change.
  if (StagorManager* hub = StagorManager::Instance(); hub && !subscribed_) {
    hub->CurrentSTATE.mChanged.Connect(this, &ThirdPersonEngine::StateChanged);
    subscribed_ = true;
  }
}

// Takes the handler off the hub so that no state change reaches a disabled engine. The flag is
// cleared even without a hub, which lets a later OnStart connect again.
void ThirdPersonEngine::OnDisable() {
  if (StagorManager* hub = StagorManager::Instance(); hub && subscribed_)
    hub->CurrentSTATE.mChanged.Disconnect(this, &ThirdPersonEngine::StateChanged);
  subscribed_ = false;
  UpdateFromEx::OnDisable();
}

void ThirdPersonEngine::StateChanged(DSTATE state) {
  // A climb must not outlive the form: the hidden body would keep its lock and its odd physics for good.
  if (state != DSTATE::Human) ResetAbilities();
}

// These accessors return null when the component was not found, so callers check before use.
ThirdPersonAbility* ThirdPersonEngine::ActiveAbility() const { return m_ActiveAbility.Get(); }
tpPlayerInput* ThirdPersonEngine::InputController() const { return m_InputController.Get(); }
Rigidbody* ThirdPersonEngine::Body() const { return m_Rigidbody.Get(); }
Animator* ThirdPersonEngine::GetAnimator() const { return m_Animator.Get(); }
CapsuleCollider* ThirdPersonEngine::Capsule() const { return m_Capsule.Get(); }

// Ownership goes by the topmost transform: anything under the same root counts as this body,
// including whatever else hangs under a shared parent. A null collider counts as foreign.
bool ThirdPersonEngine::IsOwnCollider(const Collider* collider) const {
  if (!collider) return false;
  const Transform& root = const_cast<ThirdPersonEngine*>(this)->GetTransform().Root();
  const Transform& at = collider->Owner().GetTransform();
  return &at == &root || at.IsChildOf(root);
}

// The ground check comes first because gravity handling and the active ability both read
// isGrounded. Starting and stopping abilities is not done here but in each ability's own
// FixedUpdateMe.
void ThirdPersonEngine::FixedUpdateMe() {
  GroundCheck();
  if (!isForeignController) HandleGravity();
  if (ThirdPersonAbility* active = m_ActiveAbility.Get()) active->FixedUpdateAbility();
}

void ThirdPersonEngine::GroundCheck() {
  Transform& self = GetTransform();
  PhysicsHit hit;
  bool found = false;
  // The ray starts 0.1 above the feet, so a length of 0.35 reaches 0.25 below them. The first hit
  // in the list that is not the body's own is used.
  for (const PhysicsHit& candidate : Physics::RaycastAll(self.Position() + math::kUp * 0.1f, -math::kUp,
                                                         groundCheckDistance, m_GroundMask)) {
    if (IsOwnCollider(candidate.collider)) continue;
    hit = candidate;
    found = true;
    break;
  }
  // Read before any rotation is set, so that tilting or righting the body keeps its heading.
  float yaw = self.EulerAngles().y;
  if (found) {
    // A 60 degree slope has normal.y 0.5 and tilts the body; a 30 degree one has 0.87 and sets it
    // upright. With no hit the rotation stays as it was.
    if (hit.normal.y < kSteepNormalY) {
      float pitch = math::ToEuler(math::LookRotation(hit.normal)).x;
      self.SetRotation(math::Euler(pitch, yaw, 0));
      // The absolute value makes either direction of the axis push along the tilted forward. The
      // push is wallUp per fixed step, so it scales with the step rate.
      if (std::abs(Input::GetAxis("Vertical")) > 0.5f)
        self.SetPosition(self.Position() + self.Forward() * wallUp);
    } else {
      self.SetRotation(math::Euler(0, yaw, 0));
    }
  }
  // With the default limit of 45 degrees the normal must exceed 0.707, so a surface steep enough
  // to tilt the body does not count as ground.
  isGrounded = found && hit.normal.y > std::cos(m_MaxAngleSlope * math::kDeg2Rad);
  // In the air the normal falls back to straight up, so readers still get a usable direction.
  groundNormal = isGrounded ? hit.normal : math::kUp;
}

void ThirdPersonEngine::HandleGravity() {
  Rigidbody* body = m_Rigidbody.Get();
  if (!body) return;
  Vec3 velocity = body->Velocity();
  if (isGrounded) {
    // Standing removes upward speed and caps the fall. With gravity off, as during a drop to a
    // ledge, the velocity belongs to the ability and is left alone.
    if (body->useGravity)
      body->SetVelocity({velocity.x, std::clamp(velocity.y, kMaxFallSpeed, 0.0f), velocity.z});
    return;
  }
  // Something else holds the body up, so no extra pull is added; the probe gets its full length
  // back in case a jump had shortened it.
  if (!body->useGravity) {
    groundCheckDistance = m_GroundCheckDistance;
    return;
  }
  if (m_ApplyExtraGravity) {
    Vec3 gravity = Physics::Gravity();
    // Normal gravity is already applied by physics, so just the difference is added. With a
    // multiplier of 2 and gravity of -9.81, this adds -9.81 per unit of mass, for -19.62 in total.
    body->AddForce((gravity * m_GravityMultiplier - gravity) * body->mass);
    // While rising at 2 or more, the ray ends 0.09 above the feet and cannot find the floor just
    // left. Otherwise the body would count as grounded and its upward speed would be clamped to
    // zero.
    groundCheckDistance = velocity.y < kRisingSpeed ? m_GroundCheckDistance : kRisingGroundRay;
  }
}

void ThirdPersonEngine::SwitchBehaviours(bool on) {
  for (auto& behaviour : m_BehavioursToDisable)
    if (behaviour) behaviour->SetEnabled(on);
}

// Admits one ability at a time. The request may be dropped without notice, in which case the
// ability's Active stays false and it asks again on a later fixed step.
void ThirdPersonEngine::OnEnterNewAbility(ThirdPersonAbility* ability) {
  if (!ability) return;
  ThirdPersonAbility* active = m_ActiveAbility.Get();
  if (!active) {
    SwitchBehaviours(false);
    OnAnyAbilityEnters.Invoke();
    // Set before the hook, so code run by OnEnterAbility already sees the new ability as the
    // active one.
    m_ActiveAbility = ability;
    ability->OnEnterAbility();
    return;
  }
  // The newcomer's list names the abilities it may interrupt, not the other way round. An empty
  // list means it has to wait until none is active.
  auto& list = ability->IgnoreAbilities;
  if (std::none_of(list.begin(), list.end(),
                   [&](const Ref<ThirdPersonAbility>& a) { return a.Get() == active; }))
    return;
  SwitchBehaviours(false);
  OnAnyAbilityEnters.Invoke();
  // The old ability must leave before the new one enters: its exit may switch capsule and gravity
  // back on, which would undo the newcomer's setup. OnAnyAbilityExits is not raised on such a
  // handover, and the listed behaviours stay off.
  active->OnExitAbility();
  m_ActiveAbility = ability;
  ability->OnEnterAbility();
}

void ThirdPersonEngine::OnExitActiveAbility(ThirdPersonAbility* ability) {
  // Ignoring anyone but the active ability keeps a late request from ending its successor.
  if (!ability || ability != m_ActiveAbility.Get()) return;
  ability->OnExitAbility();
  // Cleared before the behaviours return and the event is raised, so listeners find no active
  // ability.
  m_ActiveAbility = nullptr;
  SwitchBehaviours(true);
  OnAnyAbilityExits.Invoke();
}

void ThirdPersonEngine::ScaleCapsule(float scale) {
  if (!m_Capsule) return;
  m_Capsule->center = _capsuleOriginCenter * scale;
  m_Capsule->height = _capsuleOriginHeight * scale;
}

void ThirdPersonEngine::ResetAbilities() {
  // The active ability leaves through the normal path first, so its hook, the behaviours and the
  // exit event all run. The loop then aborts every ability, since a routine may still be running
  // on one that is no longer active.
  if (ThirdPersonAbility* active = m_ActiveAbility.Get()) OnExitActiveAbility(active);
  for (ThirdPersonAbility* ability : Owner().GetComponents<ThirdPersonAbility>()) ability->AbortAbility();
  IsYarvelPlaying = false;
  ScaleCapsule(1);
  // Comes after the hooks and aborts, so the plain capsule and gravity have the last word over
  // whatever those left behind.
  if (m_Capsule) m_Capsule->SetEnabled(true);
  if (Rigidbody* body = m_Rigidbody.Get()) body->SetUseGravity(true);
  groundCheckDistance = m_GroundCheckDistance;
}

// Turns the clip's displacement in this frame into velocity instead of moving the transform,
// leaving collisions to physics. With no active ability all three switches are false and the body
// keeps its velocity.
void ThirdPersonEngine::OnAnimatorMove() {
  Animator* animator = m_Animator.Get();
  Rigidbody* body = m_Rigidbody.Get();
  if (!animator || !body) return;
  ThirdPersonAbility* active = m_ActiveAbility.Get();
  bool rootMotion = active && active->UseAnimdrive();
  bool rotation = active && active->UseRotationAnimdrive();
  bool vertical = active && active->UseVerticalAnimdrive();
  Vec3 multiplier = active ? active->AnimdriveMultiplier() : Vec3(1);
  // A paused frame has no time to divide by: its motion is nothing.
  float seconds = Time::Delta();
  if (seconds <= math::kEpsilon || !rootMotion) return;
  // A clip that moves 0.05 in a frame of 0.02 seconds gives a speed of 2.5, then scaled per axis.
  Vec3 velocity = animator->DeltaPosition() / seconds * multiplier;
  // Runs after the multiplier, so without vertical drive the multiplier's y has no effect and
  // gravity keeps its hold on the body.
  if (!vertical) velocity.y = body->Velocity().y;
  // A bad value ends the frame before anything is written, the rotation included.
  if (!math::IsFinite(velocity)) return;
  body->SetVelocity(velocity);
  if (rotation) {
    Transform& self = GetTransform();
    self.SetRotation(glm::normalize(self.Rotation() * animator->DeltaRotation()));
  }
}

// ---- ThirdPersonAbility --------------------------------------------------------------------------

void ThirdPersonAbility::Describe(Type<ThirdPersonAbility>& type) {
  type.Field("Active", &ThirdPersonAbility::Active)
      .Field("m_EnterState", &ThirdPersonAbility::m_EnterState)
      .Field("m_TransitionDuration", &ThirdPersonAbility::m_TransitionDuration)
      .Field("m_AnimdriveMultiplier", &ThirdPersonAbility::m_AnimdriveMultiplier)
      .Field("m_FinishOnAnimationEnd", &ThirdPersonAbility::m_FinishOnAnimationEnd)
      .Field("IgnoreAbilities", &ThirdPersonAbility::IgnoreAbilities)
      .Field("m_UseRootMotion", &ThirdPersonAbility::m_UseRootMotion)
      .Field("m_UseRotationAnimdrive", &ThirdPersonAbility::m_UseRotationAnimdrive)
      .Field("m_UseVerticalAnimdrive", &ThirdPersonAbility::m_UseVerticalAnimdrive)
      .Field("OnEnterAbilityEvent", &ThirdPersonAbility::OnEnterAbilityEvent)
      .Field("OnExitAbilityEvent", &ThirdPersonAbility::OnExitAbilityEvent)
      .Field("m_CurrentStatePlaying", &ThirdPersonAbility::m_CurrentStatePlaying);
}

// A derived class that overrides this has to call it: without m_Engine, FixedUpdateMe returns at
// once and the ability never starts.
void ThirdPersonAbility::OnCreate() {
  m_Engine = GetComponent<ThirdPersonEngine>();
  m_AnimatorManager = GetComponent<AnimatorManager>();
}

Rigidbody* ThirdPersonAbility::Body() const { return m_Engine ? m_Engine->Body() : nullptr; }
tpPlayerInput* ThirdPersonAbility::Input() const { return m_Engine ? m_Engine->InputController() : nullptr; }

// Polls one test per fixed step, exit while active and entry otherwise. TryEnterAbility can run
// many times before the engine agrees, so it must bear repetition.
void ThirdPersonAbility::FixedUpdateMe() {
  ThirdPersonEngine* engine = m_Engine.Get();
  if (!engine) return;
  if (Active) {
    bool finished = m_FinishOnAnimationEnd && m_AnimatorManager &&
                    m_AnimatorManager->HasFinishedAnimation(m_CurrentStatePlaying);
    // A finished clip ends the ability without asking TryExitAbility, so that method cannot be
    // relied on for cleanup; OnExitAbility is the place for it.
    if (finished || TryExitAbility()) engine->OnExitActiveAbility(this);
  } else if (TryEnterAbility()) {
    engine->OnEnterNewAbility(this);
  }
}

void ThirdPersonAbility::OnEnterAbility() {
  // Listeners run before Active is set and before the animation changes, so they still see the
  // ability as inactive.
  OnEnterAbilityEvent.Invoke();
  Active = true;
  SetState(GetEnterState(), m_TransitionDuration);
}

void ThirdPersonAbility::OnExitAbility() {
  OnExitAbilityEvent.Invoke();
  Active = false;
  // Forgetting the state lets the next entry fade into the same one again; SetState would
  // otherwise skip it as already playing.
  m_CurrentStatePlaying.clear();
}

void ThirdPersonAbility::SetState(const std::string& newState, float transitionDuration) {
  // Lets an ability name its state on every step without restarting the fade each time.
  if (newState == m_CurrentStatePlaying) return;
  if (m_AnimatorManager)
    m_AnimatorManager->SetAnimatorState(newState, transitionDuration, m_AnimatorManager->BaseLayerIndex());
  // The name is kept even without an animator manager, so the field tells what was requested, not
  // what is on screen.
  m_CurrentStatePlaying = newState;
}

Quat ThirdPersonAbility::GetRotationFromDirection(const Vec3& direction, float yawOffset) {
  // Yaw is measured from +z towards +x: (1, 0, 0) gives 90 degrees. Height is ignored, and a zero
  // direction gives just the offset.
  return math::Euler(0, std::atan2(direction.x, direction.z) * math::kRad2Deg + yawOffset, 0);
}

// Sweeps a thin capsule ahead to see whether a wall blocks the move. When a component is missing
// or the direction is zero there is nothing to test, and the way counts as free.
bool ThirdPersonAbility::FreeOnMove(const Vec3& direction) {
  ThirdPersonEngine* engine = m_Engine.Get();
  Rigidbody* body = Body();
  CapsuleCollider* capsule = engine ? engine->Capsule() : nullptr;
  if (!engine || !body || !capsule || glm::length(direction) < math::kEpsilon) return true;
  Vec3 p = GetTransform().Position();
  float speed = glm::length(body->Velocity());
  // Looks further ahead at speed: at 5 units per second and a step of 0.02 it is 0.5 + 0.25 =
  // 0.75, and at rest 0.25.
  float distance = speed * speed * Time::FixedDelta() + 0.25f;
  float cosMax = std::cos(engine->MaxAngleSlope() * math::kDeg2Rad);
  for (const PhysicsHit& hit : Physics::CapsuleCastAll(
           p + math::kUp * (2 * capsule->radius), p + math::kUp * (capsule->height - capsule->radius),
           capsule->radius * 0.5f, math::Normalize(direction), distance, engine->GroundMask(),
           QueryTriggers::Ignore)) {
    if (engine->IsOwnCollider(hit.collider)) continue;
    // Surfaces flat enough to walk on do not block, nor does anything tagged Player.
    if (hit.normal.y <= cosMax && hit.collider->Owner().tag != "Player") return false;
  }
  return true;
}

// Tests along the facing direction and with a fixed limit of 60 degrees instead of MaxAngleSlope.
// A 50 degree slope (normal.y 0.64) passes here but blocks the other overload at its default of
// 45.
bool ThirdPersonAbility::FreeOnMove() {
  ThirdPersonEngine* engine = m_Engine.Get();
  CapsuleCollider* capsule = engine ? engine->Capsule() : nullptr;
  Rigidbody* body = Body();
  if (!engine || !capsule || !body) return true;
  Vec3 p = GetTransform().Position();
  float speed = glm::length(body->Velocity());
  for (const PhysicsHit& hit : Physics::CapsuleCastAll(
           p + math::kUp * (2 * capsule->radius), p + math::kUp * (capsule->height - capsule->radius),
           capsule->radius * 0.5f, GetTransform().Forward(), speed * speed * Time::FixedDelta() + 0.25f,
           engine->GroundMask(), QueryTriggers::Ignore)) {
    if (engine->IsOwnCollider(hit.collider)) continue;
    if (hit.normal.y < 0.5f && hit.collider->Owner().tag != "Player") return false;
  }
  return true;
}

bool ThirdPersonAbility::InHumanForm() { return StagorManager::StateEquals(DSTATE::Human); }

// One foreign hit is enough, whatever its slope or tag. Without an engine ownership cannot be
// told, so every hit counts as foreign; the two overlap tests below follow the same rule.
bool ThirdPersonAbility::CapsuleHitsOthers(const Vec3& a, const Vec3& b, float radius, const Vec3& direction,
                                           float distance, QueryTriggers triggers) {
  for (const PhysicsHit& hit :
       Physics::CapsuleCastAll(a, b, radius, direction, distance, kAllLayers & ~kSensorLayer, triggers))
    if (!m_Engine || !m_Engine->IsOwnCollider(hit.collider)) return true;
  return false;
}

bool ThirdPersonAbility::SphereOverlapsOthers(const Vec3& center, float radius, QueryTriggers triggers) {
  for (Collider* collider : Physics::OverlapSphere(center, radius, kAllLayers & ~kSensorLayer, triggers))
    if (!m_Engine || !m_Engine->IsOwnCollider(collider)) return true;
  return false;
}

bool ThirdPersonAbility::CapsuleOverlapsOthers(const Vec3& a, const Vec3& b, float radius,
                                               QueryTriggers triggers) {
  for (Collider* collider : Physics::OverlapCapsule(a, b, radius, kAllLayers & ~kSensorLayer, triggers))
    if (!m_Engine || !m_Engine->IsOwnCollider(collider)) return true;
  return false;
}

// ---- tpPlayerInput -------------------------------------------------------------------------------

void tpPlayerInput::Describe(Type<tpPlayerInput>& type) {
  type.Field("m_Camera", &tpPlayerInput::m_Camera)
      .Field("m_RelativeInput", &tpPlayerInput::m_RelativeInput)
      .Field("m_HorizontalInput", &tpPlayerInput::m_HorizontalInput)
      .Field("m_VerticalInput", &tpPlayerInput::m_VerticalInput);
}

void tpPlayerInput::OnStart() {
  // A camera assigned beforehand is kept. With none at all, FixedUpdateMe falls back to the
  // world's forward and right axes.
  if (m_Camera) return;
  if (Camera* camera = Camera::Main())
    m_Camera = &camera->GetTransform();
  else
    Log::Error("There is no Camera in the scene. Please add a camera!");
}

void tpPlayerInput::FixedUpdateMe() {
  Vec2 move = StagorManager::MoveInput();
  m_VerticalInput = kInputScale * move.y;
  m_HorizontalInput = kInputScale * move.x;
  Vec3 forward = math::kForward, right = math::kRight;
  if (Transform* camera = m_Camera.Get()) {
    forward = camera->Forward();
    // Flattening and then normalizing keeps the walking speed the same when the camera looks down
    // at an angle.
    forward.y = 0;
    forward = math::Normalize(forward);
    right = camera->Right();
  }
  m_RelativeInput = forward * m_VerticalInput + right * m_HorizontalInput;
}

// A press is recorded when somebody asks, not when it happens. m_ButtonsDown holds presses still
// being answered with true, even after release; m_ButtonsUp holds spent ones that wait for
// release.
bool tpPlayerInput::GetButtonDown(const std::string& InputName) {
  auto has = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  if (has(m_ButtonsDown, InputName)) return true;
  if (has(m_ButtonsUp, InputName) || !InputUtility::GetButton(InputName)) return false;
  m_ButtonsDown.push_back(InputName);
  return true;
}

void tpPlayerInput::UpdateMe() {
  if (Time::FixedNow() >= m_LastTimeReset) {
    // One window serves all buttons, so a press latched late in it is answered for less than two
    // fixed steps.
    m_LastTimeReset = Time::FixedNow() + 2 * Time::FixedDelta();
    m_ButtonsUp.insert(m_ButtonsUp.end(), m_ButtonsDown.begin(), m_ButtonsDown.end());
    m_ButtonsDown.clear();
  }
  // Runs after the move above, so a button already released is dropped in the same call and its
  // next press counts at once.
  std::erase_if(m_ButtonsUp, [](const std::string& name) { return !InputUtility::GetButton(name); });
}

// ---- AnimatorManager -----------------------------------------------------------------------------

void AnimatorManager::Describe(Type<AnimatorManager>& type) {
  type.Field("m_TransitionDuration", &AnimatorManager::m_TransitionDuration)
      .Field("m_ForwardAnimatorParameter", &AnimatorManager::m_ForwardAnimatorParameter)
      .Field("m_HorizontalAnimatorParameter", &AnimatorManager::m_HorizontalAnimatorParameter)
      .Field("m_TurnAnimatorParameter", &AnimatorManager::m_TurnAnimatorParameter);
}

void AnimatorManager::OnCreate() { m_Animator = GetComponent<Animator>(); }

void AnimatorManager::SetAnimatorState(const std::string& newState) {
  SetAnimatorState(newState, m_TransitionDuration, 0);
}

void AnimatorManager::SetAnimatorState(const std::string& newState, float transitionDuration, int layer) {
  if (m_Animator) m_Animator->CrossFade(newState, transitionDuration, layer);
}

void AnimatorManager::SetFloatParameter(const std::string& parameter, float value, float dampTime) {
  // Damping advances by one fixed step per call, so this suits callers that run once per fixed
  // step. The overload without a damp time sets the value at once.
  if (m_Animator) m_Animator->SetFloat(parameter, value, dampTime, Time::FixedDelta());
}

void AnimatorManager::SetFloatParameter(const std::string& parameter, float value) {
  if (m_Animator) m_Animator->SetFloat(parameter, value);
}

void AnimatorManager::SetForwardParameter(float value, float dampTime) {
  SetFloatParameter(m_ForwardAnimatorParameter, value, dampTime);
}

void AnimatorManager::SetHorizontalParameter(float value, float dampTime) {
  SetFloatParameter(m_HorizontalAnimatorParameter, value, dampTime);
}

void AnimatorManager::SetTurnParameter(float turn, float dampTime) {
  SetFloatParameter(m_TurnAnimatorParameter, turn, dampTime);
}

bool AnimatorManager::HasFinishedAnimation(const std::string& state) const {
  // An empty name means no state was requested, as after OnExitAbility, and so never counts as
  // finished.
  if (!m_Animator || state.empty()) return false;
  AnimatorStateInfo info = m_Animator->GetCurrentStateInfo(0);
  // A looping state never finishes, so an ability that waits for its clip to end needs a state
  // that does not loop. A clip of one second counts as finished from 0.9 seconds on.
  return info.valid && info.IsName(state) && !info.loop && info.normalizedTime >= 0.9f;
}

bool AnimatorManager::IsCurrentState(const std::string& state) const {
  if (!m_Animator) return false;
  AnimatorStateInfo info = m_Animator->GetCurrentStateInfo(0);
  return info.valid && info.IsName(state);
}

}  // namespace stagor
