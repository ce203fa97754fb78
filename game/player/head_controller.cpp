/*
 * Runs a neck shot as a chain: GetButtonDown_Neck leads to a new stuck point and a limp body, a
 * tween sequence swings the puppet pelvis, HeadFlight moves the detached head, and HeadLongFin
 * sets isStuck_, after which FixedUpdateMe holds the head on the point. Letting go ends in
 * HeadMoveReturn, which puts the head back on its bone parent but leaves the body in the Ragdoll
 * state until DisactivateRagDoll. The steps share currentStuckPosiObj: dropping it ends a flight
 * under way. DHead, at the end, sets the same puppet's mapping weight from a ray of its own.
 */
#include "game/player/head_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/joint_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/tween/tween.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/framework/data_assets.h"
#include "game/framework/effect_manager.h"
#include "game/framework/stagor_setting.h"
#include "game/player/body_movement.h"
#include "game/player/d_input_manager.h"
#include "game/player/deer_hook.h"
#include "game/player/ray_controller.h"
#include "game/player/stagor_manager.h"
#include "game/world/bread/d_bread.h"
#include "kits/animal/animal_locomotion.h"
#include "kits/animal/look_at.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

namespace {
constexpr float kStuckPointDrop = 999999;  // a released stuck point is moved this far down
constexpr float kBlowSpin = 6;             // rad/s of spin a blow-off gives at most, per axis
// The ground under a lying pelvis is looked for from this far above it (metres), on the layers that
// carry floors: the default one of streets, roofs and props, and the ground's own.
constexpr float kGroundProbeLift = 0.5f;
constexpr uint32_t kGroundLayers = (1u << 0) | (1u << 29);
}  // namespace

void HeadController::Describe(Type<HeadController>& type) {
  type.Field("headTransform", &HeadController::headTransform)
      .Field("neckTransform", &HeadController::neckTransform)
      .Field("pelvisTransform", &HeadController::pelvisTransform)
      .Field("target_long", &HeadController::target_long)
      .Field("deerHook", &HeadController::deerHook)
      .Field("meshRenderer", &HeadController::meshRenderer)
      .Field("mesh_normal", &HeadController::mesh_normal)
      .Field("mesh_noNeck", &HeadController::mesh_noNeck)
      .Field("spring", &HeadController::spring)
      .Field("springPower", &HeadController::springPower)
      .Field("neckSpeed", &HeadController::neckSpeed)
      .Field("animSpeed_back", &HeadController::animSpeed_back)
      .Field("animSpeed_front", &HeadController::animSpeed_front)
      .Field("backAnimBuffer", &HeadController::backAnimBuffer)
      .Field("frontAnimBuffer", &HeadController::frontAnimBuffer)
      .Field("headBackEase", &HeadController::headBackEase)
      .Field("lookBuffer", &HeadController::lookBuffer)
      .Field("headStuckRotationBuffer", &HeadController::headStuckRotationBuffer)
      .Field("headStuckPosiBuffer", &HeadController::headStuckPosiBuffer)
      .Field("stuckPosiObj_original", &HeadController::stuckPosiObj_original)
      .Field("meshWaitTime", &HeadController::meshWaitTime)
      .Method("GetButtonDown_Jump", &HeadController::GetButtonDown_Jump)
      .Method("GetButtonDown_Neck", &HeadController::GetButtonDown_Neck)
      .Method("GetButtonUp_Neck", &HeadController::GetButtonUp_Neck)
      .Method("AntlersLeave", &HeadController::AntlersLeave)
      .Method("DisactivateRagDoll", &HeadController::DisactivateRagDoll)
      .Method("GetUpFinished", &HeadController::GetUpFinished)
      .Method("TimeScaleChange", &HeadController::TimeScaleChange);
}

// A straight ramp held between its two ends: 5 s after sticking it gives 5 * 800 + 600 = 4600. The
// lower bound also covers a negative time.
float HeadController::SpringStrength(float sinceStuck) {
  return std::clamp(sinceStuck * kSpringRate + kSpringStart, kSpringStart, kSpringMax);
}

