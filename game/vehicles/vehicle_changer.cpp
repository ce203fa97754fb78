/*
 * Swaps a city vehicle for a ridden copy and back again. Ride either starts the AKIRA sequence or
 * goes straight to RideOnly, which instantiates the template, starts DVehicle through RideOn and
 * parents the rider to the seat given by DVehicleController. During the ride those two components
 * on the copy drive the animator, the rumble, the ram volume and the jump. GetOff works in a fixed
 * order: rider out, copy hidden, vehicle shown and moved, RideOff, then a Rigidbody for the
 * vehicle. newObj links the two halves, and the copy it refers to outlives GetOff until a later
 * boarding replaces it.
 */
#include "game/vehicles/vehicle_changer.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_controller.h"
#include "game/player/body_movement.h"
#include "game/player/camera_helpers.h"
#include "game/player/d_hitbox.h"
#include "game/player/d_input_manager.h"
#include "game/player/free_look_camera.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_animation.h"
#include "game/screens/ui_manager.h"
#include "game/vehicles/car_path.h"
#include "game/vehicles/mesh_deformer.h"
#include "game/vehicles/parked_helpers.h"
#include "game/vehicles/riding.h"
#include "game/vehicles/solid_controller.h"
#include "game/vehicles/vehicle_fly.h"
#include "game/vehicles/visual_props.h"
#include "game/world/era/era_manager.h"
#include "game/world/scene_helpers/spawn_folders.h"
#include "game/world/thrill/city_timeline_manager.h"
#include "kits/animal/look_at.h"
#include "kits/jiggle/jiggle.h"

