/*
 * Carries scene objects from creation to destruction and answers searches by name, tag and type.
 * CreateObject registers an object and wakes it; waking runs OnCreate once, then enables
 * components, which puts them on the hook lists and on the start queue that RunPendingStarts
 * empties. Destroy marks and queues, and ProcessDestruction later passes the queue to DestroyNow,
 * which frees. These steps share the one State behind S(). Since a hook may destroy or deactivate
 * what is being walked, the loops hold Refs and test them again.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world_state.h"

namespace stagor {

World::State& World::S() {
  static State state;
  return state;
}

void World::ReportHookError(const Component& component, const char* hook, const char* what) {
  Log::Error("{} in {}: {}", component.Path(), hook, what);
}

// Takes ownership and files the object under its slot number, which DestroyNow uses to free it.
// Slot 7 in a list of 3 grows the list to 8, with empty entries between.
void World::Register(std::unique_ptr<SceneObject> object) {
  State& s = S();
  uint32_t slot = object->Slot();
  if (s.owned.size() <= slot) s.owned.resize(slot + 1);
  s.owned[slot] = std::move(object);
}

SceneObject& World::CreateObject(const std::string& name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(name);
  SceneObject& object = *owned;
  Register(std::move(owned));
  if (parent) {
    object.transform_->Attach(parent, -1);
    object.scene_ = parent->Owner().scene_;
  } else {
    object.scene_ = S().activeScene;
    S().roots.push_back(&object);
  }
  if (object.ActiveInHierarchy()) Wake(object);
  return object;
}

// Climbs to the root first, so passing a child marks the whole tree with scene -1. Objects created
// later under it inherit -1 from their parent in CreateObject.
void World::KeepAcrossLoads(SceneObject& object) {
  Transform& root = object.GetTransform().Root();
  std::vector<Transform*> stack{&root};
  while (!stack.empty()) {
    Transform* at = stack.back();
    stack.pop_back();
    at->Owner().scene_ = -1;
    for (Transform* child : at->Children()) stack.push_back(child);
  }
}

// ---- Life cycle -----------------------------------------------------------------------------------

void World::Wake(SceneObject& object) {
  // A hook may destroy the object or change its component list, so the walk uses a snapshot of
  // Refs; a component added meanwhile is not visited here.
  Ref<SceneObject> self(&object);
  std::vector<Ref<Component>> components;
  for (auto& component : object.components_) components.emplace_back(component.get());
  for (auto& ref : components) {
    Component* component = ref.Get();
    if (!component || component->IsDoomed()) continue;
    if (!self || !object.ActiveInHierarchy()) return;
    WakeComponent(*component);
  }
  if (!self || !object.ActiveInHierarchy()) return;
  std::vector<Ref<SceneObject>> children;
  for (Transform* child : object.transform_->Children()) children.emplace_back(&child->Owner());
  for (auto& child : children)
    if (SceneObject* at = child.Get(); at && at->activeSelf_ && !at->IsDoomed()) Wake(*at);
}

void World::WakeComponent(Component& component) {
  Ref<Component> self(&component);
  if (!component.created_) {
    // Set before the hook, so a nested wake from inside OnCreate cannot run it twice, and an
    // exception does not bring it back.
    component.created_ = true;
    Guard(component, "OnCreate", [&] { component.OnCreate(); });
    if (!self || component.IsDoomed()) return;
  }
  if (component.enabled_ && !component.live_ && component.Owner().ActiveInHierarchy())
    EnableComponent(component);
}

void World::EnableComponent(Component& component) {
  State& s = S();
  component.live_ = true;
  const TypeInfo* type = component.type_;
  uint32_t hooks = type ? type->hooks : 0;
  // Bit h of the mask selects hook list h: a mask of 5 has bits 0 and 2 set and enters lists 0 and
  // 2. The stored index lets DisableComponent find the entry without a search.
  for (int h = 0; h < 3; ++h)
    if (hooks & (1u << h)) {
      component.hookIndex_[h] = int(s.hooks[h].size());
      s.hooks[h].push_back(&component);
    }
  if ((hooks & kHookVisibility) &&
      std::find(s.visibilityWatchers.begin(), s.visibilityWatchers.end(),
                RefBase(Ref<Component>(&component))) == s.visibilityWatchers.end())
    s.visibilityWatchers.emplace_back(Ref<Component>(&component));
  // A component switched off and on before its start is still in the queue; the flag keeps it from
  // being listed twice.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    s.pendingStart.emplace_back(Ref<Component>(&component));
  }
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
  if (!component.live_) return;
  State& s = S();
  component.live_ = false;
  for (int h = 0; h < 3; ++h)
    if (int index = component.hookIndex_[h]; index >= 0) {
      // Only blanked, because RunHooks may be walking this list by index; erasing would shift
      // later components and skip one. RunHooks closes the gap after its pass.
      s.hooks[h][size_t(index)] = nullptr;
      component.hookIndex_[h] = -1;
    }
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::Sleep(SceneObject& object, bool destroying) {
  Ref<SceneObject> self(&object);
  std::vector<Ref<Component>> components;
  for (auto& component : object.components_) components.emplace_back(component.get());
  for (auto& ref : components)
    if (Component* component = ref.Get()) {
      DisableComponent(*component);
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) StopRoutines(*behaviour);
    }
  if (!self) return;
  std::vector<Ref<SceneObject>> children;
  for (Transform* child : object.transform_->Children()) children.emplace_back(&child->Owner());
  for (auto& child : children)
    if (SceneObject* at = child.Get(); at && at->activeSelf_) Sleep(*at, destroying);
}

void World::RunPendingStarts() {
  State& s = S();
  // Starts may enable more components; those start in the same call.
  for (size_t i = 0; i < s.pendingStart.size(); ++i) {
    auto* component = static_cast<Component*>(s.pendingStart[i].GetObject());
    if (!component || component->IsDoomed()) continue;
    if (!component->live_) {
      // Not enabled any more: it starts when it is enabled again.
      component->startQueued_ = false;
      continue;
    }
    component->startQueued_ = false;
    // Marked first, so an OnStart that throws still counts as done; RunHooks passes over
    // components without this mark.
    component->started_ = true;
    Guard(*component, "OnStart", [&] { component->OnStart(); });
  }
  s.pendingStart.clear();
}

// ---- Destruction ----------------------------------------------------------------------------------

void World::Destroy(Object* object, float delaySeconds) {
  if (!object || object->IsDoomed()) return;
  State& s = S();
  // The object is not doomed yet and keeps running until the deadline: at time 10 a delay of 2.5
  // is due at 12.5. The reference yields null if the object is destroyed sooner.
  if (delaySeconds > 0) {
    RefBase ref;
    ref.Set(object);
    s.delayed.push_back({Time::Now() + delaySeconds, ref});
    return;
  }
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  // Dooms the whole subtree at once, since IsDoomed is tested per object, but queues only the top
  // one because DestroyNow takes the children with it.
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* at = stack.back();
    stack.pop_back();
    at->doomed_ = true;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(at)) {
      for (auto& component : sceneObject->components_) component->doomed_ = true;
      for (Transform* child : sceneObject->transform_->Children()) stack.push_back(&child->Owner());
    }
  }
  RefBase ref;
  ref.Set(object);
  s.doomed.push_back(ref);
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("a transform cannot be destroyed on its own; destroy its object");
    return;
  }
  DestroyNow(object);
}

// Hooks run while the target still exists, then the plain pointers to it are removed, and the
// owning pointer is released last. The reference is tested again after calls that can run a hook,
// because that hook may have freed the target.
void World::DestroyNow(Object* object) {
  State& s = S();
  RefBase ref;
  ref.Set(object);
  if (auto* component = dynamic_cast<Component*>(object)) {
    component->doomed_ = true;
    DisableComponent(*component);
    if (!ref.GetObject()) return;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) StopRoutines(*behaviour);
    if (component->created_) Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
    if (!ref.GetObject()) return;
    if (component->type_ && component->type_->index < s.byType.size())
      std::erase(s.byType[component->type_->index], component);
    auto& owned = component->owner_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == component; });
    if (it != owned.end()) owned.erase(it);
    return;
  }
  auto* sceneObject = dynamic_cast<SceneObject*>(object);
  if (!sceneObject) return;
  sceneObject->doomed_ = true;
  if (sceneObject->ActiveInHierarchy()) Sleep(*sceneObject, true);
  if (!ref.GetObject()) return;
  // Children go first, so that a parent's OnDestroy still sees nothing half-gone of its own.
  while (!sceneObject->transform_->Children().empty()) {
    // Taken from the back until none is left; the loop ends because destroying a child detaches it
    // from this list.
    Transform* child = sceneObject->transform_->Children().back();
    DestroyNow(&child->Owner());
    if (!ref.GetObject()) return;
  }
  std::vector<Ref<Component>> components;
  for (auto& component : sceneObject->components_) components.emplace_back(component.get());
  // The components are still in place while these hooks run, so an OnDestroy can reach its
  // siblings; they are freed together with the object.
  for (auto& c : components)
    if (Component* component = c.Get()) {
      component->doomed_ = true;
      if (component->created_) Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
  if (!ref.GetObject()) return;
  // The transform is never indexed by type, so the index may be shorter than its number.
  for (auto& component : sceneObject->components_)
    if (component->type_ && component->type_->index < s.byType.size())
      std::erase(s.byType[component->type_->index], component.get());
  if (sceneObject->transform_->parent_)
    sceneObject->transform_->Detach();
  else
    std::erase(s.roots, sceneObject);
  s.owned[sceneObject->Slot()].reset();
}

void World::ProcessDestruction() {
  State& s = S();
  for (size_t i = 0; i < s.delayed.size();) {
    if (Time::Now() >= s.delayed[i].at) {
      Object* target = s.delayed[i].target.GetObject();
      s.delayed.erase(s.delayed.begin() + long(i));
      Destroy(target);
    } else {
      ++i;
    }
  }
  // Destroying may doom more objects; keep going until none is left.
  while (!s.doomed.empty()) {
    // Swapped out because OnDestroy may call Destroy, which appends to s.doomed and would upset a
    // loop over it.
    std::vector<RefBase> batch;
    batch.swap(s.doomed);
    for (RefBase& ref : batch)
      if (Object* object = ref.GetObject()) DestroyNow(object);
  }
}

// ---- Look-up --------------------------------------------------------------------------------------

std::vector<SceneObject*> World::Roots() { return S().roots; }

std::vector<Component*> World::VisibilityWatchers() {
  std::vector<RefBase>& watchers = S().visibilityWatchers;
  std::erase_if(watchers, [](const RefBase& ref) { return !ref.GetObject(); });
  std::vector<Component*> live;
  live.reserve(watchers.size());
  for (const RefBase& ref : watchers) live.push_back(static_cast<Component*>(ref.GetObject()));
  return live;
}

size_t World::ObjectCount() {
  size_t count = 0;
  for (auto& object : S().owned)
    if (object && !object->template_) ++count;
  return count;
}

namespace {
template <class F>
SceneObject* Search(const std::vector<SceneObject*>& roots, F&& match) {
  // Pushed in reverse so the first comes off the stack first. With roots A and B, and children A1
  // and A2 under A, the visit order is A, A1, A2, B.
  std::vector<SceneObject*> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    SceneObject* at = stack.back();
    stack.pop_back();
    // An inactive or doomed object hides its whole subtree, since its children are not pushed.
    if (!at->ActiveSelf() || at->IsDoomed()) continue;
    if (match(*at)) return at;
    auto& children = at->GetTransform().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->Owner());
  }
  return nullptr;
}
}  // namespace

SceneObject* World::Find(const std::string& nameOrPath) {
  auto slash = nameOrPath.find('/');
  if (slash == std::string::npos || slash == 0) {
    std::string name = slash == 0 ? nameOrPath.substr(1) : nameOrPath;
    return Search(S().roots, [&](SceneObject& o) { return o.name == name; });
  }
  // A path starts at an active root.
  std::string rootName = nameOrPath.substr(0, slash);
  for (SceneObject* root : S().roots) {
    if (root->name != rootName || !root->ActiveSelf() || root->IsDoomed()) continue;
    // For "Level/Door" the root Level is asked for "Door". Roots may share a name, so a miss, or a
    // match that is inactive, moves on to the next one.
    Transform* found = root->GetTransform().Find(nameOrPath.substr(slash + 1));
    if (found && found->Owner().ActiveInHierarchy()) return &found->Owner();
  }
  return nullptr;
}

SceneObject* World::FindWithTag(const std::string& tag) {
  return Search(S().roots, [&](SceneObject& o) { return o.tag == tag; });
}

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> found;
  Search(S().roots, [&](SceneObject& o) {
    if (o.tag == tag) found.push_back(&o);
    return false;
  });
  return found;
}

// With a type given, results come grouped by exact type in the order of Types::All(). Doomed
// components and those on templates are left out whatever includeInactive says.
std::vector<Component*> World::ComponentsOf(const TypeInfo* type, bool includeInactive) {
  State& s = S();
  std::vector<Component*> found;
  auto consider = [&](Component* c) {
    if (c->IsDoomed() || c->Owner().IsTemplate()) return;
    if (!includeInactive && !c->IsActiveAndEnabled()) return;
    found.push_back(c);
  };
  if (!type) {
    for (auto& list : s.byType)
      for (Component* c : list) consider(c);
    return found;
  }
  for (const TypeInfo* candidate : Types::All()) {
    if (!candidate->isComponent || candidate->index >= s.byType.size()) continue;
    auto& list = s.byType[candidate->index];
    if (list.empty()) continue;
    // Every entry of a list has the same exact type, so one test decides for all of them.
    if (!candidate->IsA(type) && !(type->isInstance && type->isInstance(list.front()))) continue;
    for (Component* c : list) consider(c);
  }
  return found;
}

// ---- Systems --------------------------------------------------------------------------------------

void World::AddSystem(EngineSystem* system) { S().systems.push_back(system); }
// Systems are held by plain pointer and not owned here, so one must be removed before it is
// destroyed, or the next frame would call through a dead pointer.
void World::RemoveSystem(EngineSystem* system) { std::erase(S().systems, system); }

}  // namespace stagor
