#pragma once
// Two small behaviours beside the panel animation. UICompatibility is the switch of the touch gestures:
// whether a drag that starts on a UI element still turns the view (off by default, so that a finger on a
// button never turns it). UIPointerAnimation is an empty behaviour that pointer-animated widgets carry.
#include "engine/core/component.h"

namespace stagor {

class UICompatibility : public Behaviour {
 public:
  static void Describe(Type<UICompatibility>& type);
  /// Sets the gestures' switch for every scene; a toggle on this object drives it when there is one.
  void SetCompatibility(bool value);
  /// Whether gestures are reported for touches that start over the UI.
  static bool Enabled() { return enabled_; }
  /// A touch the gestures ignore: one that started over the UI, unless the switch lets it through.
  static bool Ignores(int fingerId);

  void OnEnable() override;

 private:
  static inline bool enabled_ = false;
};

class UIPointerAnimation : public Behaviour {
 public:
  static void Describe(Type<UIPointerAnimation>& type);
};

}  // namespace stagor
