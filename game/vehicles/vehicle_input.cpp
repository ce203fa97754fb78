/*
 * Turns stick values and key edges into gas and steering on the registered vehicles, and trigger
 * zones into impulses and drag on a vehicle's body. EnableControls puts a vehicle into the hub's
 * map and DisableControls takes it out, and both zero the two amounts. In between, Update_Handle
 * writes the same stick to each live registered vehicle, while button operations and key edges
 * reach player 0 alone. Both paths write the same two fields, so the later write wins. The hub
 * must have run OnCreate before a vehicle registers, because without an instance the vehicle plays
 * unregistered.
 */
#include "game/vehicles/vehicle_input.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"
#include "game/controls/button_panel.h"

namespace stagor::Tallridge::Lanecraft {

namespace {
constexpr const char* kSpeedBoost = "SpeedBoost";
constexpr const char* kJumpBoost = "JumpBoost";
constexpr const char* kLoopZone = "LoopZone";
}  // namespace

void BaseController::Describe(Type<BaseController>& type) {
  type.Field("BoostForce", &BaseController::BoostForce)
      .Field("RigidBodyDragInLoop", &BaseController::RigidBodyDragInLoop)
      .Field("SteeringSpeed", &BaseController::SteeringSpeed)
      .Field("AutoForward", &BaseController::AutoForward);
}

void BaseController::OnCreate() {
  collider_ = GetComponent<Collider>();
  body_ = GetComponent<Rigidbody>();
  isOnSpeedBoost_ = false;
  isPlaying_ = false;
  // This is the drag that leaving a loop zone restores, so it has to be read before any zone can
  // change it. A drag set elsewhere later is not picked up.
  if (body_) defaultDrag_ = body_->drag;
}

float BaseController::Speed() const {
  Rigidbody* body = body_.Get();
  return body ? glm::length(body->Velocity()) : 0.0f;
}

float BaseController::CurrentGasPedalAmount() const {
  // With AutoForward the stored gas is ignored altogether: a stored -1 still reads as 1 while
  // playing, and as 0 when not.
  if (AutoForward) return isPlaying_ ? 1.0f : 0.0f;
  return gas_;
}

void BaseController::EnableControls(int controllerId) {
  isPlaying_ = true;
  // Clears input left from an earlier ride, so the vehicle does not start off with old gas or
  // steering.
  gas_ = steering_ = 0;
  // With -1 the vehicle plays without the hub, so its amounts must be set directly. Only number 0
  // receives the hub's button operations.
  if (controllerId == -1) return;
  if (InputManager* hub = InputManager::Instance()) hub->SetPlayer(controllerId, this);
}

void BaseController::DisableControls(int controllerId) {
  isPlaying_ = false;
  gas_ = steering_ = 0;
  if (controllerId == -1) return;
  // Erases whatever is registered under this number, so pass the number that was given to
  // EnableControls.
  if (InputManager* hub = InputManager::Instance()) hub->DisablePlayer(controllerId);
}

// Entering is handled like staying, so the push or the loop drag begins with the first contact
// event.
void BaseController::OnTriggerEnter(Collider& other) { OnTriggerStay(other); }

void BaseController::OnTriggerStay(Collider& other) {
  SceneObject& zone = other.Owner();
  Rigidbody* body = body_.Get();
  if (!body) return;
  const Transform& self = GetTransform();
  if (zone.CompareTag(kSpeedBoost)) {
    // Each call adds a full impulse, unscaled by time: with BoostForce 1, ten calls add 10 in
    // total. The direction is read anew each time, so the push follows the vehicle as it turns.
    body->AddForce(self.Forward() * BoostForce, ForceMode::Impulse);
    isOnSpeedBoost_ = true;
  } else if (zone.CompareTag(kJumpBoost)) {
    body->AddForce(self.Up() * BoostForce, ForceMode::Impulse);
    isOnSpeedBoost_ = true;
  } else if (zone.CompareTag(kLoopZone)) {
    body->SetDrag(RigidBodyDragInLoop);
  }
}

void BaseController::OnTriggerExit(Collider& other) {
  SceneObject& zone = other.Owner();
  // Leaving one boost zone clears the flag even while another still overlaps; the next stay event
  // in that other zone sets it again.
  if (zone.CompareTag(kSpeedBoost) || zone.CompareTag(kJumpBoost)) isOnSpeedBoost_ = false;
  if (zone.CompareTag(kLoopZone))
    if (Rigidbody* body = body_.Get()) body->SetDrag(defaultDrag_);
}

void InputManager::Describe(Type<InputManager>& type) {
  using Plain = void (InputManager::*)();
  // The button and position names are overloaded, so each cast picks the form that takes no
  // vehicle and acts on player 0. Without it the member pointer would be ambiguous.
  type.Field("MobileTouchControls", &InputManager::MobileTouchControls)
      .Field("MobileDevice", &InputManager::MobileDevice)
      .Method("MainActionButtonDown", static_cast<Plain>(&InputManager::MainActionButtonDown))
      .Method("MainActionButtonReleased", static_cast<Plain>(&InputManager::MainActionButtonReleased))
      .Method("MainActionButtonPressed", static_cast<Plain>(&InputManager::MainActionButtonPressed))
      .Method("AltActionButtonDown", static_cast<Plain>(&InputManager::AltActionButtonDown))
      .Method("AltActionButtonReleased", static_cast<Plain>(&InputManager::AltActionButtonReleased))
      .Method("AltActionButtonPressed", static_cast<Plain>(&InputManager::AltActionButtonPressed))
      .Method("LeftButtonPressed", static_cast<Plain>(&InputManager::LeftButtonPressed))
      .Method("LeftButtonReleased", static_cast<Plain>(&InputManager::LeftButtonReleased))
      .Method("RightButtonPressed", static_cast<Plain>(&InputManager::RightButtonPressed))
      .Method("RightButtonReleased", static_cast<Plain>(&InputManager::RightButtonReleased))
      .Method("UpButtonPressed", static_cast<Plain>(&InputManager::UpButtonPressed))
      .Method("DownButtonPressed", static_cast<Plain>(&InputManager::DownButtonPressed))
      .Method("HorizontalPosition",
              static_cast<void (InputManager::*)(float)>(&InputManager::HorizontalPosition))
      .Method("VerticalPosition",
              static_cast<void (InputManager::*)(float)>(&InputManager::VerticalPosition));
}

void InputManager::OnCreate() {
  // A hub that wakes later replaces the earlier one as the instance.
  instance_ = this;
  TouchControls* controls =
      Alive(MobileTouchControls) ? MobileTouchControls->GetComponent<TouchControls>() : nullptr;
  // Read once here, overwriting whatever the field held; a later change of the touch controls'
  // flag does not reach it.
  MobileDevice = controls && controls->mobile;
}

BaseController* InputManager::Player0() const {
  // Uses find because operator[] would add an empty entry for player 0, and Update_Handle would
  // then no longer see an empty map.
  auto found = players_.find(0);
  return found == players_.end() ? nullptr : found->second.Get();
}

void InputManager::ForPlayer0(void (IActorInput::*operation)()) {
  // The pointer names an interface method, so the call is virtual and reaches a derived
  // controller's override.
  if (BaseController* vehicle = Player0()) (vehicle->*operation)();
}

void InputManager::MobileJoystickPosition(Vec2 value) {
  if (BaseController* vehicle = Player0()) vehicle->MobileJoystickPosition(value);
}

void InputManager::HorizontalPosition(float value) {
  if (BaseController* vehicle = Player0()) vehicle->HorizontalPosition(value);
}

void InputManager::VerticalPosition(float value) {
  if (BaseController* vehicle = Player0()) vehicle->VerticalPosition(value);
}

void InputManager::SetPlayer(int controllerId, IActorInput* p) {
  // The map holds component references, so a null or an input that is not a BaseController is
  // dropped without notice. A number already in use passes to the new controller.
  auto* controller = dynamic_cast<BaseController*>(p);
  if (controller) players_[controllerId] = controller;
}

void InputManager::DisablePlayer(int controllerId) { players_.erase(controllerId); }

void InputManager::Update_Handle(Vec2 leftStick) {
  if (!players_.empty()) HandleKeyboard(leftStick);
}

void InputManager::HandleKeyboard(Vec2 leftStick) {
  // An entry whose vehicle is gone is skipped but stays in the map until its number is erased or
  // registered again.
  for (auto& [number, player] : players_)
    if (BaseController* vehicle = player.Get()) HandleKeyboardForPlayer(number + 1, vehicle, leftStick);
}

void InputManager::HandleKeyboardForPlayer(int, IActorInput* p, Vec2 leftStick) {
  // Both axes are written even at 0, so a centred stick also clears gas and steering that a key
  // press had set.
  p->HorizontalPosition(leftStick.x);
  p->VerticalPosition(leftStick.y);
}

void TouchControls::Describe(Type<TouchControls>& type) {
  type.Extends<Behaviour>();
  type.Field("mobile", &TouchControls::mobile);
}

// Keys held when the controls appear were pressed before the ride; only later presses count.
void TouchControls::OnEnable() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  // Without a panel all four states start as up.
  up_ = panel && panel->IsW;
  down_ = panel && panel->IsS;
  left_ = panel && panel->IsA;
  right_ = panel && panel->IsD;
}

