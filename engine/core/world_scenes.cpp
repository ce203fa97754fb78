/*
 * Scene requests are queued by name or build index and carried out by ProcessLoads, which builds a
 * scene's entries into roots first and then hands them to Activate. Queued plain loads run whole
 * within one call, while an asynchronous load is spread over several calls and reports through a
 * LoadProgress shared with its caller. Activate removes the old scenes in single mode, gives the
 * new one a handle, commits its roots, wakes them and raises sceneLoaded. Instantiate adds copies
 * to the running world, and Reset returns the world's lists and the clock to their starting state.
 */
#include <chrono>

#include "engine/core/app_services.h"
#include "engine/core/content_json.h"
#include "engine/core/log.h"
#include "engine/core/scene_builder.h"
#include "engine/core/template_library.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace stagor {

namespace {
// How long an asynchronous load may build in one frame.
constexpr double kAsyncBudgetSeconds = 0.006;
// A scripted run builds a fixed share a frame instead, so that the same script loads in the same frames
// on any machine.
constexpr size_t kScriptedEntriesPerFrame = 64;

std::string SceneFileFor(const std::string& name) {
  for (auto& info : World::BuildScenes())
    if (info.name == name) return "scenes/" + info.name + ".json";
  return "scenes/" + name + ".json";
}
}  // namespace

const std::vector<SceneInfo>& World::BuildScenes() {
  State& s = S();
  // buildRead is set only once the index file exists, so without the file the list stays empty and
  // each call looks for it again. Build indices are positions in the file's list: the first name
  // gets 0, the second 1.
  if (!s.buildRead && Content::Exists("scenes/index.json")) {
    s.buildRead = true;
    Json index = ReadJsonFile("scenes/index.json");
    int i = 0;
    for (auto& name : index.at("scenes")) s.build.push_back({name.get<std::string>(), i++});
  }
  return s.build;
}

bool World::SceneExists(const std::string& name) { return Content::Exists(SceneFileFor(name)); }

void World::LoadScene(const std::string& name, LoadMode mode) {
  if (!SceneExists(name)) {
    Log::Error("there is no scene \"{}\"", name);
    return;
  }
  // Only queued here; the load happens in the next ProcessLoads. The null progress marks the
  // request as one to run whole rather than in slices.
  S().loads.push_back({name, mode, nullptr});
}

void World::LoadScene(int buildIndex, LoadMode mode) {
  auto& build = BuildScenes();
  if (buildIndex < 0 || buildIndex >= int(build.size())) {
    Log::Error("there is no scene with build index {}", buildIndex);
    return;
  }
  LoadScene(build[size_t(buildIndex)].name, mode);
}

// The caller and the queued request share one LoadProgress, so the caller can poll it over later
// frames. On a missing scene, done is set together with failed, so a caller that waits for done
// alone still stops waiting.
std::shared_ptr<LoadProgress> World::LoadSceneAsync(const std::string& name, LoadMode mode) {
  auto progress = std::make_shared<LoadProgress>();
  progress->scene = name;
  if (!SceneExists(name)) {
    Log::Error("there is no scene \"{}\"", name);
    progress->failed = progress->done = true;
    return progress;
  }
  S().loads.push_back({name, mode, progress});
  return progress;
}

// Finds the scene whose handle equals activeScene, and falls back to the empty `none` when no
// loaded scene has it, as at the start with -1. The reference points into `loaded`, so copy it if
// it must outlive the next load or unload.
const SceneInfo& World::ActiveScene() {
  State& s = S();
  for (auto& info : s.loaded)
    if (info.handle == s.activeScene) return info;
  return s.none;
}

std::vector<SceneInfo> World::LoadedScenes() { return S().loaded; }
Signal<const SceneInfo&, LoadMode>& World::SceneLoaded() { return S().sceneLoaded; }
Signal<const SceneInfo&>& World::SceneUnloaded() { return S().sceneUnloaded; }

namespace {
void DestroyScene(World::State& s, int handle) {
  for (SceneObject* root : World::Roots())
    if (root->SceneHandle() == handle) World::DestroyImmediate(root);
  for (size_t i = 0; i < s.loaded.size(); ++i)
    if (s.loaded[i].handle == handle) {
      // The entry is copied before the erase because the signal passes a reference. Handlers run
      // after the scene's roots are destroyed and it has left LoadedScenes.
      SceneInfo info = s.loaded[i];
      s.loaded.erase(s.loaded.begin() + long(i));
      s.sceneUnloaded.Raise(info);
      return;
    }
}

int BuildIndexOf(const std::string& name) {
  for (auto& info : World::BuildScenes())
    if (info.name == name) return info.buildIndex;
  return -1;
}
}  // namespace

