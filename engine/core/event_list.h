#pragma once
// Events bound in data: a button's click, a clip's end, a trigger. Each binding names a target object,
// a described component type and one of its methods, with an optional argument. Code may also listen.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/type.h"

namespace stagor {

struct EventBinding {
  RefBase target;    // the SceneObject
  std::string type;  // a component type, or "SceneObject" for SetActive
  std::string method;
  Argument argument;
};

class EventList {
 public:
  EventList() = default;
  /// Copies the bindings; listeners added by code stay with the original.
  EventList(const EventList& other) : bindings(other.bindings) {}
  EventList& operator=(const EventList& other) {
    bindings = other.bindings;
    return *this;
  }

  /// Calls every binding in order, then the code listeners. A missing target or method is a logged error.
  void Invoke();
  void AddListener(const Object* owner, std::function<void()> listener) {
    listeners_.Connect(owner, std::move(listener));
  }
  void RemoveAllListeners() { listeners_.Clear(); }
  size_t ListenerCount() const { return listeners_.Count(); }

  std::vector<EventBinding> bindings;

 private:
  Signal<> listeners_;
};

/// Calls a described method by name on a component, converting the argument. Throws on a bad call.
void InvokeMethod(Object& component, const std::string& method, const Argument& argument);

}  // namespace stagor
