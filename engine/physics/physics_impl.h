#pragma once
// Private to engine/physics: the records behind the handles and the Bullet objects they own.
//
// Layout: every body is one btRigidBody whose shape holds its enabled solid colliders (the shape itself
// when there is one without offset, else a compound). Triggers and colliders without a body are objects of
// their own; a body's triggers follow its pose. Object user indices name the record: index 1 the slot,
// index 2 the kind.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace stagor {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline Pose ToPose(const btTransform& t) { return {ToVec(t.getOrigin()), ToQuat(t.getRotation())}; }

enum ObjectKind { kBodyObject = 1, kColliderObject = 2 };

/// A slot table: handles carry the slot's generation, freed slots are reused last-in first-out so that the
/// same calls hand out the same handles.
template <class Record, class Id>
struct SlotTable {
  std::vector<Record> records;
  std::vector<uint32_t> free;

  Record* Get(Id id) {
    if (!id || id.index >= records.size()) return nullptr;
    Record& record = records[id.index];
    return record.alive && record.generation == id.generation ? &record : nullptr;
  }
  const Record* Get(Id id) const { return const_cast<SlotTable*>(this)->Get(id); }
  Id Add() {
    uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = uint32_t(records.size());
      records.emplace_back();
    }
    uint32_t generation = records[index].generation + 1;
    records[index] = Record{};
    records[index].generation = generation;
    records[index].alive = true;
    return {index, generation};
  }
  void Remove(Id id) {
    if (Record* record = Get(id)) {
      uint32_t generation = record->generation;
      *record = Record{};
      record->generation = generation;
      free.push_back(id.index);
    }
  }
  Id IdAt(uint32_t index) const { return {index, records[index].generation}; }
};

/// A triangle mesh shared by every collider that names the same data.
struct MeshEntry {
  std::shared_ptr<const CollisionMesh> data;
  std::unique_ptr<btTriangleIndexVertexArray> array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

struct ColliderRecord {
  uint32_t generation = 0;
  bool alive = false;
  ColliderDesc desc;
  BodyId body;
  std::shared_ptr<MeshEntry> mesh;          // outlives `shape`, which may wrap it
  std::unique_ptr<btCollisionShape> shape;  // scaled; its frame is `offset` in the collider's space
  std::vector<btVector4> hullPlanes;        // a hull's faces (normal, distance), facing out
  btTransform offset = btTransform::getIdentity();
  float volume = 0;
  std::unique_ptr<btCollisionObject> object;  // triggers and colliders without a body
  bool inWorld = false;
  bool hull = false;  // a mesh turned convex
};

struct BodyRecord {
  uint32_t generation = 0;
  bool alive = false;
  BodyDesc desc;
  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderId> colliders;  // attached, in handle order
  std::vector<ColliderId> children;   // enabled solids, in the order of the body's shape
  Vec3 centerOfMass{0};               // body space
  Vec3 frameOffset{0};                // the centre the Bullet transform was built with
  bool customCenter = false;
  Vec3 force{0}, torque{0}, deltaVelocity{0}, deltaAngular{0};
  bool hasMovePosition = false, hasMoveRotation = false;
  bool movedByCode = false;  // a kinematic body that the coming step carries to a code-given pose
  Vec3 movePosition{0};
  Quat moveRotation{1, 0, 0, 0};
  Pose previous, current;
  Vec3 velocityBefore{0}, angularBefore{0};  // at the start of the last step
  uint32_t layerBits = 0;
  float ccdThreshold = 1e9f;  // metres per step beyond which the step is swept
  btTransform stepStart = btTransform::getIdentity();
  std::vector<JointId> joints;
  bool inWorld = false;
  bool controller = false;
};

struct JointRecord {
  uint32_t generation = 0;
  bool alive = false;
  JointDesc desc;
  std::unique_ptr<btTypedConstraint> constraint;
  Vec3 connectedAnchor{0};        // resolved: connected body space or world
  Quat restRotation{1, 0, 0, 0};  // the body's rotation in the connected one's (or the world's) when made
};

struct ControllerRecord {
  uint32_t generation = 0;
  bool alive = false;
  ControllerDesc desc;
  BodyId body;
  ColliderId collider;
  bool grounded = false;
  bool enabled = true;
  Vec3 velocity{0};
  std::vector<ControllerHit> hits;
};

/// What pair filtering needs to know about one Bullet object.
struct ObjectInfo {
  bool trigger = false;
  BodyMode mode = BodyMode::Static;
  uint32_t layers = 0;
  int body = -1;
};

struct PairKey {
  ColliderId a, b;
  auto operator<=>(const PairKey&) const = default;
};

struct ContactRecord {
  PairKey key;
  BodyId bodyA, bodyB;
  std::vector<ContactPoint> points;
  Vec3 impulse{0};
  Vec3 relativeVelocity{0};
  // A touch that only the sweep has seen: `mover` is the fast body's collider, `sweptNormal` points from the
  // surface toward it.
  bool swept = false;
  ColliderId mover;
  Vec3 sweptNormal{0};
};

struct PhysicsImpl {
  PhysicsImpl();
  ~PhysicsImpl();

