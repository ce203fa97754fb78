#pragma once
// What drives the biped rig in the sample yards. PlayerMotion blends the rig's foot and hand weights and
// an animator layer by whether its character controller stands and whether "Fire1" or "Fire2" is held,
// and sets the ints "jump" and "fire1". componentoff switches the rig and the animator on its object off
// while "Fire1" or "Fire2" is held.
#include "engine/core/component.h"

namespace stagor {

class Animator;
class CharacterController;
class RigwellBiped;

class PlayerMotion : public Behaviour {
 public:
  static void Describe(Type<PlayerMotion>& type);
  void OnStart() override;
  void OnFrame() override;

  Ref<Animator> animator;
  Ref<stagor::RigwellBiped> RigwellBiped;  // named as its type, as the rig's sample scenes know it
  Ref<CharacterController> character;
  int animatorLayer = 1;
  float layerweight = 0;

 private:
  bool warned_ = false;
};

class componentoff : public Behaviour {
 public:
  static void Describe(Type<componentoff>& type);
  void OnFrame() override;
};

/// Whether "Fire1" or "Fire2" is held.
bool FireHeld();

}  // namespace stagor
