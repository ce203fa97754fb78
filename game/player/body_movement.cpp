/*
 * Behaviours that act on the player's bodies from frame updates, physics steps and trigger calls.
 * CharacterMove passes the stick on to AnimalLocomotion, while GravityController, UnderGround and
 * BodyFix correct a body or transform each time they run. StepUp and StepUpChild work as a pair:
 * the upper trigger keeps a flag that vetoes the lift the lower one would start. SpeedEffect
 * derives a velocity from how far the hit box moved between frames and lets it decide which
 * effects, trails and sounds run. The Describe methods bind field names to members.
 */
#include "game/player/body_movement.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/scene_view.h"
#include "engine/tween/tween.h"
#include "game/player/ambulor/third_person_engine.h"
#include "game/player/d_hitbox.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "kits/animal/animal_locomotion.h"

namespace stagor {

// ---- CharacterMove -------------------------------------------------------------------------------

void CharacterMove::Describe(Type<CharacterMove>& type) {
  type.Field("m_Cam", &CharacterMove::m_Cam)
      .Field("cameraBaseInput", &CharacterMove::cameraBaseInput)
      .Field("OnInputEnabled", &CharacterMove::OnInputEnabled)
      .Field("OnInputDisabled", &CharacterMove::OnInputDisabled);
}

void CharacterMove::OnStart() {
  // A camera that is already assigned wins; the main camera comes next, then the first in the
  // list. With none at all, m_Cam stays empty and SetInput uses the world axes.
  if (!m_Cam) {
    Camera* camera = Camera::Main();
    if (!camera && !Camera::All().empty()) camera = Camera::All().front();
    if (camera) m_Cam = &camera->GetTransform();
  }
  mCharacterMove = GetComponent<AnimalLocomotion>();
}

void CharacterMove::OnEnable() {
  UpdateFromEx::OnEnable();
  OnInputEnabled.Invoke();
}

void CharacterMove::OnDisable() {
  UpdateFromEx::OnDisable();
  // Ends on a zero move, so the last stick input is not what the locomotion is left with.
  if (mCharacterMove) mCharacterMove->Move(Vec3(0), true);
  OnInputDisabled.Invoke();
}

void CharacterMove::UpdateMe() {
  if (Time::Scale() == 0) return;
  SetInput();
}

void CharacterMove::SetInput() {
  Vec2 input = StagorManager::MoveInput();
  h = input.x;
  v = input.y;
  if (!mCharacterMove) return;
  if (!cameraBaseInput) {
    // World-axis mode: the stick maps straight to X and Z, so pushing it fully up gives (0, 0, 1)
    // whatever the camera faces.
    mCharacterMove->Move(Vec3(h, 0, v), false);
    return;
  }
  if (m_Cam) {
    // The forward is not flattened: with the camera pitched 30 degrees down and v = 1, m_Move has
    // a Y of -0.5, and Move receives it that way.
    m_CamForward = math::Normalize(m_Cam->Forward());
    m_Move = v * m_CamForward + h * m_Cam->Right();
  } else {
    m_Move = v * math::kForward + h * math::kRight;
  }
  mCharacterMove->Move(m_Move, true);
}

// ---- GravityController ---------------------------------------------------------------------------

void GravityController::Describe(Type<GravityController>& type) {
  type.Field("localGravity", &GravityController::localGravity);
}

void GravityController::OnStart() {
  rb = GetComponent<Rigidbody>();
  // rb is found only here, so an OnEnable that runs earlier has no body to switch; this line
  // covers that first time.
  if (rb) rb->SetUseGravity(false);
}

void GravityController::OnEnable() {
  UpdateFromEx::OnEnable();
  // A ragdoll's end switches the engine's gravity back on; this one replaces it again when it returns.
  if (rb) rb->SetUseGravity(false);
}

void GravityController::FixedUpdateMe() {
  // Applied as an acceleration, so the body's mass does not change how fast it falls.
  if (rb) rb->AddForce(localGravity, ForceMode::Acceleration);
}

// ---- UnderGround, BodyFix ------------------------------------------------------------------------

void UnderGround::UpdateMe() {
  Vec3 player = StagorManager::DPosition();
  Transform& self = GetTransform();
  self.SetPosition(Vec3(player.x, self.Position().y, player.z));
}

void BodyFix::LateUpdateMe() {
  Transform& self = GetTransform();
  Vec3 euler = self.LocalEulerAngles();
  // Clears the pitch and keeps yaw and roll. Running late lets it overwrite a pitch set during the
  // frame's ordinary updates.
  self.SetLocalEulerAngles(Vec3(0, euler.y, euler.z));
}

// ---- SpeedEffect ---------------------------------------------------------------------------------

namespace {
constexpr float kDrumFadeSeconds = 0.2f;
}  // namespace

void SpeedEffect::Describe(Type<SpeedEffect>& type) {
  type.Field("requireSpeed", &SpeedEffect::requireSpeed)
      .Field("camEffect", &SpeedEffect::camEffect)
      .Field("humanRocket", &SpeedEffect::humanRocket)
      .Field("attackBox", &SpeedEffect::attackBox)
      .Field("humanTPE", &SpeedEffect::humanTPE)
      .Field("drum_Call", &SpeedEffect::drum_Call)
      .Field("trail_R", &SpeedEffect::trail_R)
      .Field("trail_L", &SpeedEffect::trail_L)
      .Field("stopCallTime_Original", &SpeedEffect::stopCallTime_Original)
      .Field("maxVolume", &SpeedEffect::maxVolume);
}

void SpeedEffect::OnStart() {
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DHitboxScript)
    dHitBoxTransform = &hub->DHitboxScript->GetTransform();
  // Seeds the previous position. Starting from the origin instead, a player 100 units away would
  // measure 5000 units per second in a first frame of 0.02 s.
  if (dHitBoxTransform) latestPos = dHitBoxTransform->Position();
  if (drum_Call) {
    // The drum starts silent and keeps playing; from here on only its volume changes, through
    // FadeDrum.
    drum_Call->SetVolume(0);
    drum_Call->Play();
  }
  if (humanRocket) humanRocket->Stop();
}

