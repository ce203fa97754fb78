#pragma once
// Navigation components: the surface that bakes and loads a scene's mesh, off-mesh links, and agents.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/nav/nav_build.h"

namespace stagor {

class Transform;

/// Bakes the mesh from the static solid colliders of its scene when the scene starts, for agents of the
/// size it names. The bake is cached per scene file: in memory, and in the profile's "navmesh" folder,
/// keyed by a hash of the geometry, the links and the settings, so that an unchanged scene loads its mesh.
class NavMeshSurface : public Component {
 public:
  static void Describe(Type<NavMeshSurface>& type);
  void OnStart() override;
  void OnDisable() override;

  float agentRadius = 0.5f;
  float agentHeight = 2;
  float maxClimb = 0.4f;
  float maxSlope = 45;
  float cellSize = 0.25f;
  int layerMask = -1;  // physics layers whose colliders count

  /// Gathers, bakes (or takes the cached bake) and loads the mesh now. False when nothing walkable is found.
  bool Build();
  bool CameFromCache() const { return fromCache_; }

 private:
  bool fromCache_ = false;
  bool loaded_ = false;
};

/// A jump or drop that agents may take between two points near the mesh.
class OffMeshLink : public Component {
 public:
  static void Describe(Type<OffMeshLink>& type);
  Ref<Transform> startTransform;
  Ref<Transform> endTransform;
  bool biDirectional = true;
  int area = kJumpArea;
  float radius = 0.5f;
};

}  // namespace stagor
