#pragma once
// The navigation-agent controller of a graph-driven character: the one place through which state
// behaviours steer its agent. Derived controllers add the character's own modes.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class NavMeshAgent;

class AgentController : public Behaviour {
 public:
  static void Describe(Type<AgentController>& type);

  Ref<NavMeshAgent> agent;  // found below the object when empty

  NavMeshAgent* Agent();
  /// Walks toward the mesh point nearest to `point`; false when the agent or the point is off the mesh.
  bool MoveTo(const Vec3& point);
  void Stop();
  void Resume();
  /// Puts the agent on the mesh at `position` at once.
  bool Warp(const Vec3& position);
  /// The agent's speed in m/s (0 leaves it as it is).
  void SetSpeed(float speed);
  /// The body's position (the agent's object).
  Vec3 Position();
};

}  // namespace stagor