// The poses read here are the ones HeadMoveReturn restores, so this must run while the head still
// sits in its rest pose on its own parent. A bone that is not found stays unset, and the other
// methods test for it before use.
void HeadController::OnStart() {
  isStuck_ = false;
  // The bones come from the body's model at run time; unset ones are found by their names.
  Transform& self = GetTransform();
  if (!headTransform) headTransform = self.FindDeep(kHeadBone);
  if (!neckTransform) neckTransform = self.FindDeep(kNeckBone);
  if (!pelvisTransform) pelvisTransform = self.FindDeep(kPelvisBone);
  if (!meshRenderer)
    if (StagorManager* hub = StagorManager::Instance()) meshRenderer = hub->MeshLu;
  if (headTransform) {
    headPosi_original = headTransform->LocalPosition();
    headRota_original = headTransform->LocalRotation();
    headParent = headTransform->Parent();
  }
  if (neckTransform) neckRota_original = neckTransform->LocalRotation();
  // ModifyCharacterPosition subtracts this from the puppet pelvis to find where the hooves go.
  // Without a pelvis bone it stays 0.
  if (pelvisTransform) pelvisHeight_ = pelvisTransform->Position().y - self.Position().y;
  animal = GetComponent<AnimalLocomotion>();
  animator = GetComponent<Animator>();
  rig = GetComponent<Rigidbody>();
  RayCTRL = GetComponent<RayController>();
  gravity = GetComponent<GravityController>();
  if (StagorManager* hub = StagorManager::Instance()) {
    bodyPuppet = hub->StagorPuppet;
    if (hub->StagorPuppetPelvisRigidbody)
      puppetPelvisTransform = &hub->StagorPuppetPelvisRigidbody->GetTransform();
  }
}

void HeadController::OnDestroy() {
  UpdateFromEx::OnDestroy();
  ForgetStuckPoint();
}

// A failed lookup is not remembered, so a later call tries again. Callers must expect null.
Rigidbody* HeadController::PevilsRig() {
  if (!pevilsRig && puppetPelvisTransform)
    pevilsRig = puppetPelvisTransform->Owner().GetComponent<Rigidbody>();
  return pevilsRig.Get();
}

// UpdateMe relies on this too: outside these two states it makes the body's own rigidbody
// kinematic.
bool HeadController::CanHeadLong() const {
  DSTATE state = StagorManager::CurrentSTATEValue();
  return state == DSTATE::Normal || state == DSTATE::Ragdoll;
}

void HeadController::SetMappingWeight(float weight) {
  if (bodyPuppet) bodyPuppet->mappingWeight = weight;
}

void HeadController::StopBody() {
  if (!rig) return;
  rig->SetVelocity(Vec3(0));
  rig->SetAngularVelocity(Vec3(0));
}

// The direction is multiplied as it comes, not normalized, so a vector of length 2 doubles the
// throw. Without a pelvis body or the constants nothing happens.
void HeadController::BlowPelvis(const Vec3& direction, bool large) {
  Rigidbody* pelvis = PevilsRig();
  ConstantScriptable* constants = DatassetManager::Constant();
  if (!pelvis || !constants) return;
  float force = large ? constants->FORCE_LARGE : constants->FORCE_SMALL;
  pelvis->AddForce(direction * force, ForceMode::VelocityChange);
  pelvis->AddTorque(Vec3(Random::Range(-kBlowSpin, kBlowSpin), Random::Range(-kBlowSpin, kBlowSpin),
                         Random::Range(-kBlowSpin, kBlowSpin)),
                    ForceMode::VelocityChange);
}

// ---- Frame and step ------------------------------------------------------------------------------

void HeadController::UpdateMe() {
  // Written on each update, so it replaces whatever else set the spring: 0 while free, so that it
  // does not pull, and the growing strength while hanging.
  if (spring) spring->spring = isStuck_ ? SpringStrength(Time::Now() - lastStuckTime) : 0;
  if (rig) rig->SetKinematic(!CanHeadLong());
}

