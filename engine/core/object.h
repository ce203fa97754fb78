#pragma once
// Objects and references. Every scene object and component sits in a slot of one table; a Ref names a
// slot and the generation it had, so a Ref to a destroyed object reads as absent instead of dangling.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace stagor {

class TypeInfo;

/// Thrown when code uses an absent Ref. The hook dispatcher catches it, logs the object's path and goes on.
class DeadReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }
  /// The described type of this object, or nullptr for an undescribed one.
  virtual const TypeInfo* GetType() const { return nullptr; }
  /// True once destruction has been asked for; the object still exists until the end of the frame.
  bool IsDoomed() const { return doomed_; }

  /// Looks a slot up; nullptr when the slot holds another generation or nothing.
  static Object* Resolve(uint32_t slot, uint32_t generation);
  /// Number of objects alive now (for leak checks).
  static size_t LiveCount();

 protected:
  bool doomed_ = false;
  friend class World;

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// The untyped part of a Ref: what loaders, cloning and dumps work with.
struct RefBase {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object

  Object* GetObject() const { return generation ? Object::Resolve(slot, generation) : nullptr; }
  void Set(const Object* object) {
    slot = object ? object->Slot() : 0;
    generation = object ? object->Generation() : 0;
  }
  bool operator==(const RefBase& other) const { return slot == other.slot && generation == other.generation; }
};

[[noreturn]] void ThrowDeadReference(const char* typeName);

/// A weak, checked reference. `ref.Get()` is nullptr when absent; `ref->` throws DeadReference.
/// A doomed object (destroyed this frame) still resolves until the end of the frame, as the contract says.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* object) { Set(object); }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(GetObject());
    else
      return dynamic_cast<T*>(GetObject());
  }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowDeadReference(typeid(T).name());
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return RefBase::operator==(other); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  /// Casts to a derived or unrelated type; absent when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(GetObject()));
  }
};

/// True when the pointer is set and its object has not been destroyed; the test game code uses for
/// "is this live".
inline bool Alive(const Object* object) { return object && !object->IsDoomed(); }
template <class T>
bool Alive(const Ref<T>& ref) {
  return Alive(ref.GetObject());
}

}  // namespace stagor
