#pragma once
// The scene's navigation mesh, its queries and the crowd that moves the agents on it. One mesh at a time:
// a NavMeshSurface loads it when its scene starts and clears it when it goes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_build.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace stagor {

class NavMeshAgent;

struct NavMeshHit {
  Vec3 position{0};
  float distance = 0;
  int mask = 0;  // the bit of the area found
  bool hit = false;
};

class NavMesh {
 public:
  static constexpr int AllAreas = kAllAreas;
  /// "Walkable" 0, "Not Walkable" 1, "Jump" 2; -1 for other names.
  static int GetAreaFromName(const std::string& name);
  /// The nearest point of the mesh within `maxDistance` of `point` on an area of `areaMask`.
  static bool SamplePosition(const Vec3& point, NavMeshHit& hit, float maxDistance, int areaMask);
  static bool HasMesh();
};

/// Owns the mesh and the crowd; updates the agents in the frame phase.
class NavSystem final : public EngineSystem {
 public:
  static NavSystem& Get();
  static void Shutdown();
  ~NavSystem() override;

  /// Replaces the mesh with tile data from BuildNavMeshData; false (and no mesh) when it is unusable.
  bool Load(const std::vector<unsigned char>& data);
  void Clear();
  bool HasMesh() const { return mesh_ != nullptr; }

  dtNavMeshQuery* Query() { return query_.get(); }
  dtCrowd* Crowd() { return crowd_.get(); }
  /// The crowd's filter slot for an area mask (agents with the same mask share one).
  int FilterFor(int areaMask);
  const dtQueryFilter& Filter(int areaMask);
  /// The nearest polygon within the given reach; 0 when there is none.
  uint64_t NearestPoly(const Vec3& point, const Vec3& halfExtents, int areaMask, Vec3& nearest);

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void OnFrame() override;

 private:
  NavSystem();
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const;
  };
  struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const;
  };
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
  std::vector<int> filterMasks_;
  std::unique_ptr<dtQueryFilter> scratchFilter_;
  std::vector<NavMeshAgent*> agents_;  // in order of enabling
};

}  // namespace stagor