// The callbacks hold their own reference to the drum and test it on each call, so a drum that goes
// away mid-fade is skipped. UpdateMe compares the volume with exactly 0 or maxVolume, so a fade
// under way matches neither and is not started again.
void SpeedEffect::FadeDrum(float to) {
  Ref<AudioSource> drum = drum_Call;
  Tween::Float(
      this, [drum] { return drum ? drum->Volume() : 0.0f; },
      [drum](float volume) {
        if (drum) drum->SetVolume(volume);
      },
      to, kDrumFadeSeconds)
      .SetUpdate(true);
}

void SpeedEffect::UpdateMe() {
  if (!dHitBoxTransform) return;
  Vec3 position = dHitBoxTransform->Position();
  // A paused frame has no time to divide by: it reads as standing still.
  float dt = Time::Delta();
  // Moving 0.05 units in 0.02 s gives 2.5, which is above the default requireSpeed of 1.5.
  speed = dt > 0 ? (position - latestPos) / dt : Vec3(0);
  latestPos = position;
  StagorManager* hub = StagorManager::Instance();
  bool playing = hub && hub->DHumanScript && hub->DHumanScript->IsPlayingAnim;
  // A playing human animation overrides the measured speed, so being carried along quickly by it
  // shows no effects.
  bool fast = glm::length(speed) > requireSpeed && !playing;
  bool humanFast = fast && StagorManager::StateEquals(DSTATE::Human);
  // The camera effect follows speed in whatever form the player has; the attack box and trails
  // also need the human state.
  if (camEffect) camEffect->SetActive(fast);
  if (attackBox) attackBox->SetActive(humanFast);
  if (trail_R) trail_R->SetEnabled(humanFast);
  if (trail_L) trail_L->SetEnabled(humanFast);
  // The drum and the rocket outlast a fast run on the ground by a moment.
  if (!humanFast || (humanTPE && !humanTPE->isGrounded)) {
    stopCallTime -= Time::Delta();
    // The stop needs both the delay used up and the drum at full volume. If the run ends while the
    // drum is still fading in, this test fails each frame until the fade arrives, and then the
    // fade-out begins.
    if (stopCallTime <= 0 && drum_Call && drum_Call->Volume() == maxVolume) {
      FadeDrum(0);
      stopCallTime = stopCallTime_Original;
      if (humanRocket) humanRocket->Stop();
    }
  } else {
    stopCallTime = stopCallTime_Original;
    if (humanRocket && !humanRocket->IsPlaying()) humanRocket->Play();
    // A run resumed during the fade-out waits for the volume to reach 0 before the drum fades in
    // again.
    if (drum_Call && drum_Call->Volume() == 0) FadeDrum(maxVolume);
  }
}

// ---- StepUp ----------------------------------------------------------------------------------------

void StepUp::Describe(Type<StepUp>& type) {
  type.Field("tpe", &StepUp::tpe)
      .Field("up", &StepUp::up)
      .Field("layerMask", &StepUp::layerMask)
      .Field("duration", &StepUp::duration)
      .Field("waitTime", &StepUp::waitTime)
      .Field("stepUpChild", &StepUp::stepUpChild);
}

void StepUp::OnStart() {
  if (!tpe) tpe = GetComponentInParent<ThirdPersonEngine>();
  remainingTime = waitTime;
  // The child's own mask starts at 0, which matches no layer, so it reports nothing solid until it
  // receives this one.
  if (stepUpChild) stepUpChild->stepLayerMask = layerMask;
}

void StepUp::UpdateMe() { remainingTime -= Time::Delta(); }

void StepUp::OnTriggerStay(Collider& other) {
  if (remainingTime > 0 || other.isTrigger || (stepUpChild && stepUpChild->IsTriggerStay)) return;
  if (!tpe || !tpe->isGrounded) return;
  // A layer is one bit of the mask: layer 3 tests 1 << 3 = 8. A resting stick also ends here, so
  // standing against a step does not lift the player.
  if (!(layerMask & (1u << other.Owner().layer)) || StagorManager::MoveInput() == Vec2(0)) return;
  // The target is measured from this trigger, not from the body: a trigger at height 1.0 with up =
  // 0.4 raises the body to 1.4. With the defaults the 0.1 s lift ends before the 0.2 s wait allows
  // another.
  Tween::MoveY(Ref<Transform>(&tpe->GetTransform()), GetTransform().Position().y + up, duration);
  remainingTime = waitTime;
}

void StepUpChild::Describe(Type<StepUpChild>& type) {
  type.Field("IsTriggerStay", &StepUpChild::IsTriggerStay).Field("remainTime", &StepUpChild::remainTime);
}

void StepUpChild::OnTriggerStay(Collider& other) {
  if (other.isTrigger || !(stepLayerMask & (1u << other.Owner().layer))) return;
  IsTriggerStay = true;
  lastStayTime = Time::Now();
}

// One collider leaving clears the flag even if another is still inside; the other one's next
// OnTriggerStay sets it again.
void StepUpChild::OnTriggerExit(Collider&) { IsTriggerStay = false; }

void StepUpChild::UpdateMe() {
  // Covers contact that ends without an exit call: with the last stay at 10.0 s and remainTime
  // 0.5, the flag drops once the time passes 10.5 s.
  if (Time::Now() - lastStayTime > remainTime) IsTriggerStay = false;
}

}  // namespace stagor
