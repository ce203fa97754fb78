/*
 * Looks assets up in a cache keyed by type and path, and runs the type's registered loader on a
 * miss. The cache holds a strong reference, so an asset lives until ReleaseUnused or Clear drops
 * it and its last outside holder lets go.
 */
#include "engine/core/asset.h"

#include <map>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace stagor {

namespace {
struct Store {
  std::map<std::type_index, Assets::Loader> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
};
Store& S() {
  static Store store;
  return store;
}
}  // namespace

void Assets::RegisterLoader(std::type_index type, Loader loader) { S().loaders[type] = std::move(loader); }
bool Assets::HasLoader(std::type_index type) { return S().loaders.count(type) != 0; }

std::shared_ptr<Asset> Assets::LoadOrThrow(std::type_index type, const std::string& path) {
  Store& s = S();
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) throw ContentError(path, "", "no loader for this kind of asset");
  std::shared_ptr<Asset> asset = loader->second(path);
  if (!asset) throw ContentError(path, "", "could not be loaded");
  if (asset->Path().empty()) asset->SetPath(path);
  // Stored only after success, so a failed load is tried again next time.
  s.cache[key] = asset;
  return asset;
}

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path) {
  try {
    return LoadOrThrow(type, path);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

void Assets::ReleaseUnused() {
  auto& cache = S().cache;
  for (auto it = cache.begin(); it != cache.end();) {
    // A count of 1 is the cache's own reference. An asset held by another one that is erased later
    // in this pass stays until the next call.
    if (it->second.use_count() == 1)
      it = cache.erase(it);
    else
      ++it;
  }
}

// Holders keep their objects, but loading the same path again makes a new one.
void Assets::Clear() { S().cache.clear(); }

}  // namespace stagor