namespace stagor {

using Tallridge::Lanecraft::BaseController;
using Tallridge::Lanecraft::SolidController;

namespace {
constexpr int kJumpSound = 3;
constexpr float kRumbleScale = 1.0f / 20;
constexpr float kArmedSpeedShare = 0.5f;  // of full speed
// A flying car on its path sways by this many degrees, this many times a second.
constexpr float kHoverSwaySpeed = 3, kHoverSwayRange = 2;
}  // namespace

void RegisterVehicleEnums() {
  RegisterEnumTable<CityVehicleType>("CityVehicleType", kCityVehicleTypeNames);
  RegisterEnumTable<VehicleType>("VehicleType", kVehicleTypeNames);
}

void VehicleManager::CamZ::Describe(Type<CamZ>& type) {
  type.Field("vehicleType", &CamZ::vehicleType).Field("camZ", &CamZ::camZ);
}

void VehicleManager::Describe(Type<VehicleManager>& type) {
  type.Field("CityVehicleList", &VehicleManager::CityVehicleList)
      .Field("WheelRayMask", &VehicleManager::WheelRayMask)
      .Field("VehicleCamZs", &VehicleManager::VehicleCamZs);
}

float VehicleManager::VehicleCamZ(VehicleType vehicleType) const {
  // The first matching row wins, so a second row for the same kind has no effect.
  for (const CamZ& row : VehicleCamZs)
    if (row.vehicleType == vehicleType) return row.camZ;
  Log::Info("CamZなかった");
  return kDefaultCamZ;
}

void VehicleChanger::Describe(Type<VehicleChanger>& type) {
  type.Field("cityVehicleType", &VehicleChanger::cityVehicleType)
      .Field("isFlyingCar", &VehicleChanger::isFlyingCar)
      .Field("meshIndex", &VehicleChanger::meshIndex)
      .Field("meshFilter", &VehicleChanger::meshFilter)
      .Field("spawnPosition", &VehicleChanger::spawnPosition)
      .Method("Ride", &VehicleChanger::Ride)
      .Method("RideOnly", &VehicleChanger::RideOnly)
      .Method("GetOff", &VehicleChanger::GetOff);
}

void VehicleChanger::OnStart() {
  // All three conditions must hold, so a flying car without a CarPath, or in another era, is left
  // as it is.
  if (!isFlyingCar || EraManager::CurrentEra() != EraType::Future || !GetComponent<CarPath>()) return;
  // The body sways as it hovers.
  auto* hover = Owner().AddComponent<Jiggle>();
  if (Transform* body = GetTransform().Find("Body")) hover->target = body;
  hover->lag = 0;  // it sways only; the path's turns do not bend it
  hover->baseSpeed = kHoverSwaySpeed;
  hover->baseRange = kHoverSwayRange;
  // False turns the tyres at once; the tweened fold is used by DVehicleController on the ridden
  // copy.
  if (auto* tires = Owner().GetComponentInChildren<VehicleTire>()) tires->ChangeTire_SF(false);
}

// True can also mean that only the sequence has started. In that case the copy does not exist yet
// when this returns, so callers must not rely on newObj straight away.
bool VehicleChanger::Ride() {
  if (AkiraCheck()) return true;
  return RideOnly();
}

bool VehicleChanger::AkiraCheck() {
  if (cityVehicleType != CityVehicleType::AKIRA) return false;
  // Runs before the early return below, so the button shows on later AKIRA rides too, not just on
  // the one with the sequence. RideOff hides it again.
  if (UIManager* ui = UIManager::Instance(); ui && ui->JumpButton) ui->JumpButton->SetActive(true);
  CityTimelineManager* sequences = CityTimelineManager::Instance();
  if (isRidedOnce || !sequences) return false;
  // The first ride plays the bike's sequence; its end boards the bike through RideOnly.
  isRidedOnce = true;
  if (SceneObject* intro = sequences->AKIRA.Get()) intro->SetActive(true);
  // Set before the timeline plays, so that the sequence has the vehicle to board when it ends.
  sequences->CurrentVehicle = this;
  CityTimelineManager::PlayTimeline(PlayableType::AKIRA);
  Owner().SetActive(false);
  return true;
}

bool VehicleChanger::RideOnly() {
  VehicleManager* manager = VehicleManager::Instance();
  int index = int(cityVehicleType);
  SceneObject* source = nullptr;
  // The enum value is the slot: Car_Van is 8 and Car_01 is 16, so reordering either the enum or
  // the list gives vehicles the wrong template. A list that is too short or an empty slot leaves
  // source null and boarding fails below, before anything has changed.
  if (manager && index >= 0 && index < int(manager->CityVehicleList.size()))
    source = manager->CityVehicleList[index].Get();
  if (!source) {
    Log::Warn("no drivable template for vehicle kind {} on {}", index, Owner().name);
    return false;
  }
  // The previous copy stays hidden for good otherwise: one copy per vehicle at a time.
  if (SceneObject* old = newObj.Get()) World::Destroy(old);

  Transform& anchor = spawnPosition ? *spawnPosition : GetTransform();
  Transform* folder = nullptr;
  if (SpawnParentManager* folders = SpawnParentManager::Instance()) folder = folders->Vehicles.Get();
  SceneObject& copy = World::Instantiate(*source, anchor.Position(), anchor.Rotation(), folder);
  newObj = &copy;
  // Without an anchor only the yaw is kept: a vehicle lying at (10, 90, 5) gives a copy at (0, 90,
  // 0). A spawnPosition is used with its full rotation.
  if (!spawnPosition) copy.GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});

  auto* controller = copy.GetComponent<DVehicleController>();
  // The controller supplies the seat, so a copy without one is useless. Clearing newObj makes a
  // later GetOff return at once.
  if (!controller) {
    Log::Warn("drivable template of {} has no DVehicleController", Owner().name);
    World::Destroy(&copy);
    newObj = nullptr;
    return false;
  }
  if (BaseController* base = copy.GetComponent<BaseController>()) base->EnableControls(0);
  // The vehicle is hidden only after the last failure exit, so a failed boarding leaves it in the
  // scene.
  Owner().SetActive(false);
  if (DVehicle* vehicle = copy.GetComponent<DVehicle>()) {
    if (cityVehicleType == CityVehicleType::Robo) {
      if (DInputManager* input = DInputManager::Instance()) input->IsRobo = true;
      if (DFreeLookCamera* rig = DFreeLookCamera::intance.Get(); rig && rig->Pivot())
        rig->Pivot()->SetLocalPosition({0, 1.7f, 5.9f});
    }
    // RideOn comes before SetDeer, so OnRideOn listeners run while the rider has not yet been
    // moved to the seat.
    vehicle->RideOn();
  }
  SetDeer(true, controller->RidePosition());
  CargoTruckCheck(&copy);
  return true;
}

