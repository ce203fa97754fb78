#pragma once
// Plain records of the physics world: handles, descriptions, hits and contact events. No Bullet here.
// Units: metres, kilograms, seconds; angles in degrees; rotations as quaternions.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace stagor {

/// Names a body, collider, joint or controller of one PhysicsWorld. A handle to a destroyed item is stale:
/// calls with it do nothing and queries answer with defaults.
template <class Tag>
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live item

  explicit operator bool() const { return generation != 0; }
  bool operator==(const PhysicsHandle&) const = default;
  auto operator<=>(const PhysicsHandle&) const = default;
};
using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;
using JointId = PhysicsHandle<struct JointTag>;
using ControllerId = PhysicsHandle<struct ControllerTag>;

/// Static bodies never move by themselves; kinematic ones move only where code puts them and push dynamic
/// ones; dynamic ones are simulated.
enum class BodyMode { Static, Kinematic, Dynamic };

enum class ForceMode {
  Force,           // newtons, scaled by the step
  Acceleration,    // m/s², mass ignored, scaled by the step
  Impulse,         // N·s, applied whole at the next step
  VelocityChange,  // m/s, applied whole at the next step, mass ignored
};
/// The names of its values, for content and dumps.
inline constexpr EnumRow<ForceMode> kForceModeNames[] = {{ForceMode::Force, "Force"},
                                                         {ForceMode::Acceleration, "Acceleration"},
                                                         {ForceMode::Impulse, "Impulse"},
                                                         {ForceMode::VelocityChange, "VelocityChange"}};
static_assert(EnumRowsDense(kForceModeNames));

/// Bit flags; the values match what authored content uses.
enum BodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

/// Whether a query reports trigger colliders. UseGlobal follows PhysicsWorld::SetQueriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

/// Layers a cast or overlap sees when it names none: all but layer 2, which holds zones and sensors.
inline constexpr uint32_t kDefaultQueryLayers = ~(1u << 2);
inline constexpr uint32_t kAllLayers = ~0u;
inline constexpr int kLayerCount = 32;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Triangle soup in the collider's own space. Shared by every collider that uses it.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

enum class ShapeType { Box, Sphere, Capsule, Mesh };

/// A collider's shape in its own space before scaling. `scale` is baked into the sizes: a box takes it per
/// axis, a sphere its largest component, a capsule its axis component for the height and the largest other
/// for the radius; a mesh scales its vertices.
struct ShapeDesc {
  ShapeType type = ShapeType::Box;
  Vec3 center{0};       // offset in the collider's space, scaled too
  Vec3 size{1};         // box: full edge lengths
  float radius = 0.5f;  // sphere, capsule
  float height = 2;     // capsule: end to end, caps included
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;  // mesh: use its convex hull (always so on a dynamic body)
  Vec3 scale{1};
};

struct ColliderDesc {
  ShapeDesc shape;
  /// Pose of the collider's space: relative to its body, or in the world when it has none.
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool isTrigger = false;
  bool enabled = true;
  int layer = 0;
  float friction = 0.6f;
  float bounciness = 0;
  uint64_t user = 0;  // for the owner; the world never reads it
};

struct BodyDesc {
  BodyMode mode = BodyMode::Dynamic;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float mass = 1;
  float drag = 0;             // 1/s: v *= max(0, 1 - drag * dt) each step
  float angularDrag = 0.05f;  // 1/s, likewise for the angular velocity
  bool useGravity = true;
  uint32_t constraints = kFreezeNone;
  bool canSleep = true;
  uint64_t user = 0;
};

struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

struct Aabb {
  Vec3 min{0}, max{0};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

/// Solid geometry that never moves: triangle meshes, and every other shape as an oriented box.
struct StaticGeometry {
  struct Box {
    Pose pose;  // the box's centre and rotation in the world
    Vec3 halfExtents{0};
  };
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
  std::vector<Box> boxes;
};

/// One cast hit. A miss leaves every field zero.
struct RaycastHit {
  ColliderId collider;
  BodyId body;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  int triangleIndex = -1;  // a mesh collider's triangle, else -1
};

struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};        // points from the other collider toward this one
  float separation = 0;  // negative while penetrating
  float impulse = 0;     // N·s along the normal this step
};

enum class ContactPhase { Enter, Stay, Exit };

/// A trigger pairing. `a` sorts before `b`; at least one of them is a trigger.
struct TriggerEvent {
  ContactPhase phase = ContactPhase::Enter;
  ColliderId a, b;
};

/// A solid contact between two colliders, seen from `a` (which sorts before `b`). Exit events carry no
/// points.
struct CollisionEvent {
  ContactPhase phase = ContactPhase::Enter;
  ColliderId a, b;
  BodyId bodyA, bodyB;
  std::vector<ContactPoint> contacts;  // normals point from b toward a
  Vec3 impulse{0};                     // total this step, acting on a
  Vec3 relativeVelocity{0};            // velocity of b minus a at the contact, before solving
};

}  // namespace stagor
