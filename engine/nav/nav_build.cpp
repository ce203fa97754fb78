/*
 * Turns boxes, triangles and links into the bytes of one Detour tile. BuildNavMeshData runs a
 * fixed chain in which each stage reads what earlier ones made: bounds, voxel heightfield,
 * filters, regions, contours, polygons, detail heights, then the packed tile with the links added.
 * AddBoxes and AddMeshes write into the same heightfield before anything is filtered. SortGeometry
 * stands apart and has to run first when the result must not depend on input order. A failed stage
 * yields an empty vector.
 */
#include "engine/nav/nav_build.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/log.h"

namespace stagor {
namespace {

// Recast's own tuning, in metres: longest polygon edge, how far contours may stray, detail sampling.
constexpr float kMaxEdgeLength = 12;
// Handed to Recast undivided and read there in cells: 1.3 cells of 0.25 m let a contour stray
// about 0.33 m.
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kMergeRegionArea = 20;
// Six is also Detour's own limit per polygon; with more, dtCreateNavMeshData refuses the mesh.
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6;
constexpr float kDetailSampleError = 1;

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Recast's messages go to our log as warnings and errors only.
class BuildContext : public rcContext {
 public:
  BuildContext() : rcContext(false) { enableLog(true); }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int) override {
    if (category == RC_LOG_ERROR) Log::Error("Navigation: {}", message);
    if (category == RC_LOG_WARNING) Log::Warn("Navigation: {}", message);
  }
};

// Bits 0, 1 and 2 of the index choose the sign along x, y and z: corner 5 (binary 101) is +x, -y,
// +z.
void Corners(const StaticGeometry::Box& box, Vec3 (&out)[8]) {
  for (int i = 0; i < 8; ++i) {
    Vec3 local(i & 1 ? box.halfExtents.x : -box.halfExtents.x, i & 2 ? box.halfExtents.y : -box.halfExtents.y,
               i & 4 ? box.halfExtents.z : -box.halfExtents.z);
    out[i] = box.pose.position + box.pose.rotation * local;
  }
}

/// Where a vertical line through (x, z) enters and leaves the box, and whether the face it leaves through
/// (its top there) is flat enough to walk on.
bool ColumnThrough(const StaticGeometry::Box& box, float x, float z, float minUpY, float& bottom, float& top,
                   bool& walkable) {
  // In the box's own frame the box is three pairs of parallel planes. Rotation keeps lengths, so a
  // distance along the line is still a world height.
  Quat inverse = glm::inverse(box.pose.rotation);
  Vec3 origin = inverse * (Vec3(x, 0, z) - box.pose.position);
  Vec3 direction = inverse * Vec3(0, 1, 0);
  float enter = -1e30f, leave = 1e30f;
  Vec3 exitNormal(0);
  for (int axis = 0; axis < 3; ++axis) {
    float h = box.halfExtents[axis], o = origin[axis], d = direction[axis];
    // A line parallel to this pair of planes never crosses them: outside them it misses the box,
    // between them the axis sets no limit. Dividing by so small a d would give useless distances.
    if (std::abs(d) < 1e-6f) {
      if (std::abs(o) > h) return false;
      continue;
    }
    // An unrotated box centred at y = 2 with half height 0.5 has o = -2 and d = 1, so t0 = 1.5 and
    // t1 = 2.5, its bottom and top.
    float t0 = (-h - o) / d, t1 = (h - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    if (t1 < leave) {
      leave = t1;
      exitNormal = Vec3(0);
      exitNormal[axis] = d > 0 ? 1.0f : -1.0f;
    }
    if (enter > leave) return false;
  }
  bottom = enter;  // the line starts at y = 0 and climbs one metre per unit
  top = leave;
  // The y of a unit normal is the cosine of its tilt. With a 45 degree limit minUpY is about 0.71:
  // a face tilted 30 degrees (0.87) passes, one tilted 60 (0.5) does not.
  walkable = (box.pose.rotation * exitNormal).y >= minUpY;
  return true;
}

/// Fills each box as solid columns from its bottom to its top.
void AddBoxes(rcContext& ctx, rcHeightfield& hf, const std::vector<StaticGeometry::Box>& boxes, float minUpY,
              int mergeThreshold) {
  for (const StaticGeometry::Box& box : boxes) {
    Vec3 corners[8];
    Corners(box, corners);
    Vec3 low = corners[0], high = corners[0];
    for (const Vec3& c : corners) {
      low = glm::min(low, c);
      high = glm::max(high, c);
    }
    int x0 = std::max(0, int(std::floor((low.x - hf.bmin[0]) / hf.cs)));
    int x1 = std::min(hf.width - 1, int(std::floor((high.x - hf.bmin[0]) / hf.cs)));
    int z0 = std::max(0, int(std::floor((low.z - hf.bmin[2]) / hf.cs)));
    int z1 = std::min(hf.height - 1, int(std::floor((high.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        float bottom, top;
        bool walkable;
        if (!ColumnThrough(box, hf.bmin[0] + (float(x) + 0.5f) * hf.cs,
                           hf.bmin[2] + (float(z) + 0.5f) * hf.cs, minUpY, bottom, top, walkable))
          continue;
        // Rounded outward to whole voxels and at least one voxel thick, since a span needs its top
        // above its bottom. With the grid's floor at 0 and 0.1 m voxels, 1.52 to 1.58 m becomes 15
        // to 16.
        int smin = std::clamp(int(std::floor((bottom - hf.bmin[1]) / hf.ch)), 0, RC_SPAN_MAX_HEIGHT);
        int smax = std::clamp(int(std::ceil((top - hf.bmin[1]) / hf.ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
        // Spans that overlap in a column are merged; when their tops lie within mergeThreshold
        // voxels of each other, the walkable mark wins.
        rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                  walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, mergeThreshold);
      }
  }
}

/// Meshes follow the render convention (front faces wind counter-clockwise in our left-handed frame), which
/// Recast reads as facing down: each triangle is turned over before marking.
void AddMeshes(rcContext& ctx, rcHeightfield& hf, const StaticGeometry& geometry, float slope,
               int mergeThreshold) {
  if (geometry.indices.empty()) return;
  std::vector<float> verts;
  verts.reserve(geometry.vertices.size() * 3);
  for (const Vec3& v : geometry.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  std::vector<int> tris(geometry.indices.begin(), geometry.indices.end());
  for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);
  int triangles = int(tris.size() / 3);
  // Marking changes only triangles within the slope limit, given in degrees here rather than as a
  // cosine. The steep ones keep RC_NULL_AREA and are still rasterised, so they block the way.
  std::vector<unsigned char> areas(size_t(triangles), RC_NULL_AREA);
  int vertexCount = int(geometry.vertices.size());
  rcMarkWalkableTriangles(&ctx, slope, verts.data(), vertexCount, tris.data(), triangles, areas.data());
  rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), areas.data(), triangles, hf,
                       mergeThreshold);
}

bool Bounds(const StaticGeometry& geometry, const std::vector<NavLinkDesc>& links, Vec3& low, Vec3& high) {
  low = Vec3(1e30f);
  high = Vec3(-1e30f);
  auto add = [&](const Vec3& p) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  };
  for (const Vec3& v : geometry.vertices) add(v);
  for (const StaticGeometry::Box& box : geometry.boxes) {
    Vec3 corners[8];
    Corners(box, corners);
    for (const Vec3& c : corners) add(c);
  }
  for (const NavLinkDesc& link : links) {
    add(link.start);
    add(link.end);
  }
  // With nothing added low stays above high, and the answer is false. Links alone are enough for
  // true, though they give nothing to walk on.
  return low.x <= high.x;
}

/// The bits of some floats, compared as integers: a total order that matches the bytes the key is made of.
template <size_t N>
std::array<uint32_t, N> Bits(const std::array<float, N>& values) {
  // The order is not numeric: -1.0 (0xBF800000) comes after 1.0 (0x3F800000). It only has to be
  // repeatable, and unlike comparing floats it stays a strict order with NaN and tells -0.0 from
  // 0.0.
  std::array<uint32_t, N> bits;
  for (size_t i = 0; i < N; ++i) bits[i] = std::bit_cast<uint32_t>(values[i]);
  return bits;
}

std::array<uint32_t, 10> BoxBits(const StaticGeometry::Box& box) {
  const Vec3 &p = box.pose.position, &h = box.halfExtents;
  const Quat& q = box.pose.rotation;
  return Bits<10>({p.x, p.y, p.z, q.w, q.x, q.y, q.z, h.x, h.y, h.z});
}

}  // namespace

void SortGeometry(StaticGeometry& geometry) {
  std::stable_sort(geometry.boxes.begin(), geometry.boxes.end(),
                   [](const auto& a, const auto& b) { return BoxBits(a) < BoxBits(b); });
  using Triangle = std::array<uint32_t, 9>;
  std::vector<Triangle> triangles;
  triangles.reserve(geometry.indices.size() / 3);
  for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    const Vec3 &a = geometry.vertices[geometry.indices[i]], &b = geometry.vertices[geometry.indices[i + 1]],
               &c = geometry.vertices[geometry.indices[i + 2]];
    // The corners keep their order, and with it the winding that AddMeshes relies on. The
    // positions are copied out here because the arrays are cleared below.
    triangles.push_back(Bits<9>({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z}));
  }
  std::sort(triangles.begin(), triangles.end());
  geometry.vertices.clear();
  geometry.indices.clear();
  for (const Triangle& t : triangles)
    for (int corner = 0; corner < 3; ++corner) {
      // The index is taken before its vertex is pushed, so triangle 2 gets 6, 7, 8. Vertices that
      // no triangle used are gone afterwards.
      geometry.indices.push_back(uint32_t(geometry.vertices.size()));
      geometry.vertices.push_back({std::bit_cast<float>(t[corner * 3]),
                                   std::bit_cast<float>(t[corner * 3 + 1]),
                                   std::bit_cast<float>(t[corner * 3 + 2])});
    }
}

// cellSize and cellHeight are divisors here and must be above zero.
std::vector<unsigned char> BuildNavMeshData(const StaticGeometry& geometry,
                                            const std::vector<NavLinkDesc>& links,
                                            const NavBuildSettings& s) {
  Vec3 low, high;
  if (!Bounds(geometry, links, low, high)) return {};
  BuildContext ctx;
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Recast wants whole cells, rounded against the agent: height and radius up, climb down. A
  // radius of 0.6 m with 0.25 m cells counts as 3 cells, 0.75 m.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = int(std::floor(s.maxClimb / s.cellHeight));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = int(kMaxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = kMaxSimplificationError;
  // Square metres become a number of cells: 4 / (0.25 * 0.25) = 64.
  cfg.minRegionArea = int(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = int(kMergeRegionArea / (s.cellSize * s.cellSize));
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = s.cellSize * kDetailSampleCells;
  cfg.detailSampleMaxError = s.cellHeight * kDetailSampleError;
  low -= Vec3(s.cellSize);
  high += Vec3(s.cellSize, s.agentHeight, s.cellSize);
  std::copy_n(&low.x, 3, cfg.bmin);
  std::copy_n(&high.x, 3, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};
  float minUpY = std::cos(s.maxSlope * math::kDeg2Rad);
  AddBoxes(ctx, *hf, geometry.boxes, minUpY, cfg.walkableClimb);
  AddMeshes(ctx, *hf, geometry, s.maxSlope, cfg.walkableClimb);
  // This filter comes first because it makes low steps walkable again; run after the next two, it
  // could bring back ledges and cramped spaces they had ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return {};
  hf.reset();
  // Erosion moves the walkable edge in by the agent's radius, so that a path may run along the
  // mesh's border. It must precede the regions, which are grown from the distance field.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return {};
  Contours contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return {};
  PolyMesh mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
  DetailMesh detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return {};
  if (mesh->npolys == 0) return {};
  for (int i = 0; i < mesh->npolys; ++i) {
    bool walkable = mesh->areas[i] == RC_WALKABLE_AREA;
    mesh->areas[i] = walkable ? kWalkableArea : kNotWalkableArea;
    // One flag bit per area, so a query's mask can be tested against the polygon directly: area 0
    // gives 1, area 1 gives 2.
    mesh->flags[i] = static_cast<unsigned short>(1u << mesh->areas[i]);
  }

  std::vector<float> linkVerts, linkRadii;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned char> linkAreas, linkDirections;
  std::vector<unsigned int> linkIds;
  for (size_t i = 0; i < links.size(); ++i) {
    const NavLinkDesc& link = links[i];
    linkVerts.insert(linkVerts.end(),
                     {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
    linkRadii.push_back(link.radius);
    // Polygon flags have 16 bits, so only areas 0 to 15 have one: area 20 is stored as 15.
    int area = std::clamp(link.area, 0, 15);
    linkFlags.push_back(static_cast<unsigned short>(1u << area));
    linkAreas.push_back(static_cast<unsigned char>(area));
    linkDirections.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // The id is the link's index in `links` and means something only beside that list.
    linkIds.push_back(static_cast<unsigned int>(i));
  }

  // The params only borrow these arrays: mesh, detail and the link vectors must stay alive until
  // dtCreateNavMeshData has copied them.
  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.offMeshConVerts = linkVerts.data();
  params.offMeshConRad = linkRadii.data();
  params.offMeshConFlags = linkFlags.data();
  params.offMeshConAreas = linkAreas.data();
  params.offMeshConDir = linkDirections.data();
  params.offMeshConUserID = linkIds.data();
  params.offMeshConCount = int(links.size());
  // Metres here, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.maxClimb;
  std::copy_n(mesh->bmin, 3, params.bmin);
  std::copy_n(mesh->bmax, 3, params.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Error("Navigation: the mesh data could not be made ({} polygons)", mesh->npolys);
    return {};
  }
  // The block comes from Detour's allocator, so it is copied into the vector and given back with
  // dtFree.
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace stagor
