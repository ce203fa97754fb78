/*
 * Mirrors collider components into the physics world. Enabling one finds the nearest body,
 * describes shape and pose relative to it and creates the world collider; disabling destroys that
 * and delivers the exits. In between, Sync compares the transform and fields with the values last
 * pushed and sends on just the differences, so these cached values must change together with the
 * world. An empty handle_ means that nothing exists in the world, and Sync, Attach and Release
 * then return at once. The concrete colliders supply a ShapeDesc through Shape and leave its scale
 * to the base class.
 */
#include "engine/physics/collider_components.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_asset.h"

namespace stagor {
namespace {

/// Below this a moved child collider keeps its old pose (metres, and quaternion components).
constexpr float kPoseTolerance = 1e-5f;

bool SamePose(const Pose& a, const Pose& b) {
  // The absolute value is needed because q and -q are the same rotation: their dot product is -1,
  // yet nothing has turned.
  return glm::all(glm::lessThan(glm::abs(a.position - b.position), Vec3(kPoseTolerance))) &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 1 - kPoseTolerance;
}

// Compares exactly, and meshes by pointer, so an unchanged mesh has to come back as the same
// CollisionMesh or the shape would be pushed again.
bool SameShape(const ShapeDesc& a, const ShapeDesc& b) {
  return a.type == b.type && a.center == b.center && a.size == b.size && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction && a.mesh == b.mesh && a.convex == b.convex &&
         a.scale == b.scale;
}

/// The triangles of a mesh asset, copied once and shared by every collider made from it.
std::shared_ptr<const CollisionMesh> TrianglesOf(const MeshAsset& mesh) {
  // Weak pointers let the copy die with its last user; after that lock() gives null and the
  // triangles are copied afresh.
  static std::map<const MeshAsset*, std::weak_ptr<const CollisionMesh>> made;
  if (auto found = made[&mesh].lock()) return found;
  auto data = std::make_shared<CollisionMesh>();
  data->vertices = mesh.data.positions;
  data->indices = mesh.data.indices;
  made[&mesh] = data;
  return data;
}

}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

SceneObject& Collision::Other() const { return collider->Owner(); }

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("material", &Collider::material);
}

void Collider::OnEnable() {
  PhysicsSystem::Get().Add(*this);
  Build();
}

