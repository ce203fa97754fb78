/*
 * Runs the calls that content binds to an event, then the listeners added by code. Each binding is
 * looked up by name when the event fires: target object, component type, then method through
 * InvokeMethod. Problems in a binding are thrown as exceptions and logged by Invoke, so the
 * bindings after it still run.
 */
#include "engine/core/event_list.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace stagor {

void InvokeMethod(Object& object, const std::string& method, const Argument& argument) {
  const TypeInfo* type = object.GetType();
  if (!type) throw std::invalid_argument("the object has no described type");
  const MethodInfo* info = type->FindMethod(method);
  if (!info) throw std::invalid_argument(type->name + " has no method " + method);
  info->invoke(type->cast(&object), argument);
}

void EventList::Invoke() {
  // Walks a copy, because a called method may change `bindings` and would invalidate the loop's
  // iterators.
  for (const EventBinding& binding : std::vector<EventBinding>(bindings)) {
    // The cast gives null both for an empty reference and for a target that is not a SceneObject.
    auto* target = dynamic_cast<SceneObject*>(binding.target.GetObject());
    if (!target || target->IsDoomed()) {
      Log::Error("an event calls {}.{} on an object that is gone", binding.type, binding.method);
      continue;
    }
    try {
      // A SceneObject is not a component, so its one bindable method is handled before the type
      // lookup.
      if (binding.type == "SceneObject") {
        if (binding.method != "SetActive")
          throw std::invalid_argument("SceneObject has no method " + binding.method);
        target->SetActive(detail::FromArgument<bool>(binding.argument));
        continue;
      }
      const TypeInfo* type = Types::Find(binding.type);
      Component* component = type ? target->GetComponent(*type) : nullptr;
      if (!component) throw std::invalid_argument("no " + binding.type + " on the object");
      InvokeMethod(*component, binding.method, binding.argument);
    } catch (const std::exception& error) {
      Log::Error("{}: event {}.{}: {}", target->Path(), binding.type, binding.method, error.what());
    }
  }
  listeners_.Raise();
}

}  // namespace stagor
