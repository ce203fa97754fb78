#pragma once
// The hamster that runs the city's power wheel. Breaking it stops the wheel and cuts the wheel's cables at
// the power plant; the hamster turns with the slowing wheel, then drops and can be picked up.
#include <vector>

#include "engine/core/routine.h"
#include "game/combat/destructible.h"

namespace stagor {

class Animator;
class AutoRotate;
class MeshRenderer;

class HamsterHasHealthBar : public ObjectHasHealthBar {
 public:
  static void Describe(Type<HamsterHasHealthBar>& type);
  /// Instead of the usual break: no task, thrill, drop or explosion of pieces. Runs once.
  void Destroy() override;

  Ref<AutoRotate> autoRotate;             // the wheel
  float StopTime = 5;                     // seconds of game time the wheel takes to stop
  std::vector<Ref<MeshRenderer>> Cables;  // the wheel's power cables
  Ref<Animator> animator;                 // the own object's, when not set

  static constexpr int kBreakSound = 27;

 private:
  Routine FallLater();
};

}  // namespace stagor
