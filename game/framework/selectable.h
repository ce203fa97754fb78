#pragma once
// An observable value: setting it tells every subscriber. The value is stored before the subscribers run, so
// they read the new value; a subscriber that sets it again re-enters at once. A subscriber's exception goes
// to the caller of the setter, after the value was stored.
#include "engine/core/signal.h"

namespace stagor {

template <class T>
class Selectable {
 public:
  Selectable() = default;
  explicit Selectable(T value) : mValue(std::move(value)) {}

  const T& Value() const { return mValue; }
  /// Stores and raises the change, also when the value equals the old one.
  void Value(T value) {
    mValue = std::move(value);
    OnChanged(mValue);
  }
  /// Stores and raises only when the value differs.
  void SetValueIfNotEqual(T value) {
    if (mValue == value) return;
    Value(std::move(value));
  }
  void SetValueWithoutCallback(T value) { mValue = std::move(value); }

  /// The subscribers, in subscription order; they add and remove themselves here.
  Signal<T> mChanged;

 private:
  void OnChanged(T value) { mChanged.Raise(value); }

  T mValue{};
};

}  // namespace stagor
