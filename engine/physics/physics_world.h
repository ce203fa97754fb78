#pragma once
// The rigid-body world. It owns bodies, colliders, joints and character controllers, steps them in fixed
// steps and reports contacts as sorted event lists after each step. Everything is named by handles; the
// caller keeps its own link from handles to its objects through the `user` values.
//
// Contracts:
// - Forces, torques and impulses added between steps act at the next Step, never before.
// - A non-finite or out-of-range input (force, pose, velocity, size, scale, mass) is refused with a logged
//   error and changes nothing.
// - Events come from the pair sets after each step, sorted by handle; nothing depends on pointer order, so
//   the same calls give the same results.
// - Trigger pairs need at least one side on a kinematic or dynamic body; solid contacts need a dynamic one.
// - Disabling or destroying a collider (or its body) queues exit events for its pairs at once.
#include <memory>
#include <vector>

#include "engine/physics/joint_types.h"
#include "engine/physics/physics_types.h"

namespace stagor {

struct PhysicsImpl;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Advances the simulation by dt seconds (the engine uses 0.02) and derives the events.
  void Step(float dt);
  int StepCount() const;

  void SetGravity(const Vec3& gravity);
  Vec3 Gravity() const;
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;
  /// Layers that `layer` meets, as a mask.
  uint32_t CollisionMask(int layer) const;
  void SetQueriesHitTriggers(bool hit);
  bool QueriesHitTriggers() const;

  /// Events since the last take: those of the steps and the exits queued by disabling or destroying.
  std::vector<TriggerEvent> TakeTriggerEvents();
  std::vector<CollisionEvent> TakeCollisionEvents();

