#pragma once
// A SceneObject has a name, tag, layer, active flag, a transform and ordered components. The World owns
// every object; code keeps them with Ref.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace stagor {

class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = "Object");
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& GetTransform() { return *transform_; }
  const Transform& GetTransform() const { return *transform_; }
  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and all its parents.
  bool ActiveInHierarchy() const;
  /// Activation wakes (OnCreate, OnEnable) the components of every object that becomes active in the
  /// hierarchy; deactivation runs OnDisable and ends the routines of their behaviours.
  void SetActive(bool active);
  bool CompareTag(const std::string& value) const { return tag == value; }
  /// "Root/Child/Object".
  std::string Path() const;
  /// Index of the loaded scene it belongs to; kept objects belong to none (-1).
  int SceneHandle() const { return scene_; }
  bool IsTemplate() const { return template_; }

  /// Adds a component; on an active object it wakes at once (OnCreate, OnEnable), and starts later.
  template <class T>
  T* AddComponent() {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    AttachComponent(std::move(component), Types::Of<T>());
    return raw;
  }
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const {
    for (auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && !match->IsDoomed()) return match;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get()); match && !match->IsDoomed())
        found.push_back(match);
    return found;
  }
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  friend class SceneBuilder;
  friend class Transform;
  void AttachComponent(std::unique_ptr<Component> component, const TypeInfo* type);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool first) const;

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool template_ = false;
  int scene_ = -1;
};

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool first) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && !match->IsDoomed()) {
      found.push_back(match);
      if (first) return;
    }
  for (Transform* child : transform_->Children()) {
    if (first && !found.empty()) return;
    child->Owner().CollectInChildren(found, includeInactive, first);
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* at = transform_; at; at = at->Parent())
    if (T* match = at->Owner().GetComponent<T>()) return match;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

template <class T>
Object* RefFromSceneObject(SceneObject* object) {
  if (!object) return nullptr;
  if constexpr (std::is_same_v<T, SceneObject>)
    return object;
  else if constexpr (std::is_same_v<T, Transform>)
    return &object->GetTransform();
  else if constexpr (std::is_base_of_v<Component, T>)
    return object->GetComponent<T>();
  else
    return dynamic_cast<Object*>(object->GetComponent<T>());
}

}  // namespace stagor
