#pragma once
// The last fight of the future: a pair of armed deer in the arena. The first fights alone; at half its
// life a stand-up sequence plays and the second joins. Each dodges when the player's blow or shot reaches
// the sensor in front of it (hidden while it attacks), fires twin guns and drops weapon pickups. When both
// are down the end sequence plays. The gate in the future city opens once the future's disaster level
// has reached A.
#include "game/framework/singleton.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

class EnemyController;
class EnemyGunWithoutHit;
class ValueBar;

class BossDeer : public Behaviour {
 public:
  static void Describe(Type<BossDeer>& type);

  Ref<StateGraph> statraFSM;  // "Appear", "Dodge", "Die", the walk and attack states
  Ref<EnemyGunWithoutHit> gunR, gunL;
  Ref<SceneObject> hitChecker;  // the dodge sensor
  Ref<Transform> dropPosition;
  bool isDeer2 = false;
  bool isFirstDropGun = true;  // the gun pickup is still to come

  void OnStart() override;
  /// Shows or hides the dodge sensor.
  void HitCheck(bool isEnable);
  void Dodge();
  /// Back to "Appear".
  void ResetStatra();

  // Clip events.
  void Fire_Both();
  void Fire_R();
  void Fire_L();
  /// The first time only: a pistol (first deer) or a rifle (second deer) pickup.
  void DropGun();
  void DropKatana();
  void DropLightSaber();
  void SoundHead();
  void SoundKatana() {}
  void SoundLightSaber() {}

  static constexpr int kHeadSound = 29;

 private:
  void GoTo(const char* state);
  Vec3 DropPoint() const;
};

/// The dodge sensor: a player blow or shot reaching it deals nothing and makes its deer dodge.
class BossDeerHitChecker : public Behaviour {
 public:
  static void Describe(Type<BossDeerHitChecker>& type);
  static constexpr const char* kTag = "BossDeerHitChecker";
  Ref<BossDeer> bossDeer;
  void OnHit();
};

class BossDeerManager : public SingletonSerializedBehaver<BossDeerManager> {
 public:
  static void Describe(Type<BossDeerManager>& type);
  static constexpr float kStandHP = 50;  // the first deer's life when the second joins

  Ref<EnemyController> deer1, deer2;
  Ref<BossDeer> bossDeer1;
  bool IsPlayed_Stand = false;
  bool IsPlayed_End = false;
  Ref<ValueBar> deer1HP, deer2HP;
  Ref<SceneObject> deer2HPObject;
  Ref<SceneObject> Boss2;  // the second deer, inactive until it joins

  static void ChangedHP(int hp, bool isDeer2);
  static void PlayTimeline_Stand();
  static void PlayTimeline_End();
  void PlayBGM();
  void OnStart() override;

 private:
  void Stand();
  void End();
  static void SetBar(ValueBar* bar, int hp);
};

/// On an attack state of a deer's graph: the dodge sensor is hidden while the attack lasts.
class BossDeerAttackFlag : public GraphBehaviour {
 public:
  static void Describe(Type<BossDeerAttackFlag>& type);
  Ref<BossDeer> bossDeer;
  void OnStateBegin() override;
  void OnStateEnd() override;
};

/// On a walk state: the first phase's way on, or the second's once the second deer has joined.
class BossDeerWalkTransition : public GraphBehaviour {
 public:
  static void Describe(Type<BossDeerWalkTransition>& type);
  Ref<GraphState> _FirstState, _SecondState;
  void OnStateBegin() override;
};

/// The way to the arena in the future city: open (with its zone) once the future has reached level A,
/// else a spinning hologram of the dog stands in it.
class BossDeerGate : public Behaviour {
 public:
  static void Describe(Type<BossDeerGate>& type);
  Ref<SceneObject> gateObject, dogHolo;
  void GateActive(bool active);
  void OnStart() override;
};

}  // namespace stagor