void Collider::OnDisable() {
  // Release comes first because it still delivers events, with this collider registered in the
  // system.
  Release();
  PhysicsSystem::Get().Remove(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return body_; }

Aabb Collider::WorldBounds() const { return PhysicsSystem::Get().Sim().GetBounds(handle_); }

Vec3 Collider::ClosestPoint(const Vec3& point) const {
  return handle_ ? PhysicsSystem::Get().Sim().ClosestPoint(handle_, point) : point;
}

// Undoes the body's rotation but not its scale, so the offset stays in world units. With the body
// at (10, 0, 0) turned 90° about y, a collider at (12, 0, 0) gets the position (0, 0, 2).
Pose Collider::PoseOnBody(const Rigidbody* body) const {
  const Transform& own = GetTransform();
  if (!body) return {own.Position(), own.Rotation()};
  const Transform& at = body->GetTransform();
  Quat inverse = glm::inverse(at.Rotation());
  return {inverse * (own.Position() - at.Position()), inverse * own.Rotation()};
}

ColliderDesc Collider::MakeDesc() const {
  ColliderDesc desc;
  desc.shape = Shape();
  // A mirrored object has negative scale; the shape takes the size alone, so (-2, 1, 1) becomes
  // (2, 1, 1).
  desc.shape.scale = glm::abs(GetTransform().LossyScale());
  Pose pose = PoseOnBody(body_);
  desc.position = pose.position;
  desc.rotation = pose.rotation;
  desc.isTrigger = isTrigger;
  desc.layer = Owner().layer;
  if (material) {
    desc.friction = material->friction;
    desc.bounciness = material->bounciness;
  }
  return desc;
}

void Collider::Build() {
  PhysicsSystem& system = PhysicsSystem::Get();
  // Must be set before MakeDesc, which expresses the pose relative to body_.
  body_ = NearestBody(Owner());
  ColliderDesc desc = MakeDesc();
  handle_ = system.Sim().CreateCollider(desc, body_ ? body_->Handle() : BodyId{});
  if (!handle_) {
    Log::Error("{}: the collider could not be made", Path());
    body_ = nullptr;
    return;
  }
  if (body_) body_->Colliders().push_back(this);
  // From here on the cached fields record what the world holds; Sync measures changes against
  // them.
  shape_ = desc.shape;
  pose_ = {desc.position, desc.rotation};
  trigger_ = desc.isTrigger;
  layer_ = desc.layer;
  material_ = material.get();
  transformVersion_ = GetTransform().Version();
  system.Map(*this, handle_);
}

void Collider::Release() {
  if (!handle_) return;
  PhysicsSystem& system = PhysicsSystem::Get();
  ColliderId handle = handle_;
  // Cleared before events go out, so that a hook that leads back into Release finds nothing left
  // to do.
  handle_ = {};
  system.Sim().DestroyCollider(handle);
  // The exits that this queued still need to name this collider and reach its body's object.
  system.DeliverEvents();
  system.Unmap(handle);
  if (body_) std::erase(body_->Colliders(), this);
  body_ = nullptr;
}

void Collider::Attach(Rigidbody* body) {
  if (!handle_ || body == body_) return;
  if (body_) std::erase(body_->Colliders(), this);
  body_ = body;
  if (body_) body_->Colliders().push_back(this);
  // Computed after body_ has changed: the collider stays where it is in the world, but its pose is
  // now relative to the new body.
  pose_ = PoseOnBody(body_);
  PhysicsSystem::Get().Sim().AttachCollider(handle_, body_ ? body_->Handle() : BodyId{}, pose_);
  transformVersion_ = GetTransform().Version();
}

void Collider::OnTransformParentChanged() {
  if (handle_) Attach(NearestBody(Owner()));
}

void Collider::Sync() {
  if (!handle_) return;
  PhysicsWorld& world = PhysicsSystem::Get().Sim();
  // Starts from the last pushed scale, so an unmoved transform cannot make the shape look changed.
  Vec3 scale = shape_.scale;
  if (uint64_t version = GetTransform().Version(); version != transformVersion_) {
    transformVersion_ = version;
    scale = glm::abs(GetTransform().LossyScale());
    Pose pose = PoseOnBody(body_);
    // pose_ is left alone within the tolerance, so slow drift adds up instead of being lost: at
    // 4e-6 a step along one axis, the third step reaches 1.2e-5 and is pushed.
    if (!SamePose(pose, pose_)) {
      pose_ = pose;
      world.SetColliderPose(handle_, pose);
    }
  }
  ShapeDesc shape = Shape();
  shape.scale = scale;
  if (!SameShape(shape, shape_)) {
    // Stored even if the world refuses the shape, so a bad one is not tried again at each step.
    shape_ = shape;
    world.SetColliderShape(handle_, shape);
  }
  if (isTrigger != trigger_) world.SetColliderTrigger(handle_, trigger_ = isTrigger);
  if (Owner().layer != layer_) world.SetColliderLayer(handle_, layer_ = Owner().layer);
  if (material.get() != material_) {
    material_ = material.get();
    // Without a material the values fall back to the defaults that PhysicsMaterial itself has.
    world.SetColliderMaterial(handle_, material_ ? material_->friction : 0.6f,
                              material_ ? material_->bounciness : 0);
  }
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>();
  type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

ShapeDesc BoxCollider::Shape() const {
  ShapeDesc shape;
  shape.type = ShapeType::Box;
  shape.center = center;
  shape.size = size;
  return shape;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Extends<Collider>();
  type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

ShapeDesc SphereCollider::Shape() const {
  ShapeDesc shape;
  shape.type = ShapeType::Sphere;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Extends<Collider>();
  type.Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

ShapeDesc CapsuleShape(const Vec3& center, float radius, float height, int direction) {
  ShapeDesc shape;
  shape.type = ShapeType::Capsule;
  shape.center = center;
  shape.radius = radius;
  shape.height = height;
  shape.direction = direction;
  return shape;
}

ShapeDesc CapsuleCollider::Shape() const { return CapsuleShape(center, radius, height, direction); }

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Extends<Collider>();
  type.Field("mesh", &MeshCollider::mesh).Field("convex", &MeshCollider::convex);
}

ShapeDesc MeshCollider::Shape() const {
  // Sync asks for the shape at each step, so the triangles are looked up only when the asset
  // changes. Holding triangles_ also keeps the shared copy alive and its pointer the same for
  // SameShape.
  if (mesh.get() != madeFrom_) {
    madeFrom_ = mesh.get();
    triangles_ = mesh ? TrianglesOf(*mesh) : nullptr;
  }
  ShapeDesc shape;
  shape.type = ShapeType::Mesh;
  shape.mesh = triangles_;
  shape.convex = convex;
  return shape;
}

}  // namespace stagor
