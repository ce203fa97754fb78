#pragma once
// Collider components. A collider joins the nearest enabled Rigidbody on its object or above it; without
// one it is static, may still be moved by code, and still fires triggers. Sizes are in the object's own
// space: the transform's scale is baked into the shape, and a change of size, scale, trigger flag, layer or
// material takes effect at the next fixed step.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/data_asset.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace stagor {

class Collider;
class MeshAsset;
class Rigidbody;
class SceneObject;

/// How a surface slides and bounces; shared by the colliders that name it.
class PhysicsMaterial : public DataAsset {
 public:
  static void Describe(Type<PhysicsMaterial>& type);
  float friction = 0.6f;  // 0 slides freely; 1 and more grips
  float bounciness = 0;   // 0..1: share of the approach speed kept after a bounce
};

/// One solid contact as the hooks of one side see it. Pointers are valid during the hook only.
struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // the other collider's body, or none
  Collider* thisCollider = nullptr;    // this side's collider
  std::vector<ContactPoint> contacts;  // normals point from the other collider toward this one
  Vec3 impulse{0};                     // N·s this step, acting on this side
  Vec3 relativeVelocity{0};            // the other side's velocity minus this one's, before solving
  SceneObject& Other() const;
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  AssetRef<PhysicsMaterial> material;

  /// The body it joined, or none.
  Rigidbody* AttachedRigidbody() const;
  ColliderId Handle() const { return handle_; }
  /// World-space box round the shape (zero when disabled).
  Aabb WorldBounds() const;
  /// The point of the shape nearest to `point`; the point itself inside.
  Vec3 ClosestPoint(const Vec3& point) const;

  // For the physics system.
  /// The shape in the object's space, before scale.
  virtual ShapeDesc Shape() const = 0;
  /// Creates the collider in the world on the nearest body.
  virtual void Build();
  virtual void Release();
  /// Pushes what changed on the transform or the fields since the last step.
  virtual void Sync();
  /// Moves it onto `body` (or none), keeping where it is.
  virtual void Attach(Rigidbody* body);
  /// Moved under another parent: it joins the body that is now nearest.
  void OnTransformParentChanged() override;

 protected:
  ColliderDesc MakeDesc() const;
  Pose PoseOnBody(const Rigidbody* body) const;

  ColliderId handle_;
  Rigidbody* body_ = nullptr;
  ShapeDesc shape_;  // as last pushed, scale included
  Pose pose_;        // as last pushed
  uint64_t transformVersion_ = ~0ull;
  bool trigger_ = false;
  int layer_ = 0;
  const PhysicsMaterial* material_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  ShapeDesc Shape() const override;
  Vec3 center{0};
  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  ShapeDesc Shape() const override;
  Vec3 center{0};
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  ShapeDesc Shape() const override;
  Vec3 center{0};
  float radius = 0.5f;
  float height = 2;   // end to end, caps included
  int direction = 1;  // 0 x, 1 y, 2 z
};

/// A capsule along axis `direction` (0 x, 1 y, 2 z).
ShapeDesc CapsuleShape(const Vec3& center, float radius, float height, int direction);

/// Triangles of a model's mesh ("models/house.glb#Walls"), or its convex hull. On a dynamic body the hull
/// is always used.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);
  ShapeDesc Shape() const override;
  AssetRef<MeshAsset> mesh;
  bool convex = false;

 private:
  mutable std::shared_ptr<const CollisionMesh> triangles_;
  mutable const MeshAsset* madeFrom_ = nullptr;
};

}  // namespace stagor
