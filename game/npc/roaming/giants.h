#pragma once
// The giant monkey that roams the present city, the big snake that answers its first wound with two
// beams, the beam emitter they share with the future's giant koalas, and three behaviours of the state
// graphs of beam-firing giants.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/framework/data_assets.h"
#include "game/framework/update_manager.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

class Animator;
class AudioSource;
class EnemyController;
class NavMeshAgent;
class SceneObject;
class Transform;

/// The giant monkey: chases the player, fills its slot of the boss strip while near, enters its task on
/// first close contact, sprays its attack particles (which hurt through their own attack component) when
/// close, and when spent counts its task and waits at its respawn point with full life.
class BigSaruControl : public UpdateFromEx {
 public:
  static void Describe(Type<BigSaruControl>& type);
  static constexpr int kSlot = 0;          // Blood0
  static constexpr float kChaseSqr = 200;  // squared metres beyond which it runs after the player
  static constexpr float kChaseSpeed = 5;

  Ref<Animator> animate;
  Ref<Transform> Target;
  Ref<NavMeshAgent> nav;
  Effect EF;  // its ParticleObject holds the attack particles

  void OnStart() override;
  void UpdateMe() override;
  /// Plays the attack particles; the number is not used.
  void PlayEffect(int EffectNumber);

 private:
  Ref<EnemyController> life_;
};

/// A beam emitter: aims through a lagging aim point that trails the player, and starts and ends a beam.
class KoalaBeam : public UpdateFromEx {
 public:
  static void Describe(Type<KoalaBeam>& type);
  static constexpr float kWaveTilt = 90;  // degrees about the left axis

  Ref<Transform> target;
  float speed = 1;
  Ref<SceneObject> Shot2;  // template: the beam
  Ref<SceneObject> Wave;   // template: the muzzle wave
  Ref<SceneObject> NowShot;
  Ref<SceneObject> targetObj;

  void OnStart() override;
  void UpdateMe() override;
  void BeamStart();
  /// Ends the running beam; `NowShot` keeps pointing at it.
  void BeamFinish();
};

/// The big snake: its first wound enters its task and, after a turn to the player and 2 s, opens fire with
/// both beams; it explodes and goes at HP 0; the player's first death resets it once.
class SnakeControl : public Behaviour {
 public:
  static void Describe(Type<SnakeControl>& type);
  static constexpr int kSlot = 1;         // Blood1
  static constexpr float kBeamDelay = 2;  // seconds from the wound to the beams
  static constexpr float kFullLife = 100;

  Ref<SceneObject> LeftBeam, RightBeam;
  bool StartBeam = false;
  bool End = false;
  Ref<Transform> Target;
  Vec3 vecLookAtPos{0};

  void OnStart() override;
  void OnFrame() override;

 private:
  Routine BeamsLater();
  void EachBeam(void (KoalaBeam::*call)());
  Ref<EnemyController> life_;
  RoutineId pendingBeams_{};
};

/// On a giant's graph state: in the future era, walks it straight at the player while the state runs.
class AgentApproachKoala : public GraphBehaviour {
 public:
  static void Describe(Type<AgentApproachKoala>& type);
  float speed = 1;
  Ref<Transform> target;
  bool isEnabled = false;
  void OnGraphStart() override;
  void OnStateUpdate() override;
};

/// The same approach, judged each time the state begins and stopping `minDistance` short; it also runs the
/// koala boss music while the state lasts.
class AgentApproachSaru : public GraphBehaviour {
 public:
  static void Describe(Type<AgentApproachSaru>& type);
  float speed = 1;
  Ref<Transform> target;
  bool isEnabled = false;
  float minDistance = 0;
  void OnStateBegin() override;
  void OnStateUpdate() override;
  void OnStateEnd() override;
};

/// Fires every listed emitter while the state lasts, with the koala boss music and a sound.
class AgentBeam : public GraphBehaviour {
 public:
  static void Describe(Type<AgentBeam>& type);
  std::vector<Ref<KoalaBeam>> KoalaBeams;
  Ref<AudioSource> audioSource;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

}  // namespace stagor
