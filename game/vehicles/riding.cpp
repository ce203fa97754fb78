/*
 * Turns trigger contacts, the mount button and the stick into boarding, leaving and steering, for
 * vehicles and for animals. Trigger callbacks only remember what is in reach; a later button press
 * acts on it. DRider asks the animal rider first and DVehicleChecker second, and the checker's
 * lastVehicleChanger doubles as its riding flag. DRider::UpdateMe reads the same state to show or
 * hide the ride and get-off buttons.
 */
#include "game/vehicles/riding.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene_view.h"
#include "game/player/d_input_manager.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/vehicle_input.h"
#include "kits/riding/riding.h"

namespace stagor {

void DVehicleChecker::Describe(Type<DVehicleChecker>& type) {
  type.Method("GetButtonDown_Mount", &DVehicleChecker::GetButtonDown_Mount);
}

bool DVehicleChecker::IsRiding() const { return lastVehicleChanger.Get() != nullptr; }

bool DVehicleChecker::CanRide() const {
  return currentRideTrigger.Get() && !IsRiding() && StagorManager::StateIsNormalOrHuman();
}

bool DVehicleChecker::RideCheck() {
  if (!CanRide()) return false;
  // The changer may sit on an object above the trigger. Without one the press boards nothing and
  // the trigger stays remembered.
  VehicleChanger* changer = currentRideTrigger->GetComponentInParent<VehicleChanger>();
  return changer && Ride(*changer);
}

bool DVehicleChecker::Ride(VehicleChanger& changer) {
  StagorManager* hub = StagorManager::Instance();
  // Kept so that a failed boarding can put the state back.
  DSTATE before = StagorManager::CurrentSTATEValue();
  currentRideTrigger = nullptr;
  lastVehicleChanger = &changer;
  if (hub) hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
  if (hub && hub->DMeshScript) hub->DMeshScript->AllMeshHide();
  HoldBody(true);
  // By now lastVehicleChanger is set and the body is held, so IsRiding already answers true while
  // the changer boards.
  if (changer.Ride()) return true;
  // No copy could be made: the creature stays on foot as it was.
  lastVehicleChanger = nullptr;
  HoldBody(false);
  if (hub) hub->CurrentSTATE.SetValueIfNotEqual(before);
  return false;
}

bool DVehicleChecker::GetOffCheck() {
  VehicleChanger* changer = lastVehicleChanger.Get();
  if (!changer) return false;
  Log::Info("GetOff 1");
  // The changer finishes while the body is still held; only afterwards does HoldBody(false) give
  // the body back to physics.
  changer->GetOff();
  lastVehicleChanger = nullptr;
  HoldBody(false);
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->HeadControllerScript)
    hub->HeadControllerScript->DisactivateRagDoll();
  return true;
}

void DVehicleChecker::HoldBody(bool riding) {
  // The body follows the seat while riding; as a free body it would gather speed from gravity meanwhile.
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->HeadControllerScript) return;
  if (auto* body = hub->HeadControllerScript->GetComponent<Rigidbody>()) {
    // Cleared in both directions, so that a freed body starts from rest instead of with speed left
    // from before.
    body->SetVelocity(Vec3{0});
    body->SetKinematic(riding);
  }
}

// One press does one thing: a successful boarding skips GetOffCheck, and while riding RideCheck
// fails at CanRide, which leads on to getting off.
bool DVehicleChecker::GetButtonDown_Mount() { return RideCheck() || GetOffCheck(); }

void DVehicleChecker::OnTriggerEnter(Collider& other) {
  if (other.Owner().CompareTag(kRideTriggerTag)) currentRideTrigger = &other.Owner();
}

void DVehicleChecker::OnTriggerExit(Collider& other) {
  // With overlapping triggers, entering B after A remembers B; leaving A afterwards must not
  // forget B.
  if (other.Owner().CompareTag(kRideTriggerTag) && currentRideTrigger.Get() == &other.Owner())
    currentRideTrigger = nullptr;
}

void DMountChecker::Describe(Type<DMountChecker>& type) { type.Field("rider", &DMountChecker::rider); }

