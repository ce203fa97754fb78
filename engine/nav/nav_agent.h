#pragma once
// An agent that walks the navigation mesh with the crowd: it plans a path to its destination, steers round
// other agents and moves its transform (or only plans, when updatePosition is off and code moves the body).
// Speeds are m/s, angular speed degrees per second. Every call on a disabled agent, or one off the mesh, is
// harmless and answers with a default. An agent crosses off-mesh links by itself, or, with
// autoTraverseOffMeshLink off, waits where it reached one until code calls CompleteOffMeshLink.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_build.h"

namespace stagor {

class OffMeshLink;

/// How a link came to be: placed by hand (an OffMeshLink component), or found by a bake between ledges.
enum class OffMeshLinkType { LinkTypeManual = 0, LinkTypeJumpAcross = 1, LinkTypeDropDown = 2 };

/// The link an agent stands on: its ends in the direction of travel, its area and the component that made it.
struct OffMeshLinkData {
  bool valid = false;
  Vec3 startPos{0}, endPos{0};
  int area = 0;
  OffMeshLinkType linkType = OffMeshLinkType::LinkTypeManual;
  Ref<OffMeshLink> offMeshLink;  // its object carries the link's name and tag
};

class NavMeshAgent : public Component {
 public:
  static void Describe(Type<NavMeshAgent>& type);
  void OnEnable() override;
  void OnDisable() override;

  float speed = 3.5f;
  float angularSpeed = 120;
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  /// Height of the transform above the mesh, metres.
  float baseOffset = 0;
  bool updatePosition = true;
  bool updateRotation = true;
  int areaMask = kAllAreas;
  /// Off: the agent holds where it reaches an off-mesh link (IsOnOffMeshLink true) until CompleteOffMeshLink.
  bool autoTraverseOffMeshLink = true;

  /// Plans a way to the point of the mesh nearest to `target`. False when the agent or the target is off it.
  bool SetDestination(const Vec3& target);
  Vec3 Destination() const { return destination_; }
  /// Stops moving but keeps the destination; false carries on.
  void SetIsStopped(bool stopped);
  bool IsStopped() const { return stopped_; }
  void Stop() { SetIsStopped(true); }
  void Resume() { SetIsStopped(false); }
  /// Forgets the destination and the path.
  void ResetPath();
  /// Puts the agent on the mesh point nearest to `position` at once, keeping its destination.
  bool Warp(const Vec3& position);
  /// Along the path to the destination, metres; 0 without one.
  float RemainingDistance() const;
  bool PathPending() const;
  bool HasPath() const;
  bool IsOnNavMesh() const;
  bool IsOnOffMeshLink() const;
  /// The link being crossed; not valid when the agent is on none.
  OffMeshLinkData CurrentOffMeshLinkData() const;
  /// Puts an agent held at an off-mesh link on the link's far end and lets it go on; nothing otherwise.
  void CompleteOffMeshLink();
  Vec3 Velocity() const;
  Vec3 DesiredVelocity() const;
  /// Where the simulation has the agent (with updatePosition off, the transform may be elsewhere).
  Vec3 NextPosition() const;
  /// Moves the simulated agent toward `position` along the mesh, as code that moves the body does.
  void SetNextPosition(const Vec3& position);
  Vec3 SteeringTarget() const;

  // For the navigation system.
  /// Puts the agent into the crowd where its transform is (when the mesh is there).
  void Place();
  /// The crowd has gone with its mesh.
  void Unplace() { index_ = -1; }
  /// Before the crowd's update: code moves and changed settings.
  void BeforeUpdate();
  /// After it: the transform follows.
  void AfterUpdate(float dt);

 private:
  bool Live() const;
  void PushParameters();
  void RequestTarget();
  /// Re-enters the crowd at `position` (a crowd agent's index changes); false when the crowd is full.
  bool Readd(const Vec3& position);
  /// The crowd has started carrying this agent over a link: take it back to where it reached the link.
  void HoldAtLink();

  int index_ = -1;  // in the crowd
  Vec3 destination_{0};
  bool hasDestination_ = false;
  bool stopped_ = false;
  bool arrived_ = false;
  Vec3 written_{0};       // where this agent last put its transform
  Vec3 lastPosition_{0};  // the simulated position after the last update
  bool onLink_ = false;   // held at an off-mesh link, waiting for CompleteOffMeshLink
  Vec3 linkEnd_{0};
  float appliedSpeed_ = -1, appliedAcceleration_ = -1, appliedRadius_ = -1, appliedHeight_ = -1;
  int appliedMask_ = 0;
};

}  // namespace stagor