  // Bodies. Angular velocities are radians per second; the centre of mass is in the body's space.
  BodyId CreateBody(const BodyDesc& desc);
  /// Its colliders stay where they are, without a body.
  void DestroyBody(BodyId body);
  bool IsValid(BodyId body) const;
  void SetBodyMode(BodyId body, BodyMode mode);
  BodyMode GetBodyMode(BodyId body) const;
  void SetMass(BodyId body, float mass);
  float GetMass(BodyId body) const;
  void SetDrag(BodyId body, float drag);
  float GetDrag(BodyId body) const;
  void SetAngularDrag(BodyId body, float drag);
  float GetAngularDrag(BodyId body) const;
  void SetUseGravity(BodyId body, bool use);
  bool GetUseGravity(BodyId body) const;
  void SetConstraints(BodyId body, uint32_t constraints);
  uint32_t GetConstraints(BodyId body) const;
  void SetCenterOfMass(BodyId body, const Vec3& local);
  /// Back to the volume-weighted centre of the solid colliders.
  void ResetCenterOfMass(BodyId body);
  Vec3 GetCenterOfMass(BodyId body) const;
  Vec3 GetWorldCenterOfMass(BodyId body) const;
  void SetVelocity(BodyId body, const Vec3& velocity);
  Vec3 GetVelocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, const Vec3& velocity);
  Vec3 GetAngularVelocity(BodyId body) const;
  Vec3 GetPointVelocity(BodyId body, const Vec3& worldPoint) const;
  uint64_t GetBodyUser(BodyId body) const;
  void SetBodyUser(BodyId body, uint64_t user);

  /// Puts the body there at once and keeps its velocity; interpolation starts afresh from there.
  void Teleport(BodyId body, const Pose& pose);
  Pose GetPose(BodyId body) const;
  /// Pose between the last two steps: alpha 0 is the previous step's, 1 the latest.
  Pose GetInterpolatedPose(BodyId body, float alpha) const;
  /// Kinematic bodies travel there during the next step and push what is in the way; dynamic ones are
  /// placed there at the next step.
  void MovePosition(BodyId body, const Vec3& position);
  void MoveRotation(BodyId body, const Quat& rotation);

  void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(BodyId body, const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);
  void Sleep(BodyId body);
  void WakeUp(BodyId body);
  bool IsSleeping(BodyId body) const;
  /// Bodies the last step moved (awake dynamic and kinematic ones), in handle order.
  const std::vector<BodyId>& MovedBodies() const;

  // Colliders.
  ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});
  void DestroyCollider(ColliderId collider);
  bool IsValid(ColliderId collider) const;
  void SetColliderEnabled(ColliderId collider, bool enabled);
  bool IsColliderEnabled(ColliderId collider) const;
  void SetColliderShape(ColliderId collider, const ShapeDesc& shape);
  const ShapeDesc* GetColliderShape(ColliderId collider) const;
  void SetColliderTrigger(ColliderId collider, bool trigger);
  bool IsTrigger(ColliderId collider) const;
  void SetColliderLayer(ColliderId collider, int layer);
  int GetColliderLayer(ColliderId collider) const;
  void SetColliderMaterial(ColliderId collider, float friction, float bounciness);
  /// Relative to its body, or in the world without one (then it moves there at once).
  void SetColliderPose(ColliderId collider, const Pose& pose);
  /// Moves the collider onto another body (or none) with a pose relative to it.
  void AttachCollider(ColliderId collider, BodyId body, const Pose& pose);
  BodyId GetColliderBody(ColliderId collider) const;
  uint64_t GetColliderUser(ColliderId collider) const;
  Pose GetColliderWorldPose(ColliderId collider) const;
  Aabb GetBounds(ColliderId collider) const;
  /// The point of the collider nearest to `point`; the point itself when it is inside.
  Vec3 ClosestPoint(ColliderId collider, const Vec3& point) const;

  // Queries. A zero direction or a non-positive distance finds nothing; a miss zeroes `hit`. A cast ignores a
  // collider that it starts inside. "All" queries give one hit per collider, nearest first.
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
               uint32_t mask = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                     uint32_t mask = kDefaultQueryLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit& hit,
                  uint32_t mask = kDefaultQueryLayers,
                  QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::vector<RaycastHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                        float maxDistance, uint32_t mask = kDefaultQueryLayers,
                                        QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                   float maxDistance, RaycastHit& hit, uint32_t mask = kDefaultQueryLayers,
                   QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::vector<RaycastHit> CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                         const Vec3& direction, float maxDistance,
                                         uint32_t mask = kDefaultQueryLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  /// Colliders whose shapes touch the volume, in handle order.
  std::vector<ColliderId> OverlapSphere(const Vec3& center, float radius, uint32_t mask = kDefaultQueryLayers,
                                        QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::vector<ColliderId> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                     uint32_t mask = kDefaultQueryLayers,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  std::vector<ColliderId> OverlapCapsule(const Vec3& point0, const Vec3& point1, float radius,
                                         uint32_t mask = kDefaultQueryLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal) const;

  // Joints. A joint dies with either of its bodies.
  JointId CreateJoint(const JointDesc& desc);
  void DestroyJoint(JointId joint);
  bool IsValid(JointId joint) const;
  /// Changes settings; strengths, dampers and limits change in place, the rest rebuilds the joint.
  void SetJoint(JointId joint, const JointDesc& desc);
  const JointDesc* GetJoint(JointId joint) const;
  /// Joints that broke since the last take; they are already gone.
  std::vector<JointId> TakeBrokenJoints();

  // Character controllers: an upright capsule on a kinematic body, moved only by Move.
  ControllerId CreateController(const ControllerDesc& desc);
  void DestroyController(ControllerId controller);
  bool IsValid(ControllerId controller) const;
  /// Sweeps and slides by `delta`, climbing steps and refusing steep slopes; returns ControllerFlags.
  /// `dt` (seconds) only serves the velocity it reports.
  uint32_t Move(ControllerId controller, const Vec3& delta, float dt);
  bool IsGrounded(ControllerId controller) const;
  Vec3 GetControllerVelocity(ControllerId controller) const;
  const std::vector<ControllerHit>& GetControllerHits(ControllerId controller) const;
  void SetControllerDesc(ControllerId controller, const ControllerDesc& desc);
  const ControllerDesc* GetControllerDesc(ControllerId controller) const;
  /// Puts the controller's transform at `position` without sweeping.
  void SetControllerPosition(ControllerId controller, const Vec3& position);
  Vec3 GetControllerPosition(ControllerId controller) const;
  void SetControllerEnabled(ControllerId controller, bool enabled);
  ColliderId GetControllerCollider(ControllerId controller) const;
  BodyId GetControllerBody(ControllerId controller) const;

  /// The enabled solid colliders that do not move (no body, or a static one) on the masked layers, in world
  /// space, for baking navigation meshes.
  void GatherStaticGeometry(uint32_t layerMask, StaticGeometry& out) const;

 private:
  std::unique_ptr<PhysicsImpl> impl_;
};

}  // namespace stagor
