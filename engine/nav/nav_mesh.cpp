/*
 * Keeps one navigation mesh at a time, together with the Detour query and crowd that depend on it,
 * and answers position lookups against it. Load builds the three from tile data and places the
 * agents that are already enrolled; Clear unplaces them and drops the three again. Once per frame
 * the crowd is stepped between two calls on each agent, one to hand over its wishes and one to
 * take back the result. The static NavMesh functions go through the same shared NavSystem, which
 * is created on first use and lives until Shutdown.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"

namespace stagor {
namespace {

// Size of the node pool a path search may use; a search that needs more ends with a partial
// result.
constexpr int kQueryNodes = 4096;
constexpr int kMaxAgents = 512;
constexpr float kMaxAgentRadius = 2;     // metres: the crowd's neighbour grid and placement reach
constexpr float kFarthestSample = 1000;  // metres: the reach of a sample however far it is asked to look

std::unique_ptr<NavSystem>& Active() {
  static std::unique_ptr<NavSystem> system;
  return system;
}

}  // namespace

void NavSystem::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavSystem::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
void NavSystem::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

// Creates the system on the first call and enrolls it with the World, so even a plain HasMesh
// question brings it to life. After Shutdown, another call starts a new, empty system.
NavSystem& NavSystem::Get() {
  auto& active = Active();
  if (!active) {
    active.reset(new NavSystem());
    World::AddSystem(active.get());
  }
  return *active;
}

void NavSystem::Shutdown() {
  auto& active = Active();
  if (!active) return;
  // Taken out of the World first, so that it does not keep a pointer to a destroyed system.
  World::RemoveSystem(active.get());
  active.reset();
}

NavSystem::NavSystem() : scratchFilter_(std::make_unique<dtQueryFilter>()) {}

NavSystem::~NavSystem() {
  // The destructor body runs before the members go, so the crowd still exists while the agents
  // leave it.
  for (NavMeshAgent* agent : agents_) agent->Unplace();
}

bool NavSystem::Load(const std::vector<unsigned char>& data) {
  // The old mesh goes before the new data is looked at, so a false result always means that no
  // mesh is loaded.
  Clear();
  if (data.empty()) return false;
  // Detour keeps and frees its own copy.
  auto* copy = static_cast<unsigned char*>(dtAlloc(int(data.size()), DT_ALLOC_PERM));
  std::memcpy(copy, data.data(), data.size());
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(copy, int(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);  // a tile that was not added is not the mesh's to free
    Log::Error("Navigation: the mesh data is unusable");
    return false;
  }
  // Query and crowd are held in locals until both are initialised; an early return frees them and
  // the mesh, and leaves the members empty.
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  if (dtStatusFailed(query->init(mesh.get(), kQueryNodes)) ||
      !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get())) {
    Log::Error("Navigation: the mesh could not be queried");
    return false;
  }
  // Avoidance in the quality of the crowd's own high setting.
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 3;
  avoidance.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  mesh_ = std::move(mesh);
  query_ = std::move(query);
  crowd_ = std::move(crowd);
  filterMasks_.clear();
  // Agents can be enrolled before any mesh exists. They are placed here, after the three members
  // are set.
  for (NavMeshAgent* agent : agents_) agent->Place();
  return true;
}

void NavSystem::Clear() {
  for (NavMeshAgent* agent : agents_) agent->Unplace();
  // The crowd and the query both hold pointers into the mesh, so the mesh is freed last.
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  filterMasks_.clear();
}

int NavSystem::FilterFor(int areaMask) {
  auto found = std::find(filterMasks_.begin(), filterMasks_.end(), areaMask);
  // The position in filterMasks_ is also the crowd's filter slot, so entries are only appended,
  // and the list is emptied whenever the crowd is replaced.
  if (found != filterMasks_.end()) return int(found - filterMasks_.begin());
  if (!crowd_ || filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Log::Warn("Navigation: too many area masks; agents of mask {} use the first one", areaMask);
    return 0;
  }
  filterMasks_.push_back(areaMask);
  crowd_->getEditableFilter(int(filterMasks_.size()) - 1)
      ->setIncludeFlags(static_cast<unsigned short>(areaMask));
  return int(filterMasks_.size()) - 1;
}

const dtQueryFilter& NavSystem::Filter(int areaMask) {
  // One filter is reused for all callers: the returned reference takes on another mask at the next
  // call.
  scratchFilter_->setIncludeFlags(static_cast<unsigned short>(areaMask));
  return *scratchFilter_;
}

uint64_t NavSystem::NearestPoly(const Vec3& point, const Vec3& halfExtents, int areaMask, Vec3& nearest) {
  if (!query_) return 0;
  dtPolyRef ref = 0;
  float out[3];
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // tested. `nearest` is left untouched on failure.
  if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, &Filter(areaMask), &ref, out)) || !ref)
    return 0;
  nearest = {out[0], out[1], out[2]};
  return ref;
}

// The list holds bare pointers and owns nothing, so an agent must be removed before it is
// destroyed.
void NavSystem::Add(NavMeshAgent& agent) { agents_.push_back(&agent); }
void NavSystem::Remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavSystem::OnFrame() {
  float dt = Time::Delta();
  if (!crowd_ || dt <= 0) return;
  // Looping over a copy keeps the iteration valid when a callback adds or removes agents.
  std::vector<NavMeshAgent*> agents(agents_);
  for (NavMeshAgent* agent : agents) agent->BeforeUpdate();
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* agent : agents) agent->AfterUpdate(dt);
}

int NavMesh::GetAreaFromName(const std::string& name) {
  if (name == "Walkable") return kWalkableArea;
  if (name == "Not Walkable") return kNotWalkableArea;
  if (name == "Jump") return kJumpArea;
  return -1;
}

bool NavMesh::SamplePosition(const Vec3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = {};
  NavSystem& nav = NavSystem::Get();
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (!(maxDistance > 0) || !nav.HasMesh()) return false;
  Vec3 nearest;
  uint64_t ref = nav.NearestPoly(point, Vec3(std::min(maxDistance, kFarthestSample)), areaMask, nearest);
  if (!ref) return false;
  float distance = glm::length(nearest - point);
  // The search covers a box, whose corners lie farther out than maxDistance. With a reach of 2, a
  // point offset by (1.5, 0, 1.5) is inside the box but 2.12 away, and is refused here.
  if (distance > maxDistance) return false;
  hit.position = nearest;
  hit.distance = distance;
  hit.hit = true;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusSucceed(nav.Query()->getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly)))
    hit.mask = 1 << poly->getArea();
  return true;
}

bool NavMesh::HasMesh() { return NavSystem::Get().HasMesh(); }

}  // namespace stagor
