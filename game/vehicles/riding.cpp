#include "game/vehicles/riding.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/player/d_input_manager.h"
#include "game/player/head_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/vehicles/vehicle_changer.h"
#include "game/vehicles/vehicle_input.h"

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
  VehicleChanger* changer = currentRideTrigger->GetComponentInParent<VehicleChanger>();
  return changer && Ride(*changer);
}

bool DVehicleChecker::Ride(VehicleChanger& changer) {
  StagorManager* hub = StagorManager::Instance();
  DSTATE before = StagorManager::CurrentSTATEValue();
  currentRideTrigger = nullptr;
  lastVehicleChanger = &changer;
  if (hub) hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Ride);
  if (hub && hub->DMeshScript) hub->DMeshScript->AllMeshHide();
  HoldBody(true);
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
    body->SetVelocity(Vec3{0});
    body->SetKinematic(riding);
  }
}

bool DVehicleChecker::GetButtonDown_Mount() { return RideCheck() || GetOffCheck(); }

void DVehicleChecker::OnTriggerEnter(Collider& other) {
  if (other.Owner().CompareTag(kRideTriggerTag)) currentRideTrigger = &other.Owner();
}

void DVehicleChecker::OnTriggerExit(Collider& other) {
  if (other.Owner().CompareTag(kRideTriggerTag) && currentRideTrigger.Get() == &other.Owner())
    currentRideTrigger = nullptr;
}

void DRider::Describe(Type<DRider>& type) {
  type.Field("DVehicleCheckerScript", &DRider::DVehicleCheckerScript)
      .Method("GetButtonDown_Mount", &DRider::GetButtonDown_Mount);
}

bool DRider::GetButtonDown_Mount() {
  DInputManager::Vibrate(0, 0);
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  if (!checker) return false;
  return checker->RideCheck() || checker->GetOffCheck();
}

bool DRider::CanDismount() const {
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  return checker && checker->IsRiding();
}

void DRider::UpdateMe() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto show = [](UIAnimation* button, bool shown) {
    if (button && button->IsActive() != shown) button->SetActive(shown);
  };
  DVehicleChecker* checker = DVehicleCheckerScript.Get();
  show(ui->RideButton.Get(), checker && checker->CanRide());
  show(ui->GetOffButton.Get(), CanDismount());
}

void DRider::Update_Rider(Vec2 leftStick) {
  if (!CanDismount()) return;
  if (auto* hub = Tallridge::Lanecraft::InputManager::Instance()) hub->Update_Handle(leftStick);
}

}  // namespace stagor
