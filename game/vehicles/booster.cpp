/*
 * Each step runs in a fixed order: start and stop of the boost first, then, only while it is held,
 * the sideways dash and the stick and jump pushes. All pushes follow the main camera's axes rather
 * than the body's own. The dash shares lastBoostTime with OnStart, which sets when the first one
 * is allowed. VehicleItemController is separate and only forwards attack input to its equipment.
 */
#include "game/vehicles/booster.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/combat/equipment.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"

namespace stagor {

namespace {
// Compared strictly on both sides, so 0.5 exactly gives no push. Past it the force is full, not
// scaled by how far the stick leans.
constexpr float kStickThreshold = 0.5f;

void Play(AudioSource* source) {
  if (source) source->Play();
}
}  // namespace

namespace Test {

void Booster::Describe(Type<Booster>& type) { type.Field("particles", &Booster::particles); }

void Booster::BoostStart() {
  for (const Ref<ParticleSystem>& p : particles)
    if (ParticleSystem* system = p.Get()) system->Play();
}

void Booster::BoostFinish() {
  for (const Ref<ParticleSystem>& p : particles)
    if (ParticleSystem* system = p.Get()) system->Stop();
}

void BoosterController::Describe(Type<BoosterController>& type) {
  type.Field("Boosters", &BoosterController::Boosters)
      .Field("rb", &BoosterController::rb)
      .Field("boosterForce", &BoosterController::boosterForce)
      .Field("boosterForce_front", &BoosterController::boosterForce_front)
      .Field("boosterForce_jump", &BoosterController::boosterForce_jump)
      .Field("sfx_in_boost", &BoosterController::sfx_in_boost)
      .Field("sfx_exp_boost", &BoosterController::sfx_exp_boost)
      .Field("sfx_end_boost", &BoosterController::sfx_end_boost)
      .Field("boostExpObj", &BoosterController::boostExpObj)
      .Field("boostCoolTime", &BoosterController::boostCoolTime)
      .Method("BoostStart", &BoosterController::BoostStart)
      .Method("BoostStop", &BoosterController::BoostStop);
}

// Stamping the time here makes the first dash wait out boostCoolTime as well. BoostStop then
// brings the particles and the boost sound to rest.
void BoosterController::OnStart() {
  lastBoostTime = Time::Now();
  BoostStop();
}

void BoosterController::BoostStart() {
  for (const Ref<Booster>& b : Boosters)
    if (Booster* booster = b.Get()) booster->BoostStart();
  if (AudioSource* sound = sfx_in_boost.Get()) {
    sound->Stop();
    sound->Play();
  }
}

void BoosterController::BoostStop() {
  for (const Ref<Booster>& b : Boosters)
    if (Booster* booster = b.Get()) booster->BoostFinish();
  if (AudioSource* sound = sfx_in_boost.Get()) sound->Stop();
  Play(sfx_end_boost.Get());
  // Only x and z are cleared, so a rise or fall carries on: (8, -3, 5) becomes (0, -3, 0).
  if (Rigidbody* body = rb.Get()) body->SetVelocity({0, body->Velocity().y, 0});
}

// Not a plain query: a true result also starts the next cool-down, so ask only when a dash will
// follow. With 0.5 s, a dash at 10.0 refuses one at 10.4 and allows one at 10.5.
bool BoosterController::CanDash() {
  if (Time::Now() - lastBoostTime < boostCoolTime) return false;
  lastBoostTime = Time::Now();
  return true;
}

void BoosterController::Burst() {
  Play(sfx_exp_boost.Get());
  if (SceneObject* source = boostExpObj.Get()) {
    Transform& t = source->GetTransform();
    // The copy appears where the template stands now and is switched on explicitly, so the
    // template itself can stay inactive in the scene.
    World::Instantiate(*source, t.Position(), t.Rotation()).SetActive(true);
  }
}

void BoosterController::UpdateMe() {
  // Any scale below 1 skips the whole step, slow motion as well as a full pause.
  if (Time::Scale() < 1) return;
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  bool dash = panel && panel->IsDash;
  if (InputUtility::GetButtonDown("Human") || dash) BoostStart();
  if (InputUtility::GetButtonUp("Human") || (panel && !panel->IsDash && panel->IsNotPonitDash)) BoostStop();
  // The stop above has to come before this return, because once the button is released the step
  // ends here.
  if (!InputUtility::GetButton("Human") && !dash) return;
  Rigidbody* body = rb.Get();
  Camera* camera = Camera::Main();
  if (!body || !camera) return;
  Transform& view = camera->GetTransform();
  bool left = Input::GetKeyDown("A") || StickInputManager::IsPressed_LeftStick_Left();
  bool right = Input::GetKeyDown("D") || StickInputManager::IsPressed_LeftStick_Right();
  // The direction is tested first, so the cool-down is spent only on a real dash. If both
  // directions are pressed, left wins.
  if (left && CanDash()) {
    Burst();
    body->AddForce(-view.Right() * boosterForce);
  } else if (right && CanDash()) {
    Burst();
    body->AddForce(view.Right() * boosterForce);
  }
  float stickY = InputUtility::LeftStick().y;
  float dt = Time::Delta();
  // These pushes repeat while held and so are scaled by frame time, unlike the dash, which is
  // applied once. Forward keeps the camera's pitch: looking up also lifts the body.
  if (stickY > kStickThreshold) body->AddForce(view.Forward() * boosterForce_front * dt);
  if (stickY < -kStickThreshold) body->AddForce(-view.Forward() * boosterForce_front * dt);
  if (InputUtility::GetButton("Jump") || (panel && panel->IsJump))
    body->AddForce(view.Up() * boosterForce_jump * dt);
}

}  // namespace Test

void VehicleItemController::Describe(Type<VehicleItemController>& type) {
  type.Field("dEquipment", &VehicleItemController::dEquipment);
}

void VehicleItemController::OnStart() {
  // The weapon is the vehicle's own: it is worn from the start of the ride.
  if (DEquipment* item = dEquipment.Get()) item->OnEquip();
}

void VehicleItemController::UpdateMe() {
  DEquipment* item = dEquipment.Get();
  if (!item) return;
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  // For as long as the panel's IsAttack stays set, Use_Start is called again on each step.
  if (InputUtility::GetButtonDown("Attack") || (panel && panel->IsAttack)) item->Use_Start();
  if (InputUtility::GetButtonUp("Attack") || (panel && !panel->IsAttack && panel->IsNotPonitAttack))
    item->Use_Finish();
}

}  // namespace stagor
