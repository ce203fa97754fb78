/*
 * Runs a roaming boss that chases the player, picks attacks in a fixed rotation and times them
 * with routines. The fixed step decides between walking and attacking, and the flags IsPugong and
 * Skill2 hold back a new attack while one runs. The routines publish their progress on the HUD: a
 * marker, AnimPlayer while the attack is live and IsFirstComing once it has hit. The skill
 * colliders read that state to decide whether a touch costs health, and a switch component turns
 * colliders on and off with a marker.
 */
#include "game/npc/roaming/free_boss.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider_components.h"
#include "game/framework/player_link.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/roaming/roaming_boss.h"
#include "game/screens/ui_manager.h"

namespace stagor {

namespace {

// Null stands both for a missing HUD and for an index outside 1 to 3. The helpers below take it as
// a hidden marker, so the boss code needs no check of its own.
SceneObject* Marker(int index) {
  UIManager* hud = UIManager::Instance();
  if (!hud) return nullptr;
  switch (index) {
    case 1:
      return hud->HitSkill1.Get();
    case 2:
      return hud->HitSkill2.Get();
    case 3:
      return hud->HitSkill3.Get();
    default:
      return nullptr;
  }
}

void ShowMarker(int index, bool shown) {
  if (SceneObject* marker = Marker(index)) marker->SetActive(shown);
}

bool MarkerShown(int index) {
  SceneObject* marker = Marker(index);
  return marker && marker->ActiveSelf();
}

void SetAttackLive(bool live) {
  if (UIManager* hud = UIManager::Instance()) hud->AnimPlayer = live;
}

void SetFirstComing(bool hit) {
  if (UIManager* hud = UIManager::Instance()) hud->IsFirstComing = hit;
}

/// The attack has gone live: it may hurt, once.
void GoLive() {
  // Both flags are needed: FreeBossSkill ignores touches unless AnimPlayer is set and
  // IsFirstComing is clear.
  SetAttackLive(true);
  SetFirstComing(false);
}

void HitPlayer() { PlayerLink::AddHealthLevels(-1); }

}  // namespace

void FreeBossMangger::Describe(Type<FreeBossMangger>& type) {
  type.Field("animate", &FreeBossMangger::animate)
      .Field("nav", &FreeBossMangger::nav)
      .Field("Target", &FreeBossMangger::Target)
      .Field("IsPugong", &FreeBossMangger::IsPugong)
      .Field("Num", &FreeBossMangger::Num)
      .Field("Skill2", &FreeBossMangger::Skill2)
      .Field("Skill", &FreeBossMangger::Skill)
      .Field("IsPlayAniNow", &FreeBossMangger::IsPlayAniNow)
      .Field("IsGongJi", &FreeBossMangger::IsGongJi)
      .Field("huoqiu", &FreeBossMangger::huoqiu);
}

void FreeBossMangger::OnStart() {
  RoamingBoss::TakeParts(*this, animate, nav, life_);
  IsPlayAniNow = false;
  IsGongJi = false;
}

void FreeBossMangger::OnFixedStep() {
  EnemyController* life = life_.Get();
  const float d2 = RoamingBoss::Track(GetTransform(), Target, life, kSlot, TaskKind::GaoDa);
  // Below zero the step ends here. The code after it uses target and life unchecked, so it relies
  // on any other result meaning that both exist.
  if (d2 < 0) return;
  Transform* target = Target.Get();
  // Both sides are squared, which avoids a root: 150 is a distance of about 12.2 metres.
  if (d2 > kChaseSqr) {
    if (animate) animate->Play("Walk_01");
    if (nav) {
      nav->SetEnabled(true);
      nav->SetDestination(target->Position());
      nav->speed = kChaseSpeed;
    }
  } else {
    IsGongJi = true;
    if (!IsPugong && !Skill2) StartAttack();
  }
  if (life->HP <= 0) {
    // The attack is dropped before the death handling, so no marker or fireball stays behind and
    // the blocking flags cannot stop later attacks.
    ClearAttack();
    UIManager* hud = UIManager::Instance();
    RoamingBoss::DieWhenSpent(*life, kSlot, TaskKind::GaoDa, hud ? hud->Free_BOSSPostion.Get() : nullptr);
  }
}

void FreeBossMangger::StartAttack() {
  // Num starts at 1 and each normal blow adds 1, so two blows bring it to 3 and the third attack
  // is a skill. Resetting it to 1 starts the count again.
  if (Num >= kBlowsBeforeSkill) {
    Skill2 = true;
    Num = 1;
    if (Skill == 1) {
      ShowMarker(2, false);
      Turn();
      if (animate) animate->Play("Atk_0012");
      StartRoutine(Marked(kSkill1));
      Skill = 2;
    } else if (Skill == 2) {
      Skill = 3;
      ShowMarker(3, false);
      Turn();
      if (animate) animate->Play("Atk_0013");
      StartRoutine(Marked(kSkill2));
    } else {
      Skill = 1;
      Turn();
      if (animate) animate->Play("Atk_0014");
      StartRoutine(Fireballs());
    }
  } else {
    Turn();
    ShowMarker(1, false);
    if (animate) animate->Play("Atk_01", 0, 0);
    StartRoutine(Marked(kNormal));
  }
  IsPlayAniNow = true;
  // The agent is off during the attack so that it does not steer the body; here only the chase
  // branch enables it again.
  if (nav) nav->SetEnabled(false);
  SetAttackLive(false);
}

void FreeBossMangger::Turn() {
  if (!Target) return;
  Transform& self = GetTransform();
  const Vec3 look = Target->Position() - self.Position();
  // The blend factor grows with the step: at 0.01 seconds it is 1, which is the whole turn at
  // once.
  self.SetRotation(math::Slerp(self.Rotation(), math::LookRotation(look), kTurnFactor * Time::FixedDelta()));
}

Routine FreeBossMangger::Marked(MarkedAttack attack) {
  if (!attack.isSkill) {
    IsPugong = true;
    Num += 1;
  }
  co_await Seconds(attack.markerSeconds);
  ShowMarker(attack.marker, true);
  GoLive();
  // Both times count from the start of the attack, so only the difference is left to wait: 7.1
  // less 5.1 gives the first skill 2 live seconds.
  co_await Seconds(attack.endSeconds - attack.markerSeconds);
  if (attack.isSkill) {
    EndSkill();
  } else {
    IsPugong = false;
    IsPlayAniNow = false;
    SetAttackLive(false);
  }
  ShowMarker(attack.marker, false);
}

// Fireballs appear at 2, 4, 6 and 8 seconds, each replacing the one before, and the last goes at
// 10. The closing wait is 10.2 - 2 - 2 * 4 = 0.2 seconds, so changing the count or the interval
// must keep that above zero.
Routine FreeBossMangger::Fireballs() {
  co_await Seconds(kFireballFirst);
  GoLive();
  for (int i = 0; i < kFireballs; ++i) {
    if (i > 0) {
      co_await Seconds(kFireballEvery);
      if (fireball_) World::Destroy(fireball_.Get());
    }
    if (huoqiu && Target)
      fireball_ = &World::Instantiate(*huoqiu, Target->Position() - Vec3(0, kFireballDrop, 0),
                                      huoqiu->GetTransform().Rotation());
  }
  co_await Seconds(kFireballEvery);
  if (fireball_) World::Destroy(fireball_.Get());
  fireball_ = nullptr;
  // With the last ball gone, this closes the attack to further hits until GoLive opens the next
  // one.
  SetFirstComing(true);
  co_await Seconds(kSkill3End - kFireballFirst - kFireballEvery * kFireballs);
  EndSkill();
}

void FreeBossMangger::EndSkill() {
  Skill2 = false;
  if (nav) nav->SetIsStopped(false);
  IsPlayAniNow = false;
  SetAttackLive(false);
}

void FreeBossMangger::ClearAttack() {
  IsPugong = false;
  Skill2 = false;
  IsPlayAniNow = false;
  for (int marker = 1; marker <= 3; ++marker) ShowMarker(marker, false);
  SetAttackLive(false);
  if (fireball_) World::Destroy(fireball_.Get());
  fireball_ = nullptr;
}

void FreeBossSkill::Describe(Type<FreeBossSkill>&) {}

void FreeBossSkill::OnTriggerEnter(Collider& other) {
  const bool isFireball = Owner().name == kFireballName;
  if (other.Owner().tag != "DHitBox") return;
  if (!(MarkerShown(1) || MarkerShown(2) || MarkerShown(3) || isFireball)) return;
  UIManager* hud = UIManager::Instance();
  // The hit flag is read once, before the loop sets it, so one touch still pays for every marker
  // showing. Later touches stop here until the next GoLive.
  if (!hud || !hud->AnimPlayer || hud->IsFirstComing) return;
  bool first = true;
  for (int marker = 1; marker <= 3; ++marker) {
    if (!MarkerShown(marker)) continue;
    HitPlayer();
    ShowMarker(marker, false);
    SetFirstComing(true);
    if (first) Log::Info("111111111");
    first = false;
  }
  // A fireball's hit leaves IsFirstComing clear, so the next ball of the same skill can hurt too.
  // A ball touching while one marker shows costs two hits.
  if (isFireball && Owner().ActiveInHierarchy()) HitPlayer();
}

void FreeBossSkillSwitch::Describe(Type<FreeBossSkillSwitch>& type) {
  type.Field("marker", &FreeBossSkillSwitch::marker).Field("colliders", &FreeBossSkillSwitch::colliders);
}

void FreeBossSkillSwitch::Sync() {
  const bool on = MarkerShown(marker);
  // Only colliders in the wrong state are switched, so the fixed step does not set the same state
  // over and over.
  for (const Ref<SceneObject>& collider : colliders)
    if (collider && collider->ActiveSelf() != on) collider->SetActive(on);
}

}  // namespace stagor