void HeadController::FixedUpdateMe() {
  // The spring pulls the puppet toward the head wherever the head is.
  if (spring && spring->connectedBody && headTransform)
    spring->connectedBody->GetTransform().SetPosition(headTransform->Position());
  if (!isStuck_) return;
  // A neck stretched to 10 m gives an hLength of 10 * 0.5 + 1 = 6.
  if (deerHook && headTransform && neckTransform)
    deerHook->hLength = glm::length(headTransform->Position() - neckTransform->Position()) * 0.5f + 1;
  SceneObject* stuck = currentStuckPosiObj.Get();
  // The stuck point is a child of the object that was hit, so switching that object off makes the
  // point inactive as well. The antlers then let go instead of hanging from something no longer
  // there.
  if (!Alive(stuck) || !stuck->ActiveInHierarchy()) {
    AntlersLeave();
    return;
  }
  if (headTransform)
    headTransform->SetPositionAndRotation(stuck->GetTransform().Position(), stuck->GetTransform().Rotation());
}

// ---- Buttons -------------------------------------------------------------------------------------

void HeadController::GetButtonDown_Jump() {
  if (isStuck_) return;
  // Getting up comes first because it switches the locomotion back on, and the jump below goes
  // through it.
  if (StagorManager::StateEquals(DSTATE::Ragdoll)) DisactivateRagDoll();
  if (animal) animal->Jump();
}

void HeadController::GetButtonDown_Neck() {
  if (isStuck_ || !RayCTRL || !RayCTRL->IsStickable()) return;
  // A loaf has no neck to shoot.
  StagorManager* hub = StagorManager::Instance();
  if (DBread* bread = hub ? hub->GetComponent<DBread>() : nullptr; bread && bread->DeerIsBread) return;
  AntlersStuck(RayCTRL->stickPosi, RayCTRL->stickObj.Get(), false);
}

// When the button is released before the antlers stick there is no hang to end, but the head may
// already be detached or in flight, so it is brought home all the same.
void HeadController::GetButtonUp_Neck() {
  if (isStuck_)
    AntlersLeave();
  else
    HeadMoveReturn();
}

// ---- The neck shot -------------------------------------------------------------------------------

void HeadController::AntlersStuck(const Vec3& point, SceneObject* target, bool /*normalLong*/) {
  if (isStuck_ || !CanHeadLong() || !headTransform || !stuckPosiObj_original) return;
  Vec3 normal = RayCTRL ? RayCTRL->stickNormal : Vec3(0, 0, 1);
  // The head is turned before the stuck point is worked out, because the offset runs along Right()
  // of the final pose.
  headTransform->SetRotation(math::LookRotation(normal));
  headTransform->SetEulerAngles(headTransform->EulerAngles() + headStuckRotationBuffer);
  Vec3 stuckPoint = point - headTransform->Right() * headStuckPosiBuffer;
  // One stuck point is kept at a time. The old one goes before the field is overwritten, or
  // nothing would be left to remove it by.
  ForgetStuckPoint();
  SceneObject& made = World::Instantiate(*stuckPosiObj_original, stuckPoint, headTransform->Rotation());
  // As a child of the hit object the point moves with it, and so does the head once stuck.
  if (target) made.GetTransform().SetParent(&target->GetTransform());
  currentStuckPosiObj = &made;
  HeadMoveLong(stuckPoint);
}

// The stuck point has to exist already, since the flight takes its target from
// currentStuckPosiObj. The distance is measured before the body goes limp.
void HeadController::HeadMoveLong(const Vec3& point) {
  float distance = neckTransform ? glm::length(point - neckTransform->Position()) : 0;
  ActivateRagDoll(false);
  Vec3 look{0};
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->StagorCamera) {
    Vec3 from = hub->StagorCamera->GetTransform().Position();
    look = math::ToEuler(math::LookRotation(point - from)) + lookBuffer;
  }
  headSequence.Kill();
  // This starts the delayed hide. The callback below cancels it when the head is at least
  // kRopeMinDistance from the point; on a shorter shot it runs out and the normal mesh stays.
  RopeActive(false, 0);
  if (!puppetPelvisTransform) return;
  Ref<Transform> pelvis = puppetPelvisTransform;
  Ref<Transform> target = currentStuckPosiObj ? &currentStuckPosiObj->GetTransform() : nullptr;
  headSequence = Sequence(this);
  headSequence.Append(Tween::Rotate(pelvis, look + backAnimBuffer, animSpeed_back).SetEase(headBackEase));
  // Between the two swings the head leaves its bone parent, so from here on it no longer follows
  // the body's bones.
  headSequence.AppendCallback([this, point] {
    if (!headTransform) return;
    RopeActive(true, glm::length(headTransform->Position() - point));
    headTransform->SetParent(nullptr);
  });
  headSequence.Append(Tween::Rotate(pelvis, look + frontAnimBuffer, animSpeed_front));
  // The flight time grows with the distance: 20 m at the default neckSpeed of 0.01 takes 0.2 s.
  headSequence.AppendCallback(
      [this, target, distance] { StartRoutine(HeadFlight(target, neckSpeed * distance)); });
}

