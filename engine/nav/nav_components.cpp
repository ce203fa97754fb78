/*
 * Gives a scene its navigation mesh, baking only when no stored bake matches. Build gathers
 * colliders and enabled links, hashes what the bake depends on, and looks for that key in memory,
 * in the build's own file and in the profile's cache before it bakes; the result goes to the
 * shared NavSystem. The memory cache and the bake folder are process-wide statics, so surfaces
 * share them. BakeInto has to come before Build to take effect: a set folder turns the lookups off
 * and sends the output there.
 */
#include "engine/nav/nav_components.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_system.h"

namespace stagor {
namespace {

/// Changes whenever the baker's output for the same input would change.
constexpr uint32_t kBakeVersion = 2;
constexpr char kCacheMagic[4] = {'S', 'N', 'A', 'V'};

// Folds bytes into the key one at a time, so order counts; the multiplication wraps. Changing it
// makes every stored bake a miss.
struct Hasher {
  uint64_t value = 1469598103934665603ull;
  void Bytes(const void* data, size_t size) {
    auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& item) {
    // Takes the raw bytes, so T must have no padding and no pointers, or equal input could give
    // different keys.
    Bytes(&item, sizeof(T));
  }
  template <class T>
  void AddAll(const std::vector<T>& items) {
    // The count goes in first, so that moving an item from one list to the next changes the key.
    Add(items.size());
    if (!items.empty()) Bytes(items.data(), items.size() * sizeof(T));
  }
};

std::map<uint64_t, std::vector<unsigned char>>& MemoryCache() {
  static std::map<uint64_t, std::vector<unsigned char>> cache;
  return cache;
}

std::filesystem::path& BakeFolder() {
  static std::filesystem::path folder;
  return folder;
}

/// The cache file of a scene, or empty when there is no profile folder.
std::filesystem::path CacheFile(const std::string& scene) {
  const std::string& profile = App::Settings().profile;
  if (profile.empty() || scene.empty()) return {};
  return std::filesystem::path(profile) / NavMeshSurface::BakeFile(scene);
}

/// The file the build baked for a scene, or empty when it has none.
std::filesystem::path BuiltFile(const std::string& scene) {
  if (scene.empty()) return {};
  return Content::Resolve(NavMeshSurface::BakeFile(scene).generic_string()).value_or(std::filesystem::path());
}

/// Reads the bake stored for `hash`; with no `data`, only tells whether the file holds it.
bool ReadCache(const std::filesystem::path& file, uint64_t hash, std::vector<unsigned char>* data) {
  std::ifstream in(file, std::ios::binary);
  char magic[4];
  uint32_t version = 0;
  uint64_t stored = 0, size = 0;
  // A missing file, a short header, another version or another hash all count as a miss. The size
  // limit, 2 GiB, keeps a damaged header from asking for a huge buffer.
  if (!in.read(magic, 4) || !std::equal(magic, magic + 4, kCacheMagic) ||
      !in.read(reinterpret_cast<char*>(&version), sizeof version) ||
      !in.read(reinterpret_cast<char*>(&stored), sizeof stored) ||
      !in.read(reinterpret_cast<char*>(&size), sizeof size) || version != kBakeVersion || stored != hash ||
      size > (uint64_t(1) << 31))
    return false;
  if (!data) return true;
  data->resize(size);
  // A short payload also returns false, with the buffer already resized; Build overwrites it in
  // its next step.
  return bool(in.read(reinterpret_cast<char*>(data->data()), std::streamsize(size)));
}

/// Writes beside the file and renames, so that a crash never leaves half a cache.
void WriteCache(const std::filesystem::path& file, uint64_t hash, const std::vector<unsigned char>& data) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    // The inner scope closes the stream before the rename, which needs the data flushed and, on
    // Windows, the file closed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    uint64_t size = data.size();
    out.write(kCacheMagic, 4);
    out.write(reinterpret_cast<const char*>(&kBakeVersion), sizeof kBakeVersion);
    out.write(reinterpret_cast<const char*>(&hash), sizeof hash);
    out.write(reinterpret_cast<const char*>(&size), sizeof size);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(size));
    if (!out) {
      Log::Warn("Navigation: could not write the cache {}", temporary.string());
      return;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) Log::Warn("Navigation: could not keep the cache {}: {}", file.string(), error.message());
}

std::string SceneNameOf(const SceneObject& object) {
  for (const SceneInfo& scene : World::LoadedScenes())
    if (scene.handle == object.SceneHandle()) return scene.name;
  // An empty name makes CacheFile and BuiltFile return empty paths, so such an object uses the
  // memory cache alone.
  return {};
}

}  // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
  type.Field("agentRadius", &NavMeshSurface::agentRadius)
      .Field("agentHeight", &NavMeshSurface::agentHeight)
      .Field("maxClimb", &NavMeshSurface::maxClimb)
      .Field("maxSlope", &NavMeshSurface::maxSlope)
      .Field("cellSize", &NavMeshSurface::cellSize)
      .Field("layerMask", &NavMeshSurface::layerMask)
      .Method("Build", &NavMeshSurface::Build);
}

