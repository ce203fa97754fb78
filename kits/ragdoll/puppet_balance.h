#pragma once
// Balance of a standing puppet. While balanced the puppet's bodies ride on the animation; a blow whose
// impulse reaches `knockOverImpulse` (or a call to KnockOver) lets them fall. Once the bodies have come to
// rest the character's root is put where the hips lie and the puppet stands up again: the state then reads
// getting up for `getUpTime` seconds and balanced after it.
//
//   {"type": "PuppetBalance", "puppet": "Puppet", "knockOverImpulse": 60, "getUpDelay": 2}
//
// Every collision of a muscle's body is handed on through `collisionImpulse` with its impulse (N·s); the
// lose- and regain-balance events are raised for code (signals) and for scene bindings (event lists).
#include <string>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/event_list.h"
#include "engine/core/signal.h"
#include "engine/core/type.h"

namespace stagor {

class Animator;
class Puppet;
class Transform;
struct Collision;

enum class BalanceState { Balanced = 0, KnockedOver = 1, GettingUp = 2 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<BalanceState> kBalanceStateNames[] = {{BalanceState::Balanced, "Balanced"},
                                                               {BalanceState::KnockedOver, "KnockedOver"},
                                                               {BalanceState::GettingUp, "GettingUp"}};
static_assert(EnumRowsDense(kBalanceStateNames));

class PuppetBalance : public Behaviour {
 public:
  static void Describe(Type<PuppetBalance>& type);

  Ref<Puppet> puppet;
  /// The character moved back to the fallen body when it stands up; empty: this object.
  Ref<Transform> root;
  /// Told "isGettingUp" while standing up, when set.
  Ref<Animator> animator;
  std::string gettingUpBool = "isGettingUp";
  float knockOverImpulse = 60;  // N·s of one collision that knocks the character over
  float getUpDelay = 2;         // seconds down at least
  float restSpeed = 0.4f;       // m/s of the hips below which the fallen body counts as at rest
  float maxDownTime = 6;        // seconds after which it stands up even if the body still rolls
  float getUpTime = 1;          // seconds of getting up
  BalanceState state = BalanceState::Balanced;

  EventList onLoseBalance, onRegainBalance;
  Signal<> loseBalance, regainBalance;
  Signal<const Collision&, float> collisionImpulse;

  /// The state as a number: 0 balanced, 1 knocked over, 2 getting up.
  int State() const { return int(state); }
  bool IsBalanced() const { return state == BalanceState::Balanced; }
  /// Lets the puppet fall at once (no effect unless balanced).
  void KnockOver();
  /// Called by the bodies' contact relays.
  void ReportCollision(const Collision& collision);

  void OnStart() override;
  void OnDisable() override;
  void OnFixedStep() override;

 private:
  void StandUp();
  float downTime_ = 0;
  float upTime_ = 0;
};

/// Added by the balance to each body of its puppet: hands the body's collisions on.
class PuppetContact : public Behaviour {
 public:
  static void Describe(Type<PuppetContact>& type);
  Ref<PuppetBalance> balance;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace stagor
