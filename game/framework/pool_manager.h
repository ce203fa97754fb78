#pragma once
// Named pools of ready copies of a template from "Stencils/": handed out on request and taken back when
// their use ends, so that often-fired objects are not created and destroyed one by one. The pools live as
// long as the scene object "Pools"; Initialize starts an empty registry for a new scene.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace stagor {

class SceneObject;

class Loader {
 public:
  /// Instantiates the template "Stencils/" + path, named after the path's second segment ("Projectiles/
  /// Bullet_Stencil" gives "Bullet_Stencil"). Logs and gives nullptr when the template is missing or the path
  /// has no "/".
  static SceneObject* LoadScenode(const std::string& path);
};

/// One pool. With the defaults (no new copies, take back the oldest in use) it has a fixed size.
class PoolData {
 public:
  void Initialize(const std::string& aPath, const std::string& aStencil, int anAmount);
  void CreateObject(SceneObject& aSourceObject);
  /// The next free copy, detached and active; nullptr when none can be had.
  SceneObject* GetObject();
  /// Takes a copy back: strips every component not listed in ignoreComponents and parks it, inactive.
  /// A copy that is already free is left alone.
  void ReturnObject(SceneObject& anObject);
  void Destroy();

  std::string stencil;
  Ref<SceneObject> holder;
  std::vector<Ref<SceneObject>> freeObjects;
  std::vector<Ref<SceneObject>> inUseObjects;  // oldest first
  bool allowNew = false;
  bool forceReturn = true;
  Ref<SceneObject> source;
  Ref<SceneObject> lastClone;
  std::vector<std::string> ignoreComponents = {"Transform", "MeshFilter", "MeshRenderer", "ParticleSystem",
                                               "Rigidbody"};
};

/// On "Pools": every pool made, for inspection.
class PoolVisualizer : public Behaviour {
 public:
  std::vector<std::shared_ptr<PoolData>> allPoolData;
};

class PoolManager {
 public:
  /// Finds or creates "Pools" and forgets the pools of an earlier initialisation.
  static void Initialize();
  /// Makes a pool of `anAmount` copies (at least one) of "Stencils/" + aPath + aStencil + "_Stencil" and
  /// registers it under aStencil, replacing a pool of that name.
  static PoolData* CreatePool(const std::string& aPath, const std::string& aStencil, int anAmount);
  static bool DoesPoolExist(const std::string& aPoolName);
  static SceneObject* GetObjectFromPool(const std::string& aPoolName);
  /// Without such a pool the object is destroyed instead.
  static void ReturnObjectToPool(const std::string& aPoolName, SceneObject& anObject);
  /// Destroys every pool, the last registered first.
  static void Reset();

  static inline bool debug = false;  // when set, the fallbacks log
  /// The object "Pools", or nullptr before Initialize.
  static SceneObject* Holder() { return poolHolder.Get(); }

 private:
  static PoolData* Find(const std::string& name);
  static bool Ready(const char* operation);

  static inline Ref<SceneObject> poolHolder;
  static inline std::vector<std::pair<std::string, std::shared_ptr<PoolData>>> availablePools;
  static inline Ref<PoolVisualizer> poolVisualizer;
  static inline bool initialized = false;
};

}  // namespace stagor
