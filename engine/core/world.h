#pragma once
// The World owns every scene object, runs the life cycle and the frame, loads scenes and keeps the
// routines. There is one world per process; it is reached through static functions.
//
// One frame: pending loads, pending starts, fixed steps (behaviours, then systems such as physics, then
// fixed-step routines), frame hooks, frame routines, systems' frame work (animation, tweens), late hooks,
// systems' late work, drawing, end-of-frame routines, then destruction of what was doomed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"

namespace stagor {

/// Engine modules (physics, animation, rendering, audio...) plug into the frame through this.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameBegin() {}       // before pending starts, every frame (input)
  virtual void OnFixedStep() {}        // after the behaviours' fixed-step hooks (the physics step)
  virtual void OnAfterFixedSteps() {}  // once a frame after the last fixed step (interpolation)
  virtual void OnFrame() {}            // after the frame hooks and routines (animation, tweens)
  virtual void OnLateFrame() {}        // after the late hooks (camera-dependent work)
  virtual void OnRender() {}           // drawing
  virtual void OnFrameEnd() {}         // after end-of-frame routines and destruction
  virtual void OnSceneUnload() {}      // the old scene's objects are about to be destroyed
};

enum class LoadMode { Single, Additive };

/// Progress of an asynchronous load, shared with whoever started it.
struct LoadProgress {
  std::string scene;
  float progress = 0;  // 0..1
  bool done = false;
  bool failed = false;
};

struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  int handle = -1;
  bool loaded = false;
};

class World {
 public:
  // ---- Objects -------------------------------------------------------------------------------------
  /// A new object at the root of the active scene (or under `parent`); it wakes at once.
  static SceneObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  /// Clones an object or a template with its subtree; references inside the subtree are remapped to the
  /// copies. The copy wakes at once if active; it starts later.
  static SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);
  static SceneObject& Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                                  Transform* parent = nullptr);
  /// Destroys at the end of the frame (disable first). A component stops getting hooks at once.
  static void Destroy(Object* object, float delaySeconds = 0);
  /// Destroys now; safe inside the object's own hooks.
  static void DestroyImmediate(Object* object);
  /// Keeps a root object (and its subtree) across single-mode loads.
  static void KeepAcrossLoads(SceneObject& object);

  /// The first active object with this name, searched in hierarchy order.
  static SceneObject* Find(const std::string& nameOrPath);
  static SceneObject* FindWithTag(const std::string& tag);
  static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : ComponentsOf(Types::Of<T>(), includeInactive))
      if (auto* match = dynamic_cast<T*>(c)) return match;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* c : ComponentsOf(Types::Of<T>(), includeInactive))
      if (auto* match = dynamic_cast<T*>(c)) found.push_back(match);
    return found;
  }
  /// Live components of a type and its subclasses, in creation order; every component when type is null.
  static std::vector<Component*> ComponentsOf(const TypeInfo* type, bool includeInactive);
  /// Root objects of the loaded scenes and kept objects, in order.
  static std::vector<SceneObject*> Roots();
  /// Components whose type has the visibility hooks and that have been enabled; destroyed ones are dropped
  /// by the next call. For the visibility system.
  static std::vector<Component*> VisibilityWatchers();
  static size_t ObjectCount();

  // ---- Scenes --------------------------------------------------------------------------------------
  /// Scenes by build index, from content/scenes/index.json.
  static const std::vector<SceneInfo>& BuildScenes();
  static bool SceneExists(const std::string& name);
  /// Deferred to the start of the next frame. Unknown names are a logged error.
  static void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  static void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  /// Builds the scene over several frames, then switches to it.
  static std::shared_ptr<LoadProgress> LoadSceneAsync(const std::string& name,
                                                      LoadMode mode = LoadMode::Single);
  static void UnloadScene(const std::string& name);
  static const SceneInfo& ActiveScene();
  static std::vector<SceneInfo> LoadedScenes();
  /// Raised after a scene's objects have woken and before they start.
  static Signal<const SceneInfo&, LoadMode>& SceneLoaded();
  static Signal<const SceneInfo&>& SceneUnloaded();
  /// Loads a scene at once (tests and the start-up); throws ContentError on bad content.
  static void LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);

  // ---- Frame ---------------------------------------------------------------------------------------
  static void AddSystem(EngineSystem* system);
  static void RemoveSystem(EngineSystem* system);
  /// Runs one frame of `realSeconds`; game time advances by that times the time scale.
  static void Frame(float realSeconds);
  /// Calls every pending OnStart now.
  static void RunPendingStarts();
  /// Destroys everything and resets clocks (tests).
  static void Reset();

  // ---- Routines ------------------------------------------------------------------------------------
  static RoutineId StartRoutine(Behaviour& owner, Routine routine);
  static void StopRoutine(RoutineId id);
  static void StopRoutines(const Behaviour& owner);
  static bool RoutineRunning(RoutineId id);
  static size_t RoutineCount();
  /// Counts routine passes; waits compare against it so that nothing resumes in the pass it began in.
  static uint64_t RoutineSerial();

  /// Calls a hook and turns an exception into a logged error that names the object.
  template <class F>
  static void Guard(const Component& component, const char* hook, F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportHookError(component, hook, error.what());
    }
  }
  static void ReportHookError(const Component& component, const char* hook, const char* what);

  /// The world's private state (world_state.h), for the core's own files.
  struct State;
  static State& S();

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class SceneBuilder;
  static void Register(std::unique_ptr<SceneObject> object);
  static void Wake(SceneObject& object);
  static void WakeComponent(Component& component);
  static void Sleep(SceneObject& object, bool destroying);
  static void EnableComponent(Component& component);
  static void DisableComponent(Component& component);
  static void ProcessLoads();
  static void ProcessDestruction();
  static void DestroyNow(Object* object);
  static void RunRoutines(Wait::Kind phase);
  static void RunHooks(int hook);
};

}  // namespace stagor