// A release during the flight does not stop this routine directly. HeadMoveReturn clears the stuck
// point, the loop finds it gone on its next pass, and the routine ends without calling
// HeadLongFin.
Routine HeadController::HeadFlight(Ref<Transform> target, float duration) {
  if (!headTransform) co_return;
  Vec3 start = headTransform->Position();
  float remaining = duration;
  auto live = [](SceneObject* object) { return Alive(object) && object->ActiveInHierarchy(); };
  while (remaining >= 0 && target && live(&target->Owner()) && live(currentStuckPosiObj.Get())) {
    // The target's position is read anew each frame, so a moving target is still met. With a 0.2 s
    // flight and 0.15 s left, t is 1 - 0.75 = 0.25. A zero duration goes straight to 1 instead of
    // dividing by zero.
    float t = duration > 0 ? 1 - remaining / duration : 1;
    headTransform->SetPosition(math::Lerp(start, target->Position(), t));
    remaining -= Time::Delta();
    co_await EndOfFrame();
  }
  // The loop ends on a lost target as well as on time running out, so the point is tested again
  // before the shot counts as stuck.
  if (!live(currentStuckPosiObj.Get())) co_return;
  EffectManager::EffectPlay(EffectType::AntlersStuck, headTransform->Position());
  HeadLongFin();
}

void HeadController::HeadLongFin() {
  DInputManager::Vibrate(1, 1, 0.2f);
  isStuck_ = true;
  RopeActive(false, 0);
  // UpdateMe measures the spring's ramp from this moment.
  lastStuckTime = Time::Now();
  // Holds until the next UpdateMe, which writes SpringStrength over it.
  if (spring) spring->spring = springPower;
  if (currentStuckPosiObj && currentStuckPosiObj->GetTransform().ChildCount() > 0)
    currentStuckPosiObj->GetTransform().Child(0)->Owner().SetActive(true);
}

// Ends the hang but not the limpness: the state is left as it is, so another shot can follow, and
// GetButtonDown_Jump gets the body up. Clearing isStuck_ first makes a repeated call do nothing.
void HeadController::AntlersLeave() {
  if (!isStuck_) return;
  isStuck_ = false;
  lastStuckTime = Time::Now();
  // ActivateRagDoll switched gravity off for the shot.
  if (rig) rig->SetUseGravity(true);
  HeadMoveReturn();
}

void HeadController::ForgetStuckPoint() {
  if (!currentStuckPosiObj) return;
  // Moved out of sight first, so that whatever still reads it this frame finds it far away; then it
  // goes, instead of piling up one object per shot.
  currentStuckPosiObj->GetTransform().Translate(Vec3(0, -kStuckPointDrop, 0));
  World::Destroy(currentStuckPosiObj.Get());
  currentStuckPosiObj = nullptr;
}

// May be called at any stage of a shot, or with none under way; GetUpFinished calls it as well to
// be sure the head is home.
void HeadController::HeadMoveReturn() {
  ForgetStuckPoint();
  Log::Info("headMove_Return ");
  RopeActive(false, 0);
  if (headTransform) {
    // The parent comes first because the home rotation and position are local to it. Set on a
    // detached head they would count as world values.
    headTransform->SetParent(headParent.Get());
    headTransform->SetLocalRotation(headRota_original);
  }
  // A sequence left running would still reach its callbacks, which detach the head and start a
  // flight.
  headSequence.Kill();
  if (headTransform) headTransform->SetLocalPosition(headPosi_original);
  if (neckTransform) neckTransform->SetLocalRotation(neckRota_original);
}

