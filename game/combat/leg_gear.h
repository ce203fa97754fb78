#pragma once
// Gear worn on the legs: boots that show a pair per form and make the creature run faster, and leg jets
// that raise both forms' jumps and fire a burst at each take-off. DeerJumpBehaviour sits on the jump states
// of both forms' animators and tells the leg jets of a take-off.
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "game/combat/equipment.h"

namespace stagor {

class AnimalLocomotion;
class AudioSource;
class JumpAbility;
class ParticleSystem;

class DEquip_Boots : public DEquipment {
 public:
  /// The boot models shown in one form.
  struct BootSet {
    static void Describe(stagor::Type<BootSet>& type);
    DSTATE state = DSTATE::Normal;
    std::vector<Ref<SceneObject>> models;
  };

  static void Describe(Type<DEquip_Boots>& type);
  void OnEquip() override;
  void OnUnequip() override;
  /// Shows the pair of the form `state` stands for (none as bread); nothing while the boots are off.
  void StateChanged(DSTATE state);
  void AllSetActiveFalse();

  std::vector<BootSet> Boots;  // one set each for Normal, Ride and Human

  static constexpr float kRunSpeedScale = 2;  // the deer's run speed and the human form's animation speed

 private:
  void SetSpeeds(float scale);
  float baseRunSpeed_ = -1;  // the deer's run speed before the boots, m/s; -1 until first worn
};

class DEquip_LA : public DEquipment {
 public:
  static void Describe(Type<DEquip_LA>& type);
  void OnEquip() override;
  void OnUnequip() override;
  /// One burst of both jets, at most one per `coolTime` across both forms; nothing while not worn.
  void EffectPlay();
  void OnJump_Human() { EffectPlay(); }
  /// The burst `waitTime` after the take-off.
  void OnJump_Deer();

  Ref<ParticleSystem> Jet_R, Jet_L;
  Ref<AudioSource> sfx_exp_boost;
  float waitTime = 0.2f;  // seconds of game time
  float coolTime = 1;     // seconds of game time
  float lastTime = -1e9f;

  // The jump multipliers worn and not: the deer's jump height 21 against 7, the human's power 40 against 20.
  static constexpr float kDeerJumpWorn = 21, kDeerJumpBare = 7;
  static constexpr float kHumanJumpWorn = 40, kHumanJumpBare = 20;

 private:
  Routine BurstLater();
  void SetJumps(float deer, float human);
  float baseJumpHeight_ = -1;  // the deer's jump height at multiplier 7, metres; -1 until first worn
  float baseJumpPower_ = -1;   // the human form's take-off speed at power 20, m/s
};

/// On a jump state: fires the leg jets when the state is entered.
class DeerJumpBehaviour : public StateBehaviour {
 public:
  static void Describe(Type<DeerJumpBehaviour>&) {}
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;

  Ref<DEquip_LA> la;
};

/// The deer form's locomotion and the human form's jump, or nullptr without a hub.
AnimalLocomotion* DeerLocomotion();
JumpAbility* HumanJump();

}  // namespace stagor
