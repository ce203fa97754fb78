#pragma once
// Bakes a navigation mesh from a scene's static geometry with Recast, into the tile data that Detour loads.
// Boxes are filled as solid columns, so that nothing walks inside a building or under a slab; meshes are
// rasterised as surfaces. Units are metres and degrees.
#include <cstdint>
#include <vector>

#include "engine/physics/physics_types.h"

namespace stagor {

/// Area numbers of the mesh; a query's area mask has bit n set for area n.
inline constexpr int kWalkableArea = 0;
inline constexpr int kNotWalkableArea = 1;
inline constexpr int kJumpArea = 2;
inline constexpr int kAllAreas = -1;

struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float maxClimb = 0.4f;   // the highest step an agent walks up
  float maxSlope = 45;     // degrees
  float cellSize = 0.25f;  // metres across a voxel
  float cellHeight = 0.1f;
  float minRegionArea = 4;  // m²: smaller islands are dropped
  bool operator==(const NavBuildSettings&) const = default;
};

/// A jump or drop between two points of the mesh that the surface itself does not join.
struct NavLinkDesc {
  Vec3 start{0}, end{0};
  float radius = 0.5f;  // how near the start an agent must be to take it
  bool bidirectional = true;
  int area = kJumpArea;
};

/// Puts the geometry in one order, boxes and triangles each sorted by their bits, whatever order the
/// colliders were gathered in (a scene loaded again reuses their slots in another order), so that the same
/// scene gives the same key and the same mesh. Triangles come out unshared, three vertices each.
void SortGeometry(StaticGeometry& geometry);

/// Tile data for dtNavMesh (empty when nothing walkable was found).
std::vector<unsigned char> BuildNavMeshData(const StaticGeometry& geometry,
                                            const std::vector<NavLinkDesc>& links,
                                            const NavBuildSettings& settings);

}  // namespace stagor
