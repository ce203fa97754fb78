#pragma once
// The World's private state, shared by its implementation files only.
#include <memory>
#include <vector>

#include "engine/core/scene_builder.h"
#include "engine/core/world.h"

namespace stagor {

struct World::State {
  std::vector<std::unique_ptr<SceneObject>> owned;  // by slot
  std::vector<SceneObject*> roots;
  std::vector<Component*> hooks[3];
  std::vector<std::vector<Component*>> byType;  // by TypeInfo index, creation order
  std::vector<RefBase> pendingStart;
  std::vector<RefBase> visibilityWatchers;  // components with the visibility hooks, once each
  std::vector<RefBase> doomed;
  struct Delayed {
    float at;
    RefBase target;
  };
  std::vector<Delayed> delayed;
  std::vector<EngineSystem*> systems;

  std::vector<SceneInfo> build;
  bool buildRead = false;
  std::vector<SceneInfo> loaded;
  int activeScene = -1;  // handle
  int nextHandle = 0;
  SceneInfo none;
  struct LoadRequest {
    std::string name;
    LoadMode mode;
    std::shared_ptr<LoadProgress> progress;
  };
  std::vector<LoadRequest> loads;
  struct AsyncLoad {
    LoadRequest request;
    SceneBuilder::SceneFile file;
    std::vector<SceneObject*> roots;
    std::vector<RefBase> rootRefs;
    std::vector<ReadContext::PendingRef> pending;
    size_t next = 0;
  };
  std::unique_ptr<AsyncLoad> async;
  Signal<const SceneInfo&, LoadMode> sceneLoaded;
  Signal<const SceneInfo&> sceneUnloaded;

  struct RoutineEntry {
    uint64_t id;
    Routine::Handle handle;
    RefBase owner;
    bool stopped;
  };
  std::vector<RoutineEntry> routines;
  uint64_t nextRoutine = 1;
  uint64_t routineSerial = 1;
  float fixedAccumulator = 0;
  int buildDepth = 0;  // while content is being built, nothing wakes; the builder wakes it all at the end
};

}  // namespace stagor
