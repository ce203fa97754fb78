/*
 * Matches names against a playing state and makes state behaviours from type information. Clone
 * builds a fresh object through Create and then copies the described fields, so members that are
 * not described keep their defaults.
 */
#include "engine/anim/state_behaviour.h"

#include "engine/core/type.h"

namespace stagor {

bool AnimatorStateInfo::IsName(const std::string& other) const {
  return valid && (other == name || other == shortName || other == layerName + "." + name);
}

std::shared_ptr<StateBehaviour> StateBehaviour::Create(const TypeInfo& type) {
  if (!type.createObject) return nullptr;
  std::shared_ptr<Object> object(type.createObject());
  auto behaviour = std::dynamic_pointer_cast<StateBehaviour>(object);
  // Clone relies on type_, which is set here and nowhere else.
  if (behaviour) behaviour->type_ = &type;
  return behaviour;
}

std::shared_ptr<StateBehaviour> StateBehaviour::Clone() const {
  auto copy = Create(*type_);
  Object* from = const_cast<StateBehaviour*>(this);
  type_->ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
    field.type->copy(field.address(owner.cast(copy.get())), field.address(owner.cast(from)));
  });
  return copy;
}

}  // namespace stagor
