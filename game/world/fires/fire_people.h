#pragma once
// Who fires involve: the buildings a fire accident sets alight with the victims hidden in them, the
// victims who lose life until somebody carries them away, and the fire fighter who walks to the oldest
// fire, sprays at it, and walks home when it is out.
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class AudioSource;
class Fire;
class LookAt;
class NavMeshAgent;
class NPCRoot;
class ParticleSystem;
class Transform;
class FireVictim;

class FireBuilding : public UpdateFromEx {
 public:
  static void Describe(Type<FireBuilding>& type);
  void OnStart() override;
  /// A fire at `firePosition`, and every victim shown and in danger.
  void StartFire();

  std::vector<Ref<FireVictim>> victims;
  Ref<Transform> firePosition;
};

class FireVictim : public UpdateFromEx {
 public:
  static constexpr float kTick = 3;   // seconds between burns
  static constexpr int kRating = 10;  // popularity of its kind each burn
  static constexpr float kBurn = 10;  // life lost each burn
  static constexpr float kRescueDistance = 10;
  static constexpr int kLoveBubbles = 10;
  static constexpr float kLoveGap = 5;

  static void Describe(Type<FireVictim>& type);
  void OnStart() override;
  void UpdateMe() override;
  /// The burns, without a building fire.
  void StartFire();

  bool isRescued = false;
  Ref<NPCRoot> nPCRoot;
  Vec3 initialPosition{0};

 private:
  void TakeStart();
  Routine inFire();
  Routine rescued();
  bool took_ = false;
};

class FireFighter : public UpdateFromEx {
 public:
  enum class State { Wait = 0, Attack = 1, Return = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<State> kStateNames[] = {
      {State::Wait, "Wait"}, {State::Attack, "Attack"}, {State::Return, "Return"}};
  static_assert(EnumRowsDense(kStateNames));
  static constexpr float kSprayDistance = 15;

  static void Describe(Type<FireFighter>& type);
  void OnStart() override;
  void UpdateMe() override;
  void StartAttacking(Fire* target);
  void EndFire();
  void SetDestination(const Vec3& position);

  Ref<ParticleSystem> water;
  Ref<LookAt> aimIK;
  Ref<NavMeshAgent> agent;
  Ref<AudioSource> audioSource;
  State state = State::Wait;
  Ref<Fire> targetFire;
  Vec3 initialPosition{0};
};

}  // namespace stagor
