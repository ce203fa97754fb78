#pragma once
// The roaming robot of the present city. It walks after the player, shows its slot of the boss strip
// while the player is near, enters its task on first close contact and attacks in a fixed rotation: two
// normal blows, then one of three skills in turn. Each attack is announced by a warning marker of the HUD
// and hurts only through the robot's skill colliders while that marker shows (and through the fireballs
// of the third skill). Spent, it explodes, counts its task and waits at its respawn point with full life
// until the enemy manager calls it again.
//
// The attack state the HUD holds (markers, `AnimPlayer`, `IsFirstComing`) is shared with the skill
// colliders. A robot killed in the middle of an attack drops that attack whole: flags, marker and
// fireball, so that it attacks again when it returns.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace stagor {

class Animator;
class Collider;
class EnemyController;
class NavMeshAgent;
class SceneObject;
class Transform;

class FreeBossMangger : public Behaviour {
 public:
  static void Describe(Type<FreeBossMangger>& type);
  static constexpr int kSlot = 2;            // Blood2 of the boss strip
  static constexpr float kChaseSqr = 150;    // squared metres beyond which it walks
  static constexpr float kChaseSpeed = 5;    // m/s
  static constexpr float kTurnFactor = 100;  // times the step time, a spherical blend factor
  static constexpr int kBlowsBeforeSkill = 3;

  /// The timed steps of one marked attack: the marker shows after `markerSeconds` and the attack ends
  /// after `endSeconds`, both from its start.
  struct MarkedAttack {
    int marker;  // 1..3: HitSkill1..HitSkill3
    float markerSeconds;
    float endSeconds;
    bool isSkill;
  };
  static constexpr MarkedAttack kNormal{1, 1, 2, false};
  static constexpr MarkedAttack kSkill1{2, 5.1f, 7.1f, true};
  static constexpr MarkedAttack kSkill2{3, 3.05f, 4.3f, true};
  static constexpr float kFireballFirst = 2;  // seconds from the start of skill 3
  static constexpr float kFireballEvery = 2;
  static constexpr int kFireballs = 4;
  static constexpr float kSkill3End = 10.2f;
  static constexpr float kFireballDrop = 1;  // metres below the target

  Ref<Animator> animate;
  Ref<NavMeshAgent> nav;
  Ref<Transform> Target;
  bool IsPugong = false;
  int Num = 1;
  bool Skill2 = false;
  int Skill = 1;
  bool IsPlayAniNow = false;
  bool IsGongJi = false;
  Ref<SceneObject> huoqiu;  // the fireball template

  void OnStart() override;
  void OnFixedStep() override;
  /// The fireball of skill 3 now in the world, if any.
  SceneObject* CurrentFireball() const { return fireball_.Get(); }

 private:
  void StartAttack();
  void Turn();
  /// Drops the running attack at death: flags, markers, the HUD's attack state and the fireball.
  void ClearAttack();
  Routine Marked(MarkedAttack attack);
  Routine Fireballs();
  void EndSkill();
  Ref<EnemyController> life_;
  Ref<SceneObject> fireball_;
};

/// A skill collider of the robot (or its fireball, named "Skill4"): touching the player's hit box while
/// an attack is live costs one hit per marker showing, and a fireball's touch one more.
class FreeBossSkill : public Behaviour {
 public:
  static void Describe(Type<FreeBossSkill>& type);
  static constexpr const char* kFireballName = "Skill4";
  void OnTriggerEnter(Collider& other) override;
};

/// Keeps some of the robot's skill colliders switched on exactly while one HUD marker shows, so that a
/// collider already round the player enters it when its attack goes live.
class FreeBossSkillSwitch : public Behaviour {
 public:
  static void Describe(Type<FreeBossSkillSwitch>& type);
  int marker = 1;  // 1..3: HitSkill1..HitSkill3
  std::vector<Ref<SceneObject>> colliders;
  void OnStart() override { Sync(); }
  void OnFixedStep() override { Sync(); }

 private:
  void Sync();
};

}  // namespace stagor