void World::UnloadScene(const std::string& name) {
  State& s = S();
  for (auto info : s.loaded)
    if (info.name == name) DestroyScene(s, info.handle);
}

// Switches to built roots: the old scene goes (single mode), the new one wakes and is announced.
static void Activate(World::State& s, const std::string& name, LoadMode mode,
                     std::vector<SceneObject*>& roots, std::vector<RefBase>& refs,
                     void (*wake)(SceneObject&)) {
  if (mode == LoadMode::Single) {
    // Handles are gathered first because DestroyScene erases from the very list being walked.
    std::vector<int> handles;
    for (auto& info : s.loaded) handles.push_back(info.handle);
    for (int handle : handles) DestroyScene(s, handle);
    s.pendingStart.clear();
  }
  // Handles count up and are not reused, so the same scene loaded twice gets two handles and
  // objects can tell which copy they belong to.
  SceneInfo info{name, BuildIndexOf(name), s.nextHandle++, true};
  s.loaded.push_back(info);
  // An additive load takes over as the active scene only when activeScene is still negative.
  if (mode == LoadMode::Single || s.activeScene < 0) s.activeScene = info.handle;
  // Every surviving root is committed and listed before the first one wakes, so waking code can
  // find the others. The refs are checked again in the second pass because waking one root may
  // destroy another.
  for (size_t i = 0; i < roots.size(); ++i) {
    if (!refs[i].GetObject()) continue;
    SceneBuilder::Commit(*roots[i], info.handle);
    s.roots.push_back(roots[i]);
  }
  for (size_t i = 0; i < roots.size(); ++i)
    if (refs[i].GetObject() && roots[i]->ActiveInHierarchy()) wake(*roots[i]);
  s.sceneLoaded.Raise(info, mode);
}

void World::LoadSceneNow(const std::string& name, LoadMode mode) {
  State& s = S();
  std::string file = SceneFileFor(name);
  if (!Content::Exists(file)) throw ContentError(file, "", "there is no scene \"" + name + "\"");
  // The loop runs over a copy of the list, so a system may change the registered systems from
  // within its hook.
  if (mode == LoadMode::Single)
    for (EngineSystem* system : std::vector(s.systems)) system->OnSceneUnload();
  SceneBuilder::SceneFile scene = SceneBuilder::ReadScene(file);
  std::vector<SceneObject*> roots;
  std::vector<RefBase> refs;
  std::vector<ReadContext::PendingRef> pending;
  ReadContext ctx;
  // References between entries are collected here and resolved after the last entry is built, so
  // an entry may refer to one that comes later.
  ctx.pending = &pending;
  ctx.sceneRoots = &roots;
  try {
    for (auto& entry : scene.entries) {
      ctx.file = entry.file;
      ctx.root = nullptr;
      for (SceneObject* object : SceneBuilder::BuildEntry(*entry.json, nullptr, ctx)) {
        roots.push_back(object);
        RefBase ref;
        ref.Set(object);
        refs.push_back(ref);
      }
    }
    ResolvePending(ctx);
  } catch (...) {
    // Until Activate runs, the old scene's objects are still in place, so a failed build removes
    // only the new roots and passes the error on.
    for (SceneObject* root : roots) DestroyImmediate(root);
    throw;
  }
  Activate(s, name, mode, roots, refs, &World::Wake);
}

