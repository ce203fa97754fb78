#pragma once
// The giant dog of the present city. It punches with two long arms and stomps; each arm is pinned by a
// police car. A broken car raises that arm's floor switch, and pressing the switch tears the arm off.
// With both arms gone the big body gives way to a small spinning dog whose core ends the fight.
#include <string>

#include "engine/anim/state_behaviour.h"
#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/framework/game_types.h"
#include "game/framework/update_manager.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

class Animator;
class CameraShake;
class DogSounds;
class EnemyController;
class Fighter;
class ParticleSystem;
class Switch;

/// The role of one of the dog's weak points.
enum class BossDogHitType { Other = 0, Sheep = 2, Dog = 3, PoliceCarR = 4, PoliceCarL = 5 };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<BossDogHitType> kBossDogHitTypeNames[] = {
    {BossDogHitType::Other, "Other"},
    {BossDogHitType::Sheep, "Sheep"},
    {BossDogHitType::Dog, "Dog"},
    {BossDogHitType::PoliceCarR, "PoliceCarR"},
    {BossDogHitType::PoliceCarL, "PoliceCarL"}};
static_assert(EnumRowsDistinct(kBossDogHitTypeNames));

class BossDog : public UpdateFromEx {
 public:
  /// Each arm only moves forward: its car breaks, then its switch tears it off.
  enum class ArmSTATE { Normal = 0, CarBroken = 1, ArmBroken = 2 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<ArmSTATE> kArmSTATENames[] = {
      {ArmSTATE::Normal, "Normal"}, {ArmSTATE::CarBroken, "CarBroken"}, {ArmSTATE::ArmBroken, "ArmBroken"}};
  static_assert(EnumRowsDense(kArmSTATENames));

  static void Describe(Type<BossDog>& type);
  static constexpr int kLongPunchVoice = 1, kArmTornVoice = 5;
  static constexpr int kImpactSound = 13, kLongPunchSound = 14, kPunchBackSound = 15, kFootSound = 16,
                       kArmTornSound = 19;
  static constexpr float kPitchRandom = 10;   // percent
  static constexpr float kShakeLead = 0.3f;   // the big shake comes this long before the tip lands
  static constexpr float kSwitchDamage = 20;  // what tearing an arm off costs the boss
  static constexpr float kWayCubeWidth = 6, kWayCubeHeight = 2, kWayCubeExtra = 20;

  Ref<Transform> BearSpine_L, BearSpine_R;
  Ref<Transform> Origin_L, Origin_R;
  Ref<Transform> Shoulder_R, Shoulder_L;
  Ref<SceneObject> DogShoulder_R, DogShoulder_L;
  Ref<SceneObject> BearRagdoll_R, BearRagdoll_L;
  Ref<SceneObject> DogHead;
  float punchDuration = 0.5f;
  float backDuration = 0.5f;
  Ease punchEase = Ease::OutQuad;
  Vec3 lookAtBuffer{0};
  Ref<SceneObject> wayCube;
  Vec3 RotateCarAngles{0};
  float RotatedDuration = 1;
  EffectType DestroyedEfectType = EffectType::Explosion_L;
  Ref<SceneObject> dogOnly;
  Ref<ParticleSystem> bothArmEffect, footEffect;
  Ref<CameraShake> impulseSource_Big, impulseSource_Small;
  Ref<Switch> switch_R, switch_L;
  Ref<SceneObject> arrowParticle;
  float distance_Far = 60, distance_Near = 45;
  bool isIdleFar = false;
  Tween BearSpineTweener;
  ArmSTATE ArmSTATE_R = ArmSTATE::Normal, ArmSTATE_L = ArmSTATE::Normal;

  bool BothArmBroken() const {
    return ArmSTATE_R == ArmSTATE::ArmBroken && ArmSTATE_L == ArmSTATE::ArmBroken;
  }

  void OnStart() override;
  void UpdateMe() override;

  // Clip events.
  void _SpineLong_Start_R() { SpineLong_Start(true); }
  void _SpineLong_Start_L() { SpineLong_Start(false); }
  void _SpineLong_Finish_R() { SpineLong_Finish(true); }
  void _SpineLong_Finish_L() { SpineLong_Finish(false); }
  void _BothArmPunch_Start();
  void _BothArmPunch_Finish();
  void _FootAttack();
  void _ImpulseSmall();
  void _ImpulseBig();
  void _ArrowActivate();
  void _DogStart() {}

  void ReturnArms();
  void HitBoxDestroyed(BossDogHitType hitType);
  void OnSwitchPressed(bool isRight);
  /// Moves the graph to a state by name; a missing one is logged and ignored.
  void SetState(const std::string& stateName);

  EnemyController* Enemy();
  StateGraph* Graph();

 private:
  void SpineLong_Start(bool right);
  void SpineLong_Finish(bool right);
  void ReturnArm(bool right);
  void Voice(int index);
  void Shake(bool big);
  Fighter* FighterScript();
  Animator* AnimatorScript();

  Ref<EnemyController> enemy_;
  Ref<Fighter> fighter_;
  Ref<Animator> animator_;
  Ref<StateGraph> graph_;
  Ref<DogSounds> sounds_;
};

/// The dog's attack choice, as its choosing state begins: a car-broken arm always throws its long punch;
/// otherwise a punch of a whole arm, both arms or the stomp, at random.
class BossDogTransition : public GraphBehaviour {
 public:
  static void Describe(Type<BossDogTransition>& type);
  Ref<GraphState> _FootAttackState, _PunchState_Both, _PunchState_L, _PunchState_R, _PunchState_L_Long,
      _PunchState_R_Long;
  void OnStateBegin() override;
};

/// On an attack state of the dog's animator: leaving it pulls both arms back.
class BossDogArmTransition : public StateBehaviour {
 public:
  static void Describe(Type<BossDogArmTransition>&) {}
  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override;
};

}  // namespace stagor