// Moves the rider onto the seat or off it; both ways place it kSeatLift above rideParent along
// world up. Does nothing if the hub, the rider or the seat is missing.
void VehicleChanger::SetDeer(bool active, Transform* rideParent) {
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->DRiderScript || !rideParent) return;
  Transform& rider = hub->DRiderScript->GetTransform();
  Vec3 seat = rideParent->Position() + math::kUp * kSeatLift;
  if (active) {
    rider.SetParent(rideParent);
    rider.SetPositionAndRotation(seat, rideParent->Rotation());
    return;
  }
  // Off the seat, the rider goes back beside the head controller, under the same parent, or to no
  // parent when there is no head controller.
  Transform* home = hub->HeadControllerScript ? hub->HeadControllerScript->GetTransform().Parent() : nullptr;
  rider.SetParent(home);
  // Only the seat's yaw is kept, so leaving an overturned vehicle still puts the rider upright.
  rider.SetPositionAndRotation(seat, math::Euler(0, rideParent->EulerAngles().y, 0));
}

// Unseats the rider first, then places the head controller relative to where the rider ended up.
// Without a rider the head is lifted from its own position.
void VehicleChanger::DeerUpPosition() {
  SceneObject* copy = newObj.Get();
  if (auto* controller = copy ? copy->GetComponent<DVehicleController>() : nullptr)
    SetDeer(false, controller->RidePosition());
  StagorManager* hub = StagorManager::Instance();
  if (!hub || !hub->HeadControllerScript) return;
  HeadController& head = *hub->HeadControllerScript;
  Vec3 at = hub->DRiderScript ? hub->DRiderScript->GetTransform().Position() : head.GetTransform().Position();
  // The two lifts add up: a seat at height 1 puts the rider at 1.5 and the head at 3.5.
  head.GetTransform().SetPosition(at + math::kUp * kGetOffLift);
  head.GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
  head.ModifyPuppetPelvisPosition();
}

// Ends the ride; with no copy there is nothing to do. The copy is deactivated but not destroyed
// here, and newObj keeps referring to it.
void VehicleChanger::GetOff() {
  SceneObject* copy = newObj.Get();
  if (!copy) return;
  // Must come before the copy is deactivated, because until then the rider is a child of the
  // copy's seat.
  DeerUpPosition();
  auto* controller = copy->GetComponent<DVehicleController>();
  Transform& copyTransform = copy->GetTransform();
  Transform* getOff =
      controller && controller->GetOffPosition ? controller->GetOffPosition.Get() : &copyTransform;
  Vec3 position = getOff->Position();
  Quat rotation = getOff->Rotation();
  DVehicle* vehicle = copy->GetComponent<DVehicle>();
  copy->SetActive(false);
  Owner().SetActive(true);
  // Hands the copy's deformer the renderer of the parked vehicle. It can still be null here, when
  // meshFilter is unset and no "Body" with a MeshRenderer is found.
  if (auto* deformer = copy->GetComponent<DVehicleDeformer>()) {
    MeshRenderer* filter = meshFilter.Get();
    if (!filter)
      if (Transform* body = GetTransform().FindDeep("Body"))
        filter = body->Owner().GetComponent<MeshRenderer>();
    deformer->MeshChange_GetOff(filter);
  }
  GetTransform().SetPositionAndRotation(position, rotation);
  if (vehicle) vehicle->RideOff();
  // A vehicle that is also an enemy (a police car of the herd) is finished once the rider leaves it,
  // without a thrill reward.
  if (auto* enemy = GetComponent<EnemyController>()) {
    Log::Info("のりものDie");
    enemy->Die(false);
  }
  if (auto* poses = GetComponent<VehiclePostionSetter>()) poses->PositionInit();
  // The bike can stop leaning or pitched, so only its local yaw is kept and it stands upright.
  if (cityVehicleType == CityVehicleType::AKIRA)
    GetTransform().SetLocalEulerAngles({0, GetTransform().LocalEulerAngles().y, 0});
  ActivateRigidbody(false);
  // Must come after the pose was read above, or the vehicle would be put down 1000 higher as well.
  copyTransform.SetPosition(copyTransform.Position() + math::kUp * kHiddenLift);
}

// The argument is not read. A vehicle that already has a Rigidbody, as after an earlier ride, or
// has no Collider is left alone, and then its path is not stopped here either.
void VehicleChanger::ActivateRigidbody(bool) {
  if (GetComponent<Rigidbody>() || !GetComponent<Collider>()) return;
  Rigidbody* body = Owner().AddComponent<Rigidbody>();
  body->SetMass(kParkedMass);
  if (CarPath* path = GetComponent<CarPath>()) path->Stop();
}

