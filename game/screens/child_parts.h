#pragma once
// Windows find their parts by fixed child paths below a root; a path that is not there gives an absent
// reference.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace stagor {

inline Ref<SceneObject> ChildObject(const Transform* root, const std::string& path) {
  Transform* found = root ? root->Find(path) : nullptr;
  return found ? Ref<SceneObject>(&found->Owner()) : Ref<SceneObject>();
}

template <class T>
Ref<T> ChildPart(const Transform* root, const std::string& path) {
  Transform* found = root ? root->Find(path) : nullptr;
  return found ? Ref<T>(found->Owner().GetComponent<T>()) : Ref<T>();
}

template <class T>
Ref<T> ChildPart(const Ref<SceneObject>& root, const std::string& path) {
  return ChildPart<T>(root ? &root->GetTransform() : nullptr, path);
}

inline Ref<SceneObject> ChildObject(const Ref<SceneObject>& root, const std::string& path) {
  return ChildObject(root ? &root->GetTransform() : nullptr, path);
}

}  // namespace stagor
