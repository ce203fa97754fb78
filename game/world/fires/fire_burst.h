#pragma once
// A short-lived burst effect of fire that removes itself.
#include "engine/core/component.h"

namespace stagor {

/// Removes its object one second of game time after it is created.
class DestoryFireBurst : public Behaviour {
 public:
  static constexpr float kLifetime = 1;
  void OnCreate() override;

 private:
  Routine DestroyLater();
};

}  // namespace stagor