void TouchControls::OnFrame() {
  InputManager* hub = InputManager::Instance();
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  // Returns before the stored states change, so a key that changed meanwhile is still seen as an
  // edge once both exist.
  if (!hub || !panel) return;
  // Each key's edge, and the hub operations its press and its release reach (none for a release of up
  // or down: the stick's next frame sets the gas again).
  struct Key {
    bool now;
    // Points at the member that remembers this key, so the state outlives the table, which is
    // rebuilt each frame.
    bool* was;
    void (InputManager::*press)();
    void (InputManager::*release)();
  };
  using Plain = void (InputManager::*)();
  // Table order decides when several keys change in one frame: up and down pressed together leave
  // the gas at -1, left and right together leave the steering at 1.
  const Key keys[] = {{panel->IsW, &up_, static_cast<Plain>(&InputManager::UpButtonPressed), nullptr},
                      {panel->IsS, &down_, static_cast<Plain>(&InputManager::DownButtonPressed), nullptr},
                      {panel->IsA, &left_, static_cast<Plain>(&InputManager::LeftButtonPressed),
                       static_cast<Plain>(&InputManager::LeftButtonReleased)},
                      {panel->IsD, &right_, static_cast<Plain>(&InputManager::RightButtonPressed),
                       static_cast<Plain>(&InputManager::RightButtonReleased)}};
  for (const Key& key : keys) {
    // Only changes pass: a key held for three frames sends one press on the first and nothing on
    // the next two.
    if (key.now == *key.was) continue;
    *key.was = key.now;
    if (key.now)
      (hub->*key.press)();
    else if (key.release)
      (hub->*key.release)();
  }
}

}  // namespace stagor::Tallridge::Lanecraft