// Changes only the copy, and only for a cargo truck in the future era; other vehicles keep the
// angular drag of their template.
void VehicleChanger::CargoTruckCheck(SceneObject* copy) {
  if (!copy || EraManager::CurrentEra() != EraType::Future ||
      cityVehicleType != CityVehicleType::Car_CargoTruck)
    return;
  if (auto* body = copy->GetComponent<Rigidbody>()) body->SetAngularDrag(1);
}

void DVehicle::Describe(Type<DVehicle>& type) {
  type.Field("vehicleType", &DVehicle::vehicleType)
      .Field("dHitColliderSpecial", &DVehicle::dHitColliderSpecial)
      .Field("dHitBoxTransform", &DVehicle::dHitBoxTransform)
      .Field("enemyHitBox", &DVehicle::enemyHitBox)
      .Field("OnRideOn", &DVehicle::OnRideOn)
      .Field("OnRideOff", &DVehicle::OnRideOff);
}

void DVehicle::OnCreate() {
  setupFin = true;
  // A fresh copy cannot ram until RideOn arms it.
  if (DHitColliderSpecial* ram = dHitColliderSpecial.Get()) ram->IsActive = false;
}

void DVehicle::OnStart() {
  StagorManager* hub = StagorManager::Instance();
  if (vehicleType == VehicleType::Dragon)
    AimDragon(hub && hub->DHitboxScript ? &hub->DHitboxScript->GetTransform() : nullptr, true);
  if (vehicleType == VehicleType::Zebra) zebraSkin = Owner().GetComponentInChildren<ZebraSkin>();
}

void DVehicle::UpdateMe() {
  // The copy stays around after the ride, so isRiding keeps it from driving its animator then.
  if (!isRiding) return;
  if (vehicleType == VehicleType::Zebra)
    if (ZebraSkin* skin = zebraSkin.Get()) skin->SpeedChange_Run();
  // A ridden animal's own animator walks with the stick and flies with the body (a carried cow reads it).
  if (auto* animator = GetComponent<Animator>()) {
    Vec2 move = StagorManager::MoveInput();
    animator->SetFloat("Vertical", move.y);
    animator->SetFloat("Horizontal", move.x);
    auto* fly = GetComponent<DVehicleFly>();
    animator->SetBool("Fly", fly && fly->IsEnabled);
  }
}

// Without a LookAt component this does nothing, so callers need not check for one.
void DVehicle::AimDragon(Transform* target, bool on) {
  auto* look = GetComponent<LookAt>();
  if (!look) return;
  look->SetEnabled(on);
  look->target = target;
}

void DVehicle::RideOn() {
  StagorManager* hub = StagorManager::Instance();
  if (Owner().CompareTag("house"))
    if (DFreeLookCamera* rig = DFreeLookCamera::intance.Get()) rig->IsHouse = true;
  isRiding = true;
  if (hub && hub->CamTargetCTRL)
    if (VehicleManager* manager = VehicleManager::Instance())
      hub->CamTargetCTRL->ChangeCamZ(manager->VehicleCamZ(vehicleType));
  if (DHitColliderSpecial* ram = dHitColliderSpecial.Get()) ram->IsActive = true;
  if (hub && hub->DHitboxScript && dHitBoxTransform)
    hub->DHitboxScript->SetHitBoxPoint(dHitBoxTransform.Get());
  if (enemyHitBox) enemyHitBox->Owner().SetActive(false);
  if (vehicleType == VehicleType::Robo) ShowRoboHud(true);
  if (vehicleType == VehicleType::Dragon && hub && hub->HeadControllerScript)
    if (SceneObject* neck = hub->HeadControllerScript->target_long.Get())
      AimDragon(&neck->GetTransform(), true);
  OnRideOn.Invoke();
}

void DVehicle::ShowRoboHud(bool shown) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (ui->TargetRobo) ui->TargetRobo->SetActive(shown);
  if (ui->RoboButton) ui->RoboButton->SetActive(shown);
}

