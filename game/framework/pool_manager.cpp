/*
 * Keeps named pools of template copies. CreatePool loads a template through Loader, parks the
 * copies under an inactive holder and registers the pool; GetObjectFromPool and ReturnObjectToPool
 * then find it by name and move a copy between its free and in-use lists. The lists hold Refs,
 * which can outlast their objects, so GetObject drops dead entries before it picks.
 * PoolManager::Initialize must come before CreatePool and GetObjectFromPool, which otherwise log
 * an error and give nullptr.
 */
#include "game/framework/pool_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/framework/transform_helpers.h"

namespace stagor {

namespace {
// Cuts everything up to the last dot, so "PhysicsManager.ConnectBone" becomes "ConnectBone";
// ignoreComponents lists such plain names.
std::string PlainName(const std::string& typeName) {
  auto dot = typeName.rfind('.');
  return dot == std::string::npos ? typeName : typeName.substr(dot + 1);
}

bool Holds(const std::vector<Ref<SceneObject>>& list, const SceneObject& object) {
  return std::any_of(list.begin(), list.end(), [&](const Ref<SceneObject>& at) { return at == &object; });
}
}  // namespace

SceneObject* Loader::LoadScenode(const std::string& path) {
  std::string name = "Stencils/" + path;
  auto slash = path.find('/');
  if (slash == std::string::npos) {
    Log::Error("Loader: \"{}\" names no folder", path);
    return nullptr;
  }
  if (!TemplateLibrary::Exists(name)) {
    Log::Error("Loader: there is no template \"{}\"", name);
    return nullptr;
  }
  SceneObject& copy = World::Instantiate(TemplateLibrary::Get(name));
  auto next = path.find('/', slash + 1);
  // With "A/B/C" the slashes are at 1 and 3, so substr(2, 1) names the copy "B"; without a second
  // slash the rest of the path is taken.
  copy.name = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
  return &copy;
}

// ---- PoolData -------------------------------------------------------------------------------------------

void PoolData::Initialize(const std::string& aPath, const std::string& aStencil, int anAmount) {
  stencil = aStencil;
  SceneObject& made = World::CreateObject(aStencil + "_Pool");
  holder = &made;
  if (SceneObject* pools = PoolManager::Holder())
    TransformExtensions::ResetToParent(made.GetTransform(), *pools);
  freeObjects.clear();
  inUseObjects.clear();
  // With aPath "Projectiles/" and aStencil "Bullet" this loads "Projectiles/Bullet_Stencil"; aPath
  // must bring its own slash.
  SceneObject* first = Loader::LoadScenode(aPath + aStencil + "_Stencil");
  source = first;
  if (first) {
    TransformExtensions::ResetToParent(first->GetTransform(), made);
    freeObjects.emplace_back(first);
    // Starts at 1 because the loaded object is itself the first copy: an amount of 5 adds four
    // more, 0 or 1 adds none.
    for (int i = 1; i < anAmount; ++i) CreateObject(*first);
  }
  made.SetActive(false);
}

void PoolData::CreateObject(SceneObject& aSourceObject) {
  SceneObject* parking = holder.Get();
  if (!parking) return;
  SceneObject& copy = World::Instantiate(aSourceObject, &parking->GetTransform());
  copy.name = aSourceObject.name;
  lastClone = &copy;
  TransformExtensions::Reset(copy.GetTransform());
  freeObjects.emplace_back(&copy);
}

SceneObject* PoolData::GetObject() {
  std::erase_if(freeObjects, [](const Ref<SceneObject>& at) { return !Alive(at); });
  // With the defaults, a pool of three whose copies A, B and C are all out takes A back and hands
  // it out again, which leaves B, C, A in use.
  if (freeObjects.empty()) {
    if (allowNew && source) {
      CreateObject(*source);
    } else if (forceReturn) {
      std::erase_if(inUseObjects, [](const Ref<SceneObject>& at) { return !Alive(at); });
      // The copy handed out longest ago comes back, even if it is still in use.
      if (!inUseObjects.empty()) ReturnObject(*inUseObjects.front());
    }
  }
  if (freeObjects.empty()) return nullptr;
  SceneObject& copy = *freeObjects.front();
  freeObjects.erase(freeObjects.begin());
  // The copy has to leave the inactive holder before it is activated for use.
  copy.GetTransform().SetParent(nullptr);
  copy.SetActive(true);
  inUseObjects.emplace_back(&copy);
  return &copy;
}

void PoolData::ReturnObject(SceneObject& anObject) {
  // Without this check an object returned twice would stand in the free list twice and could be
  // handed to two users.
  if (Holds(freeObjects, anObject)) return;
  std::erase_if(inUseObjects, [&](const Ref<SceneObject>& at) { return at == &anObject; });
  for (auto& component : anObject.Components()) {
    const TypeInfo* type = component->GetType();
    std::string name = type ? PlainName(type->name) : "";
    // Whatever a user added is stripped, so the next user gets the listed components only and must
    // add its own again.
    if (std::find(ignoreComponents.begin(), ignoreComponents.end(), name) == ignoreComponents.end())
      World::Destroy(component.get());
  }
  if (SceneObject* parking = holder.Get())
    TransformExtensions::ResetToParent(anObject.GetTransform(), *parking);
  anObject.SetActive(false);
  freeObjects.emplace_back(&anObject);
}

void PoolData::Destroy() {
  while (!inUseObjects.empty()) {
    // Popping before the liveness test shrinks the list on each pass, even for an object that is
    // already gone, so the loop ends.
    Ref<SceneObject> last = inUseObjects.back();
    inUseObjects.pop_back();
    if (SceneObject* object = last.Get()) ReturnObject(*object);
  }
  World::Destroy(holder.Get());
}

// ---- PoolManager ----------------------------------------------------------------------------------------

void PoolManager::Initialize() {
  SceneObject* pools = World::Find("Pools");
  if (!pools) pools = &World::CreateObject("Pools");
  poolHolder = pools;
  poolVisualizer = pools->AddComponent<PoolVisualizer>();
  // Only the registry is emptied here; unlike Reset, this does not call Destroy on the pools.
  availablePools.clear();
  initialized = true;
}

bool PoolManager::Ready(const char* operation) {
  if (initialized) return true;
  Log::Error("[PoolManager] {} before Initialize", operation);
  return false;
}

PoolData* PoolManager::Find(const std::string& name) {
  for (auto& [key, pool] : availablePools)
    if (key == name) return pool.get();
  return nullptr;
}

PoolData* PoolManager::CreatePool(const std::string& aPath, const std::string& aStencil, int anAmount) {
  if (!Ready("CreatePool")) return nullptr;
  auto pool = std::make_shared<PoolData>();
  pool->Initialize(aPath, aStencil, anAmount);
  // Erasing first keeps names unique, since Find stops at the first match. The visualizer's list
  // still shares ownership of a replaced pool.
  std::erase_if(availablePools, [&](const auto& entry) { return entry.first == aStencil; });
  availablePools.emplace_back(aStencil, pool);
  if (PoolVisualizer* visualizer = poolVisualizer.Get()) visualizer->allPoolData.push_back(pool);
  return pool.get();
}

bool PoolManager::DoesPoolExist(const std::string& aPoolName) { return Find(aPoolName) != nullptr; }

SceneObject* PoolManager::GetObjectFromPool(const std::string& aPoolName) {
  if (!Ready("GetObjectFromPool")) return nullptr;
  if (PoolData* pool = Find(aPoolName)) return pool->GetObject();
  if (debug)
    Log::Info(
        "[PoolManager] GetObjectFromPool. This is a last resort fallback! There is no pool with this name: "
        "{}",
        aPoolName);
  return nullptr;
}

void PoolManager::ReturnObjectToPool(const std::string& aPoolName, SceneObject& anObject) {
  if (PoolData* pool = Find(aPoolName)) {
    pool->ReturnObject(anObject);
    return;
  }
  if (debug)
    Log::Info(
        "[PoolManager] ReturnObjectToPool. This is a last resort fallback! There is no pool with this name: "
        "{}. "
        "This object will be destroyed instead.",
        aPoolName);
  World::Destroy(&anObject);
}

// The initialized flag stays set, so CreatePool passes its Ready check afterwards.
void PoolManager::Reset() {
  for (auto it = availablePools.rbegin(); it != availablePools.rend(); ++it) it->second->Destroy();
  availablePools.clear();
}

}  // namespace stagor
