#include "game/vehicles/vehicle_input.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/rigidbody.h"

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
  if (body_) defaultDrag_ = body_->drag;
}

float BaseController::Speed() const {
  Rigidbody* body = body_.Get();
  return body ? glm::length(body->Velocity()) : 0.0f;
}

float BaseController::CurrentGasPedalAmount() const {
  if (AutoForward) return isPlaying_ ? 1.0f : 0.0f;
  return gas_;
}

void BaseController::EnableControls(int controllerId) {
  isPlaying_ = true;
  gas_ = steering_ = 0;
  if (controllerId == -1) return;
  if (InputManager* hub = InputManager::Instance()) hub->SetPlayer(controllerId, this);
}

void BaseController::DisableControls(int controllerId) {
  isPlaying_ = false;
  gas_ = steering_ = 0;
  if (controllerId == -1) return;
  if (InputManager* hub = InputManager::Instance()) hub->DisablePlayer(controllerId);
}

void BaseController::OnTriggerEnter(Collider& other) { OnTriggerStay(other); }

void BaseController::OnTriggerStay(Collider& other) {
  SceneObject& zone = other.Owner();
  Rigidbody* body = body_.Get();
  if (!body) return;
  const Transform& self = GetTransform();
  if (zone.CompareTag(kSpeedBoost)) {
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
  if (zone.CompareTag(kSpeedBoost) || zone.CompareTag(kJumpBoost)) isOnSpeedBoost_ = false;
  if (zone.CompareTag(kLoopZone))
    if (Rigidbody* body = body_.Get()) body->SetDrag(defaultDrag_);
}

void InputManager::Describe(Type<InputManager>&) {}

void InputManager::OnCreate() { instance_ = this; }

void InputManager::SetPlayer(int controllerId, IActorInput* p) {
  auto* controller = dynamic_cast<BaseController*>(p);
  if (controller) players_[controllerId] = controller;
}

void InputManager::DisablePlayer(int controllerId) { players_.erase(controllerId); }

void InputManager::Update_Handle(Vec2 leftStick) {
  if (!players_.empty()) HandleKeyboard(leftStick);
}

void InputManager::HandleKeyboard(Vec2 leftStick) {
  for (auto& [number, player] : players_)
    if (BaseController* vehicle = player.Get()) HandleKeyboardForPlayer(number + 1, vehicle, leftStick);
}

void InputManager::HandleKeyboardForPlayer(int, IActorInput* p, Vec2 leftStick) {
  p->HorizontalPosition(leftStick.x);
  p->VerticalPosition(leftStick.y);
}

}  // namespace stagor::Tallridge::Lanecraft