// Called by GetOff when the vehicle is already back in place but may not have its Rigidbody yet.
// The jump and up-down buttons and the house flag are cleared for every kind, whether or not this
// ride set them.
void DVehicle::RideOff() {
  isRiding = false;
  if (DHitColliderSpecial* ram = dHitColliderSpecial.Get()) ram->IsActive = false;
  if (enemyHitBox) enemyHitBox->Owner().SetActive(true);
  if (DFreeLookCamera* rig = DFreeLookCamera::intance.Get()) rig->IsHouse = false;
  if (UIManager* ui = UIManager::Instance()) {
    if (ui->JumpButton) ui->JumpButton->SetActive(false);
    if (ui->UpDownButton) ui->UpDownButton->SetActive(false);
  }
  if (vehicleType == VehicleType::Robo) ShowRoboHud(false);
  if (vehicleType == VehicleType::Zebra)
    if (ZebraSkin* skin = zebraSkin.Get()) skin->SpeedChange_Normal();
  if (vehicleType == VehicleType::Dragon) {
    StagorManager* hub = StagorManager::Instance();
    AimDragon(hub && hub->HeadControllerScript ? &hub->HeadControllerScript->GetTransform() : nullptr, false);
  }
  OnRideOff.Invoke();
}

void DVehicleController::Describe(Type<DVehicleController>& type) {
  type.Field("meshTransform", &DVehicleController::meshTransform)
      .Field("ridePosition", &DVehicleController::ridePosition)
      .Field("GetOffPosition", &DVehicleController::GetOffPosition);
}

// The fallback is stored on first use, so later calls return the same anchor.
Transform* DVehicleController::RidePosition() {
  if (!ridePosition) ridePosition = &GetTransform();
  return ridePosition.Get();
}

void DVehicleController::OnCreate() {
  // The state must already be Ride when the copy is instantiated, or the copy destroys itself
  // here.
  if (StagorManager::CurrentSTATEValue() != DSTATE::Ride) {
    Log::Info("State Rideじゃないので破壊 ");
    World::DestroyImmediate(&Owner());
    return;
  }
  if (StagorManager* hub = StagorManager::Instance(); hub && hub->DRiderScript)
    riderTransform_ = &hub->DRiderScript->GetTransform();
}

void DVehicleController::OnStart() {
  auto* fly = GetComponent<DVehicleFly>();
  if (!fly || EraManager::CurrentEra() != EraType::Future) return;
  // Flight replaces driving: SolidController and GravityController are switched off so that they
  // do not work against the lift. startTime begins the automatic climb in DVehicleFly.
  fly->IsEnabled = true;
  fly->startTime = Time::Now();
  if (auto* solid = GetComponent<SolidController>()) solid->SetEnabled(false);
  if (UIManager* ui = UIManager::Instance(); ui && ui->UpDownButton) ui->UpDownButton->SetActive(true);
  if (auto* tires = Owner().GetComponentInChildren<VehicleTire>()) tires->ChangeTire_SF(true);
  if (auto* gravity = GetComponent<GravityController>()) gravity->SetEnabled(false);
}

void DVehicleController::UpdateMe() {
  // A stick length of 1 gives 0.05, sent as 0.06 with the constant part; a stick at rest still
  // sends 0.01.
  float rumble = glm::length(StagorManager::MoveInput()) * kRumbleScale;
  DInputManager::Vibrate(rumble + 0.01f, 0);
  DVehicle* vehicle = GetComponent<DVehicle>();
  DHitColliderSpecial* ram = vehicle ? vehicle->dHitColliderSpecial.Get() : nullptr;
  // This setting stands only for copies without a SolidController, which ram whenever the stick is
  // moved. With one, the speed test below replaces it: at the default FullThrottleVelocity of 30
  // the ram arms above 15.
  if (ram) ram->IsActive = rumble > 0;
  auto* solid = GetComponent<SolidController>();
  if (!solid) return;
  // It hurts what it rams only at speed.
  if (ram) ram->IsActive = solid->Speed() > kArmedSpeedShare * solid->FullThrottleVelocity;
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  // The check for a stopped clock applies to the "Jump" button only, not to the panel.
  bool jump = (panel && panel->IsJump) || (InputUtility::GetButtonDown("Jump") && Time::Scale() != 0);
  // Jump is called only on a request, and it can refuse, for instance before jumpInterval has
  // passed; then no sound plays.
  if (jump && solid->Jump()) SoundManager::PlaySound(kJumpSound, 1);
}

}  // namespace stagor
