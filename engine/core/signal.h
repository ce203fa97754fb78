#pragma once
// Signals keep subscription order, allow duplicates, remove one subscription at a time by owner and
// method, skip owners that are gone, and raise on a snapshot so handlers may subscribe or leave.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace stagor {

template <class... Args>
class Signal {
 public:
  /// A handler owned by `owner`; it ends when the owner is destroyed. A null owner lives for ever.
  void Connect(const Object* owner, std::function<void(Args...)> handler) {
    slots_.push_back({Owner(owner), owner != nullptr, {}, std::move(handler)});
  }
  template <class T>
  void Connect(T* owner, void (T::*method)(Args...)) {
    slots_.push_back(
        {Owner(owner), true, Key(method), [owner, method](Args... args) { (owner->*method)(args...); }});
  }
  /// Removes the first subscription of this owner and method.
  template <class T>
  void Disconnect(T* owner, void (T::*method)(Args...)) {
    auto key = Key(method);
    RefBase ref = Owner(owner);
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& s) { return s.owner == ref && s.key == key; });
    if (it != slots_.end()) slots_.erase(it);
  }
  /// Removes every subscription of this owner.
  void DisconnectAll(const Object* owner) {
    RefBase ref = Owner(owner);
    std::erase_if(slots_, [&](const Slot& s) { return s.owned && s.owner == ref; });
  }
  void Clear() { slots_.clear(); }
  size_t Count() const { return slots_.size(); }

  void Raise(Args... args) {
    std::erase_if(slots_, [](const Slot& s) { return s.owned && !s.owner.GetObject(); });
    std::vector<Slot> snapshot = slots_;
    for (Slot& slot : snapshot) {
      // A handler may have destroyed a later owner.
      if (slot.owned && !slot.owner.GetObject()) continue;
      slot.handler(args...);
    }
  }

 private:
  using MethodKey = std::array<char, 16>;
  struct Slot {
    RefBase owner;
    bool owned;
    MethodKey key;
    std::function<void(Args...)> handler;
  };
  static RefBase Owner(const Object* owner) {
    RefBase ref;
    ref.Set(owner);
    return ref;
  }
  template <class M>
  static MethodKey Key(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  std::vector<Slot> slots_;
};

}  // namespace stagor
