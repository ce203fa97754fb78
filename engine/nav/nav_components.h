#pragma once
// Navigation components: the surface that bakes and loads a scene's mesh, off-mesh links, and agents.
#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/nav/nav_build.h"

namespace stagor {

class Transform;

/// Bakes the mesh from the static solid colliders of its scene when the scene starts, for agents of the
/// size it names. Each bake is keyed by a hash of the geometry, the links and the settings, and taken,
/// in this order, from memory, from the bake the build made of the scene ("navmesh/NAME.bin" in the
/// content), or from the profile's "navmesh" folder; only when none of them holds the key (the content
/// changed since the build) is the scene baked now, and kept in the profile.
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
  /// For the build's baker: from now on every Build bakes afresh and writes the scene's bake file below
  /// `folder` (empty: back to the game's ways).
  static void BakeInto(const std::filesystem::path& folder);
  /// Where a scene's bake is kept below a folder: "navmesh/NAME.bin", with a safe file name.
  static std::filesystem::path BakeFile(const std::string& scene);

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
