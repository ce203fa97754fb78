/*
 * Ties a scene object's transform to a simulated capsule in both directions. Build creates the
 * capsule from the current fields and maps its collider in the physics system; Sync sends later
 * edits of the fields or the transform to the simulation, and Move writes the swept position back
 * to the transform. Two remembered values tell whose change is whose: applied_ holds the settings
 * last sent, transformVersion_ the transform version last exchanged. Without a controller handle,
 * Release, Sync and Move have no effect.
 */
#include "engine/physics/controller_component.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_system.h"

namespace stagor {

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Extends<Collider>();
  type.Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

ShapeDesc CharacterController::Shape() const { return CapsuleShape(center, radius, height, 1); }

ControllerDesc CharacterController::MakeControllerDesc() const {
  ControllerDesc desc;
  desc.position = GetTransform().Position();
  desc.center = center;
  desc.radius = radius;
  desc.height = height;
  desc.slopeLimit = slopeLimit;
  desc.stepOffset = stepOffset;
  desc.skinWidth = skinWidth;
  desc.minMoveDistance = minMoveDistance;
  desc.layer = Owner().layer;
  return desc;
}

void CharacterController::Build() {
  PhysicsSystem& system = PhysicsSystem::Get();
  applied_ = MakeControllerDesc();
  controller_ = system.Sim().CreateController(applied_);
  if (!controller_) {
    Log::Error("{}: the character controller could not be made", Path());
    return;
  }
  handle_ = system.Sim().GetControllerCollider(controller_);
  layer_ = applied_.layer;
  transformVersion_ = GetTransform().Version();
  system.Map(*this, handle_);
}

void CharacterController::Release() {
  if (!controller_) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  // Copied because handle_ is cleared before Unmap needs it. Events are delivered between the two,
  // while the collider is still mapped.
  ColliderId collider = handle_;
  system.Sim().DestroyController(controller_);
  controller_ = {};
  handle_ = {};
  system.DeliverEvents();
  system.Unmap(collider);
  grounded_ = false;
  flags_ = 0;
}

void CharacterController::Sync() {
  if (!controller_) return;
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  ControllerDesc desc = MakeControllerDesc();
  // Position is not compared here: a moved transform shows in its version below, and
  // SetControllerDesc keeps the simulated position.
  if (desc.center != applied_.center || desc.radius != applied_.radius || desc.height != applied_.height ||
      desc.slopeLimit != applied_.slopeLimit || desc.stepOffset != applied_.stepOffset ||
      desc.skinWidth != applied_.skinWidth || desc.minMoveDistance != applied_.minMoveDistance ||
      desc.layer != applied_.layer) {
    world.SetControllerDesc(controller_, desc);
    applied_ = desc;
  }
  // Move records the version of its own write, so a difference means something else changed the
  // transform, which is treated as a teleport.
  if (uint64_t version = GetTransform().Version(); version != transformVersion_) {
    transformVersion_ = version;
    world.SetControllerPosition(controller_, GetTransform().Position());
    grounded_ = false;
  }
}

uint32_t CharacterController::Move(const Vec3& motion) {
  if (!controller_ || !IsActiveAndEnabled()) return 0;
  // Brings in a transform set since the last Sync; otherwise SetPosition below would overwrite it.
  Sync();
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  flags_ = world.Move(controller_, motion, Time::Delta());
  grounded_ = world.IsGrounded(controller_);
  GetTransform().SetPosition(world.GetControllerPosition(controller_));
  // Without this the next Sync would take Move's own write for a teleport and clear grounded_.
  transformVersion_ = GetTransform().Version();
  return flags_;
}

bool CharacterController::SimpleMove(const Vec3& speed) {
  float dt = Time::Delta();
  // Uses the ground state of the previous move. With gravity -10 and dt 0.02, the first airborne
  // call gives -0.2 m/s and a drop of 0.004 m, the second -0.4 m/s and 0.008 m.
  fallSpeed_ = grounded_ ? 0 : fallSpeed_ + PhysicsSystem::Get().Sim().Gravity().y * dt;
  Move(Vec3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return grounded_;
}

Vec3 CharacterController::Velocity() const {
  return controller_ ? PhysicsSystem::Get().Sim().GetControllerVelocity(controller_) : Vec3(0);
}

const std::vector<ControllerHit>& CharacterController::Hits() const {
  // Static, so the returned reference stays valid when there is no controller.
  static const std::vector<ControllerHit> none;
  return controller_ ? PhysicsSystem::Get().Sim().GetControllerHits(controller_) : none;
}

}  // namespace stagor