void NavMeshSurface::OnStart() {
  // Code may have called Build before the start; its mesh is kept.
  if (!loaded_) Build();
}

void NavMeshSurface::OnDisable() {
  // Only a surface that loaded a mesh clears the shared system.
  if (loaded_) NavSystem::Get().Clear();
  loaded_ = false;
}

// When nothing walkable is found, it returns before loaded_ or the navigation system is touched,
// so an earlier mesh stays in use.
bool NavMeshSurface::Build() {
  StaticGeometry geometry;
  PhysicsSystem::Get().Sim().GatherStaticGeometry(uint32_t(layerMask), geometry);
  SortGeometry(geometry);
  std::vector<NavLinkDesc> links;
  for (OffMeshLink* link : World::FindObjectsOfType<OffMeshLink>()) {
    if (!link->IsActiveAndEnabled()) continue;
    if (!link->startTransform || !link->endTransform) {
      Log::Warn("{}: the link needs both ends", link->Path());
      continue;
    }
    links.push_back({link->startTransform->Position(), link->endTransform->Position(), link->radius,
                     link->biDirectional, link->area});
  }
  // cellHeight and minRegionArea keep their defaults.
  NavBuildSettings settings;
  settings.agentRadius = agentRadius;
  settings.agentHeight = agentHeight;
  settings.maxClimb = maxClimb;
  settings.maxSlope = maxSlope;
  settings.cellSize = cellSize;

  // Whatever BuildNavMeshData reads has to enter the key; an input left out would let an outdated
  // mesh be found. Boxes and links go in field by field, since NavLinkDesc can have padding after
  // its bool.
  Hasher hash;
  hash.Add(kBakeVersion);
  hash.AddAll(geometry.vertices);
  hash.AddAll(geometry.indices);
  for (const StaticGeometry::Box& box : geometry.boxes) {
    hash.Add(box.pose.position);
    hash.Add(box.pose.rotation);
    hash.Add(box.halfExtents);
  }
  for (const NavLinkDesc& link : links) {
    hash.Add(link.start);
    hash.Add(link.end);
    hash.Add(link.radius);
    hash.Add(link.bidirectional);
    hash.Add(link.area);
  }
  hash.Add(settings);

  std::string scene = SceneNameOf(Owner());
  std::filesystem::path file = CacheFile(scene), built = BuiltFile(scene);
  std::vector<unsigned char> data;
  auto& memory = MemoryCache();
  fromCache_ = true;
  bool onDisk = false;
  if (!BakeFolder().empty()) {
    fromCache_ = false;  // the build's own bake reads nothing baked before
  } else if (auto found = memory.find(hash.value); found != memory.end()) {
    data = found->second;
  } else if (!built.empty() && ReadCache(built, hash.value, &data)) {
    onDisk = true;
  } else if (!file.empty() && ReadCache(file, hash.value, &data)) {
    onDisk = true;
  } else {
    fromCache_ = false;
  }
  if (!fromCache_) {
    data = BuildNavMeshData(geometry, links, settings);
    if (data.empty()) {
      Log::Warn("{}: nothing walkable was found", Path());
      return false;
    }
  }
  // After a memory hit onDisk is still false, so the two header-only reads decide whether the
  // profile needs this bake written.
  if (!BakeFolder().empty()) {
    if (!scene.empty()) WriteCache(BakeFolder() / NavMeshSurface::BakeFile(scene), hash.value, data);
  } else if (!file.empty() && !onDisk && !ReadCache(built, hash.value, nullptr) &&
             !ReadCache(file, hash.value, nullptr)) {
    WriteCache(file, hash.value, data);  // what the build's bake holds needs no copy in the profile
  }
  memory[hash.value] = data;
  loaded_ = NavSystem::Get().Load(data);
  return loaded_;
}

std::filesystem::path NavMeshSurface::BakeFile(const std::string& scene) {
  std::string name;
  // "Level 1/A" becomes "Level_1_A". The cast matters because isalnum is undefined for negative
  // char values.
  for (char c : scene) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
  return std::filesystem::path("navmesh") / (name + ".bin");
}

// An empty path goes back to the ordinary lookups.
void NavMeshSurface::BakeInto(const std::filesystem::path& folder) { BakeFolder() = folder; }

void OffMeshLink::Describe(Type<OffMeshLink>& type) {
  type.Field("startTransform", &OffMeshLink::startTransform)
      .Field("endTransform", &OffMeshLink::endTransform)
      .Field("biDirectional", &OffMeshLink::biDirectional)
      .Field("area", &OffMeshLink::area)
      .Field("radius", &OffMeshLink::radius);
}

}  // namespace stagor