void World::ProcessLoads() {
  State& s = S();
  // An asynchronous load builds a slice each frame.
  if (s.async) {
    auto& load = *s.async;
    // The context is new in each call, but its pending references and roots live in the AsyncLoad,
    // so they carry over from slice to slice.
    ReadContext ctx;
    ctx.pending = &load.pending;
    ctx.sceneRoots = &load.roots;
    auto start = std::chrono::steady_clock::now();
    size_t built = 0;
    try {
      while (load.next < load.file.entries.size()) {
        auto& entry = load.file.entries[load.next++];
        ctx.file = entry.file;
        ctx.root = nullptr;
        for (SceneObject* object : SceneBuilder::BuildEntry(*entry.json, nullptr, ctx)) {
          load.roots.push_back(object);
          // The ref is kept beside the raw pointer because frames pass between slices, and it
          // tells later whether the root still exists.
          RefBase ref;
          ref.Set(object);
          load.rootRefs.push_back(ref);
        }
        // With 150 entries a scripted run builds 64, 64 and 22 over three calls, whatever the
        // speed of the machine.
        if (App::Settings().scripted) {
          if (++built >= kScriptedEntriesPerFrame) break;
          continue;
        }
        // The clock is read after an entry is built, so each call advances by at least one entry,
        // and one slow entry can overrun the budget.
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent > kAsyncBudgetSeconds) break;
      }
      // Building covers the first 0.9 and activation the rest: 30 of 60 entries reads 0.45. The
      // max avoids dividing by zero for a scene without entries, which goes straight on to
      // activation.
      load.request.progress->progress =
          0.9f * float(load.next) / float(std::max<size_t>(1, load.file.entries.size()));
      if (load.next >= load.file.entries.size()) {
        ResolvePending(ctx);
        if (load.request.mode == LoadMode::Single)
          for (EngineSystem* system : std::vector(s.systems)) system->OnSceneUnload();
        // This empties the slot, so the queue below can start the next asynchronous load in this
        // same call.
        auto finished = std::move(s.async);
        Activate(s, finished->request.name, finished->request.mode, finished->roots, finished->rootRefs,
                 &World::Wake);
        finished->request.progress->progress = 1;
        finished->request.progress->done = true;
      }
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      for (auto& ref : load.rootRefs)
        if (Object* root = ref.GetObject()) DestroyImmediate(root);
      load.request.progress->failed = load.request.progress->done = true;
      s.async.reset();
    }
  }
  if (s.loads.empty()) return;
  std::vector<State::LoadRequest> requests;
  // The queue is swapped out first, so scenes requested by code that wakes during these loads wait
  // for the next call. A plain request runs at once even while an asynchronous one is still
  // building, so it can overtake it.
  requests.swap(s.loads);
  for (auto& request : requests) {
    if (request.progress) {
      if (s.async) {
        // One asynchronous load at a time; a later one waits its turn.
        s.loads.push_back(request);
        continue;
      }
      auto load = std::make_unique<State::AsyncLoad>();
      load->request = request;
      try {
        // The scene file is read in full here; its entries are first built in the next call.
        load->file = SceneBuilder::ReadScene(SceneFileFor(request.name));
      } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        request.progress->failed = request.progress->done = true;
        continue;
      }
      s.async = std::move(load);
      continue;
    }
    try {
      LoadSceneNow(request.name, request.mode);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
}

// ---- Instantiation and reset ----------------------------------------------------------------------

SceneObject& World::Instantiate(const SceneObject& source, Transform* parent) {
  SceneObject& copy = SceneBuilder::Clone(source, parent, false);
  // A copy without a parent joins the active scene and the root list; one with a parent is reached
  // through that parent.
  if (!parent) {
    copy.scene_ = S().activeScene;
    S().roots.push_back(&copy);
  }
  if (copy.ActiveInHierarchy()) Wake(copy);
  return copy;
}

SceneObject& World::Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
  SceneObject& copy = SceneBuilder::Clone(source, parent, false);
  // The copy is placed before it wakes, so its waking code already sees the final position.
  copy.GetTransform().SetPositionAndRotation(position, rotation);
  if (!parent) {
    copy.scene_ = S().activeScene;
    S().roots.push_back(&copy);
  }
  if (copy.ActiveInHierarchy()) Wake(copy);
  return copy;
}

// Live objects go first, then the lists that refer to them, and the templates after that. The
// scene index, the registered systems and nextHandle are kept, so handles given out after a reset
// are still new ones.
void World::Reset() {
  State& s = S();
  s.async.reset();
  s.loads.clear();
  for (SceneObject* root : Roots()) DestroyImmediate(root);
  s.doomed.clear();
  s.delayed.clear();
  // A coroutine handle doesn't own its frame, so each frame has to be destroyed by hand before the
  // entries are dropped.
  for (auto& entry : s.routines) entry.handle.destroy();
  s.routines.clear();
  // Templates last: live objects may still have referred to them.
  for (auto& object : s.owned)
    if (object && object->GetTransform().Parent() == nullptr) object.reset();
  s.owned.clear();
  s.byType.clear();
  for (auto& list : s.hooks) list.clear();
  s.pendingStart.clear();
  // The list is emptied without raising sceneUnloaded.
  s.loaded.clear();
  s.activeScene = -1;
  s.fixedAccumulator = 0;
  TemplateLibrary::Clear();
  s.sceneLoaded.Clear();
  s.sceneUnloaded.Clear();
  Time::time_ = Time::realTime_ = Time::fixedTime_ = 0;
  Time::delta_ = Time::realDelta_ = 0;
  Time::scale_ = 1;
  Time::frame_ = 0;
}

}  // namespace stagor