// Hiding waits for meshWaitTime, and each new request restarts that wait; showing cancels it. A
// request to show a neck shorter than kRopeMinDistance changes nothing, so a pending hide still
// runs. With the lasso setting off the whole method does nothing.
void HeadController::RopeActive(bool active, float distance) {
  if (!StagorManager::Setting().IsLassoOn) return;
  if (!active) {
    if (ropeHide_) StopRoutine(ropeHide_);
    ropeHide_ = StartRoutine(HideRopeLater());
  } else if (distance >= kRopeMinDistance) {
    if (ropeHide_) StopRoutine(ropeHide_);
    ropeHide_ = {};
    if (deerHook) deerHook->MeshShow();
    if (meshRenderer && mesh_noNeck) meshRenderer->mesh = mesh_noNeck;
  }
}

Routine HeadController::HideRopeLater() {
  co_await Seconds(meshWaitTime);
  if (deerHook) deerHook->MeshHide();
  if (meshRenderer && mesh_normal) meshRenderer->mesh = mesh_normal;
}

// ---- Ragdoll -------------------------------------------------------------------------------------

void HeadController::SetBodyControl(bool enabled) {
  if (animator) animator->SetEnabled(enabled);
  if (animal) animal->SetEnabled(enabled);
  if (LookAt* look = GetComponent<LookAt>()) look->SetEnabled(enabled);
  if (CharacterMove* move = GetComponent<CharacterMove>()) move->SetEnabled(enabled);
  if (gravity) gravity->SetEnabled(enabled);
}

// The puppet is moved onto the animated pelvis before it takes over, so the limp body starts from
// where the animated one was. With isDead the game state is left alone and no ad is asked for.
void HeadController::ActivateRagDoll(bool isDead) {
  ModifyPuppetPelvisPosition();
  if (bodyPuppet) {
    bodyPuppet->mappingWeight = 1;
    bodyPuppet->state = PuppetState::Dead;
  }
  // Has to come before SetBodyControl(false), which disables the locomotion.
  if (animal) animal->Jump();
  SetBodyControl(false);
  if (!isDead) {
    if (StagorManager* hub = StagorManager::Instance()) hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Ragdoll);
    AdMgrHelper::ShowAD(2);
  }
  if (rig) rig->SetUseGravity(false);
  if (headTransform) headTransform->SetLocalPosition(headPosi_original);
}

// The body is moved to the puppet before its controls come back, so it gets up where it fell. The
// GetUp animation is started last, because the animator is disabled until GetUpFinished has run.
void HeadController::DisactivateRagDoll() {
  ConstantScriptable* constants = DatassetManager::Constant();
  if (bodyPuppet) bodyPuppet->mappingWeight = constants ? constants->NormalMappingWeight : 0;
  if (StagorManager* hub = StagorManager::Instance()) hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
  ModifyCharacterPosition();
  if (bodyPuppet) bodyPuppet->state = PuppetState::Alive;
  GetUpFinished();
  if (animator) animator->Play("GetUp", -1, 0);
}

void HeadController::GetUpFinished() {
  Log::Info("getting up");
  HeadMoveReturn();
  SetBodyControl(true);
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->StagorCamera) return;
  Vec3 euler = GetTransform().EulerAngles();
  Vec3 away = GetTransform().Position() - hub->StagorCamera->GetTransform().Position();
  // The direction runs from the camera to the body, so the body turns its back to the camera.
  // Pitch and roll keep their values.
  float yaw = math::ToEuler(math::LookRotation(away)).y;
  Tween::Rotate(&GetTransform(), Vec3(euler.x, yaw, euler.z), kGetUpTurnSeconds);
}

void HeadController::ModifyPuppetPelvisPosition() {
  if (!puppetPelvisTransform || !pelvisTransform) return;
  puppetPelvisTransform->SetPositionAndRotation(pelvisTransform->Position(), pelvisTransform->Rotation());
}