void DMountChecker::OnTriggerEnter(Collider& other) {
  MRider* r = rider.Get();
  auto* trigger = other.GetComponent<MountTriggers>();
  Mount* mount = trigger ? trigger->Montura() : nullptr;
  // While riding, or in the middle of mounting or dismounting, the rider's current animal must not
  // be replaced by another one touched in passing.
  if (!r || !mount || r->IsRiding || r->IsMountingDismounting) return;
  r->Montura = mount;
  r->MountTrigger = trigger;
  mount->CanBeMounted.Raise(true);
}

void DMountChecker::OnTriggerExit(Collider& other) {
  MRider* r = rider.Get();
  if (!r || !other.Owner().CompareTag(kMountTriggerTag) || r->IsRiding || r->IsMountingDismounting) return;
  auto* trigger = other.GetComponent<MountTriggers>();
  Mount* mount = trigger ? trigger->Montura() : nullptr;
  // Only the trigger that made the offer may withdraw it, and not once its animal is mounted.
  if (!mount || mount->mounted || r->MountTrigger.Get() != trigger) return;
  r->MountTrigger = nullptr;
  r->Montura = nullptr;
  mount->CanBeMounted.Raise(false);
}

void DRider::Describe(Type<DRider>& type) {
  type.Field("DVehicleCheckerScript", &DRider::DVehicleCheckerScript)
      .Field("AnimalRiderScript", &DRider::AnimalRiderScript)
      .Method("GetButtonDown_Mount", &DRider::GetButtonDown_Mount);
}

bool DRider::GetButtonDown_Mount() {
  DInputManager::Vibrate(0, 0);
  // When the animal rider uses the press, the vehicle checker is not asked, so one press cannot
  // act on both.
  if (MRider* animalRider = AnimalRiderScript.Get(); animalRider && animalRider->MountButton()) return true;
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  if (!checker) return false;
  return checker->RideCheck() || checker->GetOffCheck();
}

bool DRider::CanDismount() const {
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  // A ridden vehicle can be left at any time; a ridden animal decides through its own CanDismount.
  if (checker && checker->IsRiding()) return true;
  MRider* animalRider = AnimalRiderScript.Get();
  return animalRider && animalRider->CanDismount();
}

void DRider::GetButtonDown_Jump() {
  if (MRider* animalRider = AnimalRiderScript.Get(); animalRider && animalRider->IsRiding)
    animalRider->Jump();
}

void DRider::GetButtonDown_Attack() {
  MRider* animalRider = AnimalRiderScript.Get();
  if (!animalRider || !animalRider->IsRiding || !animalRider->Montura) return;
  if (Animator* animator = animalRider->Montura->AnimalAnimator()) animator->SetTrigger("Attack");
}

void DRider::Steer_Animal(Vec2 leftStick) {
  MRider* animalRider = AnimalRiderScript.Get();
  if (!animalRider || !animalRider->IsRiding) return;
  Vec3 forward = math::kForward, right = math::kRight;
  if (Camera* camera = Camera::Main()) {
    Vec3 f = camera->GetTransform().Forward();
    f.y = 0;
    // A camera looking almost straight up or down has hardly any level direction left, and
    // normalizing that would be unstable, so the world axes stay in use.
    if (glm::length(f) > 0.01f) {
      forward = glm::normalize(f);
      // Up crossed with forward gives right in this engine's axes: forward (0, 0, 1) yields (1, 0,
      // 0).
      right = glm::cross(math::kUp, forward);
    }
  }
  Vec3 wanted = forward * leftStick.y + right * leftStick.x;
  // A full diagonal (1, 1) has length 1.41 and is cut to 1; smaller pushes keep their strength.
  if (glm::length(wanted) > 1) wanted = glm::normalize(wanted);
  animalRider->Steer(wanted);
}

void DRider::UpdateMe() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Switches a button only when its state differs, so UpdateMe can run over and over without
  // setting it anew.
  auto show = [](UIAnimation* button, bool shown) {
    if (button && button->IsActive() != shown) button->SetActive(shown);
  };
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  MRider* animalRider = AnimalRiderScript.Get();
  show(ui->RideButton.Get(), (checker && checker->CanRide()) || (animalRider && animalRider->CanMount()));
  show(ui->GetOffButton.Get(), CanDismount());
}

void DRider::Update_Rider(Vec2 leftStick) {
  // CanDismount serves as the riding test and also covers an animal that may be left, so the stick
  // is passed on then too.
  if (!CanDismount()) return;
  if (auto* hub = Tallridge::Lanecraft::InputManager::Instance()) hub->Update_Handle(leftStick);
}

}  // namespace stagor
