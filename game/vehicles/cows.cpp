/*
 * Turns stick and key input, a mount's animator state or a random timer into milk jets, pushes and
 * cow animation, and turns a segway's wheels. CarCow reads the input and drives a CowFly on the
 * same object through MilkStart and MilkFinish, while a CowFly marked IsRiding also starts and
 * stops itself from its mount's animator. MilkFly runs in two halves that share pushMilk: a
 * fixed-step update that counts down or pushes, and a routine that flips the flag. References are
 * resolved with Get() and tested at the point of use, so a piece that is not assigned is skipped.
 */
#include "game/vehicles/cows.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "game/combat/hit_colliders.h"
#include "game/controls/input_utility.h"
#include "game/vehicles/solid_controller.h"
#include "game/vehicles/vehicle_changer.h"
#include "kits/ragdoll/puppet.h"

namespace stagor {

using Tallridge::Lanecraft::SolidController;

namespace {
constexpr float kWalkThreshold = 0.1f;
constexpr float kStickDeadZone = 0.00001f;
constexpr float kPitchSpread = 0.1f;
constexpr float kPushCeiling = 5;  // a limp cow's milk pushes less the higher it is, and down above this

// Entries that no longer resolve are passed over, so a list may hold empty slots.
void PlayEach(const std::vector<Ref<ParticleSystem>>& systems, bool play) {
  for (const Ref<ParticleSystem>& system : systems)
    if (ParticleSystem* p = system.Get()) play ? p->Play() : p->Stop();
}
}  // namespace

void Chikubi::Describe(Type<Chikubi>& type) {
  type.Field("top", &Chikubi::top).Field("angle", &Chikubi::angle);
}

// ---- CowFly --------------------------------------------------------------------------------------

void CowFly::Describe(Type<CowFly>& type) {
  type.Field("animator_cow", &CowFly::animator_cow)
      .Field("chikubis", &CowFly::chikubis)
      .Field("particles", &CowFly::particles)
      .Field("IsRiding", &CowFly::IsRiding)
      .Field("moo", &CowFly::moo)
      .Method("MilkStart", &CowFly::MilkStart)
      .Method("MilkFinish", &CowFly::MilkFinish)
      .Method("Moo", &CowFly::Moo);
}

// The mount's animator is taken from this same object, which is why it is not among the registered
// fields.
void CowFly::OnStart() { animator_dragon = GetComponent<Animator>(); }

void CowFly::MilkStart() {
  Moo();
  if (Animator* cow = animator_cow.Get()) cow->SetBool("isFlying", true);
  PlayEach(particles, true);
}

void CowFly::MilkFinish() {
  if (Animator* cow = animator_cow.Get()) cow->SetBool("isFlying", false);
  PlayEach(particles, false);
}

void CowFly::Moo() {
  if (AudioSource* source = moo.Get()) source->Play();
}

void CowFly::OnFrame() {
  if (!IsRiding) return;
  Animator* mount = animator_dragon.Get();
  Animator* cow = animator_cow.Get();
  if (!mount || !cow) return;
  bool flying = mount->GetBool("Fly");
  // The cow's own isFlying flag is the memory of the last state: MilkStart sets it and MilkFinish
  // clears it, so here each runs once per change and the moo is not restarted on every frame of a
  // flight.
  if (flying != cow->GetBool("isFlying")) flying ? MilkStart() : MilkFinish();
  cow->SetBool("isWalking",
               std::abs(mount->GetFloat("Vertical") + mount->GetFloat("Horizontal")) > kWalkThreshold);
}

// ---- CarCow --------------------------------------------------------------------------------------

void CarCow::Describe(Type<CarCow>& type) {
  type.Field("height_milk", &CarCow::height_milk).Field("solidController", &CarCow::solidController);
}

void CarCow::OnStart() {
  anim = GetComponentInChildren<Animator>();
  cowFly = GetComponent<CowFly>();
  // The resting height is whatever the object has at start. OnFrame writes it back on every frame
  // without Q, so moving the object vertically by other means does not last.
  height_normal = GetTransform().LocalPosition().y;
  // The speed lines hang under the player's camera; a cow boarded after another finds them switched off.
  if (Camera* camera = Camera::Main())
    if (Transform* fx = camera->GetTransform().FindDeep("FX Camera")) speedFX = &fx->Owner();
}

void CarCow::OnFrame() {
  if (Animator* a = anim.Get()) a->SetBool("isWalking", Input::GetAxis("Vertical") > kWalkThreshold);
  bool milking = Input::GetKey("Q");
  SolidController* solid = solidController.Get();
  // Written every frame in both cases, so a force set elsewhere holds only until the next frame:
  // 1800 with Q held, 700 without.
  if (solid) solid->EngineForce = milking ? kMilkEngineForce : kNormalEngineForce;
  Transform& self = GetTransform();
  Vec3 local = self.LocalPosition();
  // Only y is replaced, x and z keep their current values. The height jumps in one frame, with no
  // blending.
  self.SetLocalPosition({local.x, milking ? height_milk : height_normal, local.z});
  if (CowFly* fly = cowFly.Get()) milking ? fly->MilkStart() : fly->MilkFinish();
  if (SceneObject* fx = speedFX.Get()) fx->SetActive(milking);
}

// ---- CowMilkController ---------------------------------------------------------------------------

void CowMilkController::Describe(Type<CowMilkController>& type) {
  type.Field("rig", &CowMilkController::rig)
      .Field("force", &CowMilkController::force)
      .Field("force_r", &CowMilkController::force_r)
      .Field("forceMode", &CowMilkController::forceMode)
      .Field("isDeersRagdoll", &CowMilkController::isDeersRagdoll)
      .Field("enabledForce", &CowMilkController::enabledForce)
      .Field("enabledTorque", &CowMilkController::enabledTorque)
      .Field("milk", &CowMilkController::milk)
      .Field("randomizer", &CowMilkController::randomizer)
      .Field("getOffPoint", &CowMilkController::getOffPoint);
}

void CowMilkController::OnStart() { dVehicle = GetComponent<DVehicle>(); }

void CowMilkController::Jet(bool on) {
  isMilkActive = on;
  if (on)
    if (AudioSource* sound = randomizer.Get()) {
      sound->pitch = Random::Range(1 - kPitchSpread, 1 + kPitchSpread);
      sound->Play();
    }
  if (DVehicle* vehicle = dVehicle.Get())
    if (DHitColliderSpecial* volume = vehicle->dHitColliderSpecial.Get()) volume->IsActive = on;
  if (ParticleSystem* jet = milk.Get()) on ? jet->Play() : jet->Stop();
}

void CowMilkController::UpdateMe() {
  Vec2 stick = InputUtility::LeftStick();
  Camera* camera = Camera::Main();
  // Stick y follows the camera's up and stick x its right, so pushing the stick forward lifts the
  // cow when the camera is level. Without a main camera the world axes stand in.
  Vec3 up = camera ? camera->GetTransform().Up() : math::kUp;
  Vec3 right = camera ? camera->GetTransform().Right() : math::kRight;
  Vec3 v = up * stick.y + right * stick.x;
  bool moving = glm::length(v) > kStickDeadZone;
  // The jet follows the stick before the body is looked up, so it still switches when there is no
  // rigid body to push.
  if (moving && !isMilkActive) Jet(true);
  if (!moving && isMilkActive) Jet(false);
  Rigidbody* body = rig.Get();
  if (!body) return;
  float dt = Time::Delta();
  // Force is scaled by the frame time: a full tilt with force 100000 and a 0.02 s frame adds 2000.
  if (enabledForce) body->AddForce(v * force * dt, forceMode);
  // The turn is about the world's up axis and uses only the sideways stick, whatever way the
  // camera is tilted.
  if (enabledTorque) body->AddTorque(math::kUp * (stick.x * force_r * dt), forceMode);
}

// ---- MilkFly -------------------------------------------------------------------------------------

void MilkFly::Describe(Type<MilkFly>& type) {
  type.Field("moveByPhysics", &MilkFly::moveByPhysics)
      .Field("puppet", &MilkFly::puppet)
      .Field("body", &MilkFly::body)
      .Field("chikubis", &MilkFly::chikubis)
      .Field("forces", &MilkFly::forces)
      .Field("particles", &MilkFly::particles)
      .Field("milkIntervalMin", &MilkFly::milkIntervalMin)
      .Field("milkIntervalMax", &MilkFly::milkIntervalMax)
      .Field("pushMilkTime", &MilkFly::pushMilkTime);
}

void MilkFly::OnStart() {
  animator = GetComponentInChildren<Animator>();
  // The first wait is random too, so several cows started together do not jet in step.
  counter = Random::Range(milkIntervalMin, milkIntervalMax);
}

void MilkFly::PlayAll(bool play) { PlayEach(particles, play); }

// While pushMilk is false this counts down to the next jet; while it is true the countdown stands
// still and the forces are applied. With a draw of 8 and a pushMilkTime of 15, the next jet starts
// about 23 s after the last one did.
void MilkFly::FixedUpdateMe() {
  if (!pushMilk) {
    counter -= Time::FixedDelta();
    if (counter < 0) {
      StartRoutine(JetRoutine());
      // Drawn again at once, because pushMilk stays false for the routine's first 0.3 s and a
      // counter left below zero would start another routine on the next step.
      counter = Random::Range(milkIntervalMin, milkIntervalMax);
    }
    return;
  }
  Rigidbody* rb = body.Get();
  if (!moveByPhysics || !rb) return;
  float height = rb->GetTransform().Position().y;
  // Teats and forces pair up by index, and the shorter list sets how many push.
  for (size_t i = 0; i < chikubis.size() && i < forces.size(); ++i) {
    Transform* top = chikubis[i].top.Get();
    Transform* along = chikubis[i].angle.Get();
    if (!top || !along) continue;
    // The vector from top to angle is not normalised, so the distance between the two points
    // scales the push along with forces[i]. The last factor uses the body's height: 3 at height 2,
    // 0 at height 5, and -2 at height 7, where the push is reversed.
    rb->AddForce((along->Position() - top->Position()) * forces[i] * (kPushCeiling - height),
                 ForceMode::Acceleration);
  }
}

// With the default pushMilkTime the particles start at 0 s, the push runs from 0.3 s to 15.3 s,
// and a physics cow gets its puppet back at 17.3 s.
Routine MilkFly::JetRoutine() {
  PlayAll(true);
  if (!moveByPhysics)
    if (Animator* a = animator.Get()) a->SetBool("isFlying", true);
  co_await Seconds(0.3f);
  // The puppet goes limp before pushMilk is raised, so the forces meet a limp body from their
  // first step.
  if (moveByPhysics)
    if (Puppet* p = puppet.Get()) p->state = PuppetState::Dead;
  pushMilk = true;
  co_await Seconds(pushMilkTime);
  PlayAll(false);
  pushMilk = false;
  if (!moveByPhysics)
    if (Animator* a = animator.Get()) a->SetBool("isFlying", false);
  // The countdown already runs again during this wait. An interval shorter than about 2.3 s would
  // start the next jet before this routine revives the puppet; the default minimum of 8 leaves
  // ample room.
  co_await Seconds(2);
  if (moveByPhysics)
    if (Puppet* p = puppet.Get()) p->state = PuppetState::Alive;
}

// ---- MilkPusher ----------------------------------------------------------------------------------

void MilkPusher::Describe(Type<MilkPusher>& type) { type.Field("force", &MilkPusher::force); }

void MilkPusher::OnTriggerStay(Collider& other) {
  if (!Input::AnyKey()) return;
  Rigidbody* body = other.AttachedRigidbody();
  if (!body) return;
  // Nothing here sets the puppet back to Alive, so recovery has to come from elsewhere.
  if (Puppet* puppet = other.GetComponentInParent<Puppet>()) puppet->state = PuppetState::Dead;
  // The push points from the trigger's origin to the collider's and grows with the distance: 2
  // units apart with force 300 gives 600.
  body->AddForce((other.GetTransform().Position() - GetTransform().Position()) * force,
                 ForceMode::Acceleration);
}

// ---- SegwayRide ----------------------------------------------------------------------------------

void SegwayRide::Describe(Type<SegwayRide>& type) {
  type.Field("tire_speed", &SegwayRide::tire_speed)
      .Field("tire_r", &SegwayRide::tire_r)
      .Field("tire_l", &SegwayRide::tire_l)
      .Field("segwayBody", &SegwayRide::segwayBody);
}

void SegwayRide::UpdateMe() {
  float v = Input::GetAxis("Vertical");
  float h = Input::GetAxis("Horizontal");
  float dt = Time::Delta();
  // The wheels turn against each other when steering: v = 1 and h = 1 gives the left wheel 2 and
  // the right wheel 0, while h alone spins them in opposite directions.
  if (SceneObject* left = tire_l.Get()) left->GetTransform().Rotate({0, (v + h) * dt * tire_speed, 0});
  if (SceneObject* right = tire_r.Get()) right->GetTransform().Rotate({0, (v - h) * dt * tire_speed, 0});
  // Set outright from the axis each frame, so the lean cannot build up as the wheel turns do: the
  // middle angle is 70 at full forward, 90 at rest and 110 at full reverse.
  if (SceneObject* body = segwayBody.Get()) body->GetTransform().SetLocalEulerAngles({-180, 90 - 20 * v, 90});
}

// ---- CowTypeChanger ------------------------------------------------------------------------------

void CowTypeChanger::Describe(Type<CowTypeChanger>& type) {
  type.Field("skinned", &CowTypeChanger::skinned).Field("materials", &CowTypeChanger::materials);
}

}  // namespace stagor
