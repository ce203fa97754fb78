/*
 * Builds scene objects, attaches their components and turns changes of activity into calls to the
 * World. Whether an object is active is worked out on demand from its own flag, its ancestors'
 * flags and its template flag. While the World's build depth is above zero, attaching or enabling
 * a component wakes nothing.
 */
#include "engine/core/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_state.h"

namespace stagor {

// The transform is wired up here without AttachComponent, so it becomes the first component and is
// not entered in the World's per-type lists.
SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
  auto transform = std::make_unique<Transform>();
  transform->owner_ = this;
  transform->type_ = Types::Of<Transform>();
  transform->created_ = true;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  for (const Transform* at = transform_; at; at = at->Parent())
    if (!at->Owner().activeSelf_) return false;
  return !template_;
}

// Compares the effective state before and after, so under an inactive parent only the flag changes
// and nothing wakes or sleeps.
void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  if (!was && now)
    World::Wake(*this);
  else if (was && !now)
    World::Sleep(*this, false);
}

std::string SceneObject::Path() const {
  std::string path = name;
  for (const Transform* at = transform_->Parent(); at; at = at->Parent())
    path = at->Owner().name + "/" + path;
  return path;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component& added = *component;
  added.owner_ = this;
  added.type_ = type;
  components_.push_back(std::move(component));
  // Lists are indexed by type and grow on demand: index 7 with 5 lists resizes to 8. Components of
  // templates stay out of them.
  if (type && !template_) {
    auto& byType = World::S().byType;
    if (byType.size() <= type->index) byType.resize(type->index + 1);
    byType[type->index].push_back(&added);
  }
  // Waking comes last, so hooks that run now find the component owned, typed and listed.
  if (ActiveInHierarchy() && World::S().buildDepth == 0) World::WakeComponent(added);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.isComponent || !type.createObject) {
    Log::Error("{}: {} is not a component that can be added", Path(), type.name);
    return nullptr;
  }
  if (&type == Types::Of<Transform>()) {
    Log::Error("{}: an object has exactly one transform", Path());
    return nullptr;
  }
  std::unique_ptr<Component> component(static_cast<Component*>(type.createObject()));
  Component* raw = component.get();
  AttachComponent(std::move(component), &type);
  return raw;
}

// IsA lets a base type match; the first match in attach order wins.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (auto& component : components_)
    if (component->GetType() && component->GetType()->IsA(&type) && !component->IsDoomed())
      return component.get();
  return nullptr;
}

// ---- Component --------------------------------------------------------------------------------------

Ref<SceneObject> Component::OwnerRef() const { return Ref<SceneObject>(owner_); }
Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->name; }
std::string Component::Path() const {
  return owner_->Path() + " (" + (type_ ? type_->name : "component") + ")";
}
bool Component::CompareTag(const std::string& tag) const { return owner_->tag == tag; }

bool Component::IsActiveAndEnabled() const { return live_ && !doomed_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored; on an inactive object it has no further effect yet.
  if (doomed_ || !owner_->ActiveInHierarchy() || World::S().buildDepth > 0) return;
  if (enabled)
    World::WakeComponent(*this);
  else
    World::DisableComponent(*this);
}

}  // namespace stagor
