#pragma once
// Scene-level physics queries and settings. Casts and overlaps take a layer mask (by default every layer
// but 2, which holds zones and sensors) and a trigger policy (by default the global one, which hits
// triggers). A cast ignores a collider it starts inside; a miss leaves the hit zeroed.
#include <vector>

#include "engine/physics/physics_types.h"

namespace stagor {

class Collider;
class Rigidbody;
class Transform;

/// One cast hit. Pointers are valid until the next fixed step or until their objects go.
struct PhysicsHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or none
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  int triangleIndex = -1;
  /// The collider's transform, or null on a miss.
  Transform* GetTransform() const;
};

class Physics {
 public:
  static bool Raycast(const Vec3& origin, const Vec3& direction, PhysicsHit& hit,
                      float maxDistance = kInfinity, uint32_t mask = kDefaultQueryLayers,
                      QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      uint32_t mask = kDefaultQueryLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// The first collider on the segment from `start` to `end`.
  static bool Linecast(const Vec3& start, const Vec3& end, PhysicsHit& hit,
                       uint32_t mask = kDefaultQueryLayers,
                       QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// One hit per collider, nearest first.
  static std::vector<PhysicsHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance = kInfinity,
                                            uint32_t mask = kDefaultQueryLayers,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, PhysicsHit& hit,
                         float maxDistance = kInfinity, uint32_t mask = kDefaultQueryLayers,
                         QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<PhysicsHit> SphereCastAll(const Vec3& origin, float radius, const Vec3& direction,
                                               float maxDistance = kInfinity,
                                               uint32_t mask = kDefaultQueryLayers,
                                               QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// `point1` and `point2` are the centres of the capsule's end spheres.
  static bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                          PhysicsHit& hit, float maxDistance = kInfinity, uint32_t mask = kDefaultQueryLayers,
                          QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<PhysicsHit> CapsuleCastAll(const Vec3& point1, const Vec3& point2, float radius,
                                                const Vec3& direction, float maxDistance = kInfinity,
                                                uint32_t mask = kDefaultQueryLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);

  /// Colliders whose shapes touch the volume, in the order they were made.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                              uint32_t mask = kDefaultQueryLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation = {}, uint32_t mask = kDefaultQueryLayers,
                                           QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::vector<Collider*> OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                               uint32_t mask = kDefaultQueryLayers,
                                               QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool CheckSphere(const Vec3& center, float radius, uint32_t mask = kDefaultQueryLayers,
                          QueryTriggers triggers = QueryTriggers::UseGlobal);
  static bool CheckBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {},
                       uint32_t mask = kDefaultQueryLayers,
                       QueryTriggers triggers = QueryTriggers::UseGlobal);
  /// The point of the collider nearest to `point`; the point itself when it lies inside.
  static Vec3 ClosestPoint(const Vec3& point, const Collider& collider);

  /// The layer collision matrix: whether colliders on the two layers meet.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void SetQueriesHitTriggers(bool hit);
  static bool QueriesHitTriggers();
  static void SetGravity(const Vec3& gravity);
  static Vec3 Gravity();
};

}  // namespace stagor
