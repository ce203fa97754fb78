#pragma once
// The enabled components of one kind, in the order they were enabled, kept by their OnEnable and
// OnDisable so that drawing visits them without searching the scene.
#include <algorithm>
#include <vector>

namespace stagor {

template <class T>
class EnabledList {
 public:
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) {
    auto& list = List();
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
  }
  static const std::vector<T*>& Items() { return List(); }

 private:
  // Never freed: components may still be disabled while the program's statics are torn down.
  static std::vector<T*>& List() {
    static auto* list = new std::vector<T*>();
    return *list;
  }
};

}  // namespace stagor
