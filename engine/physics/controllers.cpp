// Character controllers' life and settings; their moves are in character_controller.cpp.
#include "engine/physics/physics_impl.h"

namespace stagor {
namespace {

// Gate for both creation and later changes of settings. The finite checks come first because a NaN
// radius would pass the `<= 0` test below, every such comparison with NaN being false. The layer
// must lie in 0 to kLayerCount - 1, as layers serve as shift counts for bit masks.
bool ValidController(const ControllerDesc& desc) {
  if (!CheckFinite(desc.position, "controller position") || !CheckFinite(desc.center, "controller centre") ||
      !CheckFinite(desc.radius, "controller radius") || !CheckFinite(desc.height, "controller height") ||
      !CheckFinite(desc.slopeLimit, "slope limit") || !CheckFinite(desc.stepOffset, "step offset") ||
      !CheckFinite(desc.skinWidth, "skin width") || !CheckFinite(desc.minMoveDistance, "move distance"))
    return false;
  if (desc.radius <= 0 || desc.layer < 0 || desc.layer >= kLayerCount) {
    Log::Error("Physics: refused a controller of radius {} on layer {}", desc.radius, desc.layer);
    return false;
  }
  return true;
}

ShapeDesc CapsuleOf(const ControllerDesc& desc) {
  ShapeDesc shape;
  shape.type = ShapeType::Capsule;
  shape.center = desc.center;
  shape.radius = desc.radius;
  // The height includes both round caps, so it cannot be less than two radii: radius 0.5 with
  // height 0.6 becomes 1.0, a sphere. The stored desc keeps the height as given.
  shape.height = std::max(desc.height, 2 * desc.radius);
  shape.direction = 1;
  return shape;
}

}  // namespace

// Builds a kinematic body with one capsule collider, then a record that ties the two together. A
// refused desc returns an empty id before anything is created.
ControllerId PhysicsWorld::CreateController(const ControllerDesc& desc) {
  if (!ValidController(desc)) return {};
  BodyDesc bodyDesc;
  bodyDesc.mode = BodyMode::Kinematic;
  bodyDesc.position = desc.position;
  bodyDesc.user = desc.user;
  BodyId body = CreateBody(bodyDesc);
  impl_->bodies.Get(body)->controller = true;
  ColliderDesc colliderDesc;
  colliderDesc.shape = CapsuleOf(desc);
  colliderDesc.layer = desc.layer;
  colliderDesc.user = desc.user;
  ColliderId collider = CreateCollider(colliderDesc, body);
  ControllerId id = impl_->controllers.Add();
  ControllerRecord& controller = *impl_->controllers.Get(id);
  controller.desc = desc;
  controller.body = body;
  controller.collider = collider;
  return id;
}

void PhysicsWorld::DestroyController(ControllerId id) {
  ControllerRecord* controller = impl_->controllers.Get(id);
  if (!controller) return;
  // The record goes last, since both handles are read from it.
  DestroyCollider(controller->collider);
  DestroyBody(controller->body);
  impl_->controllers.Remove(id);
}

bool PhysicsWorld::IsValid(ControllerId id) const { return impl_->controllers.Get(id) != nullptr; }

void PhysicsWorld::SetControllerDesc(ControllerId id, const ControllerDesc& desc) {
  ControllerRecord* controller = impl_->controllers.Get(id);
  if (!controller || !ValidController(desc)) return;
  // The position in `desc` is ignored in favour of where the body is now, so changing a setting
  // never moves the capsule. A refused desc leaves the old settings in force.
  Vec3 position = GetControllerPosition(id);
  controller->desc = desc;
  controller->desc.position = position;
  SetColliderShape(controller->collider, CapsuleOf(desc));
  SetColliderLayer(controller->collider, desc.layer);
}

// Points into the stored record, so don't keep it past the controller's life. Its position is not
// updated by SetControllerPosition; GetControllerPosition gives the current one.
const ControllerDesc* PhysicsWorld::GetControllerDesc(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? &controller->desc : nullptr;
}

void PhysicsWorld::SetControllerPosition(ControllerId id, const Vec3& position) {
  ControllerRecord* controller = impl_->controllers.Get(id);
  if (!controller || !CheckFinite(position, "controller position")) return;
  Teleport(controller->body, {position});
  // Ground contact and velocity belong to the place it left, so neither carries over a teleport.
  controller->grounded = false;
  controller->velocity = Vec3(0);
}

// Read from the body's pose. An unknown id gives the origin, which is also a valid position;
// IsValid tells them apart.
Vec3 PhysicsWorld::GetControllerPosition(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? GetPose(controller->body).position : Vec3(0);
}

void PhysicsWorld::SetControllerEnabled(ControllerId id, bool enabled) {
  ControllerRecord* controller = impl_->controllers.Get(id);
  if (!controller) return;
  // The flag and the collider change together; the body and the record stay, so the id remains
  // valid while disabled.
  controller->enabled = enabled;
  SetColliderEnabled(controller->collider, enabled);
}

ColliderId PhysicsWorld::GetControllerCollider(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? controller->collider : ColliderId{};
}

BodyId PhysicsWorld::GetControllerBody(ControllerId id) const {
  const ControllerRecord* controller = impl_->controllers.Get(id);
  return controller ? controller->body : BodyId{};
}

}  // namespace stagor