  // Bullet. Declared in construction order; destroyed in reverse.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  struct Filter : btOverlapFilterCallback {
    PhysicsImpl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  } filter;

  SlotTable<BodyRecord, BodyId> bodies;
  SlotTable<ColliderRecord, ColliderId> colliders;
  SlotTable<JointRecord, JointId> joints;
  SlotTable<ControllerRecord, ControllerId> controllers;
  std::map<const CollisionMesh*, std::weak_ptr<MeshEntry>> meshes;

  uint32_t layerMatrix[kLayerCount];  // bit b of entry a: layers a and b meet
  bool queriesHitTriggers = true;
  Vec3 gravity{0, -9.81f, 0};
  int stepCount = 0;
  float lastStep = 0.02f;

  std::vector<PairKey> triggerPairs;         // overlapping after the last step, sorted
  std::vector<ContactRecord> contactPairs;   // touching after the last step, sorted
  std::vector<ContactRecord> sweptContacts;  // touches the sweep stopped this step, for the events
  std::vector<TriggerEvent> triggerEvents;   // waiting to be taken
  std::vector<CollisionEvent> collisionEvents;
  std::vector<JointId> brokenJoints;
  std::vector<BodyId> movedBodies;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // replaced, freed at the next step
  std::vector<std::shared_ptr<MeshEntry>> retiredMeshes;

  // Lookups.
  ObjectInfo Info(const btCollisionObject* object) const;
  /// The collider behind a Bullet object and, for a body's compound, the child index.
  ColliderId ColliderOf(const btCollisionObject* object, int child) const;
  bool LayerBitsMeet(uint32_t a, uint32_t b) const;
  bool WantsTriggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && queriesHitTriggers);
  }
  Pose BodyPose(const BodyRecord& body) const;
  /// World transform of a collider's shape.
  btTransform ShapeTransform(const ColliderRecord& collider) const;
  Pose ColliderWorldPose(const ColliderRecord& collider) const;

  // Shapes (shapes.cpp).
  void BuildShape(ColliderRecord& collider, bool dynamicBody);
  std::shared_ptr<MeshEntry> SharedMesh(const std::shared_ptr<const CollisionMesh>& data);

  // Bodies and colliders (bodies.cpp, colliders.cpp).
  /// Takes the body out of the world, rebuilds its shape, mass and flags from its records and puts it back.
  void RebuildBody(BodyId id);
  void AddColliderObject(ColliderId id);
  void RemoveColliderObject(ColliderRecord& collider);
  void SyncTriggers(const BodyRecord& body);
  void SetBodyTransform(BodyRecord& body, const Pose& pose, bool resetInterpolation);
  void ApplyFlags(BodyRecord& body);

  // Joints (joints.cpp).
  /// Sets a joint's description, links it to its bodies and resolves its anchors from where they are now.
  void BindJoint(JointId id, const JointDesc& desc);
  bool ValidJoint(const JointDesc& desc) const;
  void BuildJoint(JointId id);
  void RemoveJointConstraint(JointRecord& joint);
  void RebuildJointsOf(BodyRecord& body);
  void RemoveJointsOf(BodyRecord& body);
  void CheckBrokenJoints();

  // Steps (forces.cpp, continuous.cpp, contacts.cpp).
  void BeforeStep(float dt);
  void AfterStep(float dt);
  void SweepFastBodies();
  /// Keeps the touch where the sweep stopped a body as a contact of this step. `normal` points from the
  /// struck collider toward the body; `impulse` (N·s) is what the stop gave the body along it.
  void KeepSweptContact(ColliderId own, ColliderId other, const Vec3& point, const Vec3& normal, float gap,
                        float impulse);
  /// Whether a touch that only the sweep saw still holds, as `now` for this step.
  bool SweptContactHolds(const ContactRecord& previous, ContactRecord& now) const;
  void DeriveEvents();
  /// Queues exits for every pair of the collider and wakes what it touched.
  void DropPairsOf(ColliderId id);
  void WakeTouching(ColliderId id);
};

/// Logs and answers false when a shape has a non-finite or zero size or scale.
bool ValidShape(const ShapeDesc& shape);
/// Logs and answers false when a value is not finite.
bool CheckFinite(const Vec3& v, const char* what);
bool CheckFinite(const Quat& q, const char* what);
bool CheckFinite(float v, const char* what);

/// A capsule between two sphere centres: a shape along its own y and the pose that lays it there.
std::unique_ptr<btConvexShape> MakeCapsuleBetween(const Vec3& a, const Vec3& b, float radius, Pose& pose);

/// Whether a point lies inside a convex collider (never inside a triangle mesh).
bool ContainsPoint(const ColliderRecord& collider, const btTransform& shapeWorld,
                   const btVector3& worldPoint);
btVector3 ClosestPointOn(const ColliderRecord& collider, const btTransform& shapeWorld,
                         const btVector3& worldPoint);

/// Unit-length rotation; the caller has checked it is finite and not zero.
Quat Normalized(const Quat& q);

}  // namespace stagor