void HeadController::ModifyPuppetPelvisPosition_WithPuppetCheck() {
  // At a weight of 1, which ActivateRagDoll sets, the puppet is in charge and its pelvis must stay
  // where it is.
  if (bodyPuppet && bodyPuppet->mappingWeight == 1) return;
  ModifyPuppetPelvisPosition();
}

void HeadController::ModifyCharacterPosition() {
  if (!puppetPelvisTransform) return;
  // The body stands with its hooves where the pelvis hangs over, not with its hooves at the pelvis; but a
  // pelvis lying on the ground would put the hooves under it, and the body would get up inside the ground
  // and fall through. The hooves go no lower than the ground found under the pelvis.
  Vec3 pelvis = puppetPelvisTransform->Position();
  Vec3 feet = pelvis - Vec3(0, pelvisHeight_, 0);
  PhysicsHit ground;
  // The ray ends at the computed hoof height. With a pelvis height of 1 and the pelvis at 0.2 over
  // ground at 0, it runs from 0.7 down to -0.8, hits at 0, and the hooves go to 0 rather than
  // -0.8. Without a hit, as when hanging high up, the computed height stands.
  if (Physics::Raycast(pelvis + Vec3(0, kGroundProbeLift, 0), -math::kUp, ground,
                       kGroundProbeLift + pelvisHeight_, kGroundLayers, QueryTriggers::Ignore))
    feet.y = std::max(feet.y, ground.point.y);
  // The rotation is cleared, so a tumbled body stands upright; GetUpFinished then turns it by yaw
  // alone.
  GetTransform().SetPositionAndRotation(feet, Quat(1, 0, 0, 0));
}

void HeadController::TimeScaleChange(bool isZero) {
  DSTATE state = StagorManager::CurrentSTATEValue();
  if (state == DSTATE::Normal || state == DSTATE::Human) {
    StagorManager::InPauseCollider(isZero);
    Transform& self = GetTransform();
    Vec3 euler = self.EulerAngles();
    // Pitch and roll are dropped and the heading is kept, so the body stands level through the
    // pause.
    self.SetEulerAngles(Vec3(0, euler.y, 0));
    if (animal) animal->SetEnabled(!isZero);
    if (rig) rig->SetKinematic(isZero);
    if (animator) animator->SetTrigger("Paused");
  } else if (state == DSTATE::Ragdoll) {
    // In the ragdoll a change either way, pausing or resuming, lets go of the neck.
    GetButtonUp_Neck();
  }
}

}  // namespace stagor

namespace stagor {

void DHead::Describe(Type<DHead>& type) {
  type.Field("layerMask", &DHead::layerMask)
      .Field("distance", &DHead::distance)
      .Field("startDistance", &DHead::startDistance)
      .Field("startTime", &DHead::startTime);
}

void DHead::OnStart() {
  if (StagorManager* hub = StagorManager::Instance()) puppet = hub->StagorPuppet;
  if (puppet) puppet->mode = PuppetMode::Kinematic;
  StartRoutine(StartLater());
}

// Until this wait is over UpdateMe returns at once, so the mapping weight is not touched from
// here.
Routine DHead::StartLater() {
  co_await Seconds(startTime);
  Active = true;
  if (puppet) puppet->mode = PuppetMode::Active;
}

void DHead::UpdateMe() {
  if (!Active) return;
  Transform& self = GetTransform();
  Vec3 forward = self.Forward();
  // With the defaults the ray covers the stretch from 1 m to 1.6 m ahead, starting clear of the
  // object's own position.
  bool hit =
      Physics::Raycast(self.Position() + forward * startDistance, forward, distance, uint32_t(layerMask));
  if (!StagorManager::Setting().IsPuppetOn || !puppet) return;
  if (hit) {
    // With nothing ahead the weight falls back only in the Normal state. In other states it is
    // left alone, so a ragdoll keeps the full weight that ActivateRagDoll gave it.
    puppet->mappingWeight = 1;
  } else if (StagorManager::StateEquals(DSTATE::Normal)) {
    ConstantScriptable* constants = DatassetManager::Constant();
    puppet->mappingWeight = constants ? constants->NormalMappingWeight : 0;
  }
}

}  // namespace stagor
