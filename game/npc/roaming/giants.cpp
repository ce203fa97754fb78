/*
 * Steers a chasing giant and a beam-firing snake frame by frame, and lets state graphs move other
 * giants or fire their emitters. The chaser takes its distance, boss slot, task and death from
 * RoamingBoss, and adds only navigation and spray. The snake keeps its own flags and one delayed
 * routine. Both the snake and AgentBeam fire through KoalaBeam, where BeamStart must come before
 * BeamFinish has a beam to end. Emitters go on aiming by themselves between those calls, so
 * whoever fires them handles timing alone.
 */
#include "game/npc/roaming/giants.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "game/combat/beams.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/effect_manager.h"
#include "game/framework/player_link.h"
#include "game/npc/enemy_controller.h"
#include "game/npc/roaming/roaming_boss.h"
#include "game/screens/ui_manager.h"
#include "game/world/era/era_manager.h"

namespace stagor {

namespace {

/// Takes the player's hit box as target when there is a player; the approach runs only in the future era.
void TakeTarget(Ref<Transform>& target, bool& isEnabled) {
  // A target set beforehand survives when no player is found, so the test below can still pass on
  // it.
  if (Transform* found = RoamingBoss::PlayerHitBox()) target = found;
  // Era and target are judged here once; the update methods read only the stored result until the
  // next call.
  isEnabled = EraManager::CurrentEra() == EraType::Future && target;
}

/// One step straight at the target, vertical included.
void Approach(Transform& self, const Transform& target, float speed) {
  // Normalizing makes the pace independent of distance: speed 1 over a 0.02 s frame moves 0.02
  // units, near or far.
  self.SetPosition(self.Position() +
                   math::Normalize(target.Position() - self.Position()) * speed * Time::Delta());
}

}  // namespace

void BigSaruControl::Describe(Type<BigSaruControl>& type) {
  type.Field("animate", &BigSaruControl::animate)
      .Field("Target", &BigSaruControl::Target)
      .Field("nav", &BigSaruControl::nav)
      .Field("EF", &BigSaruControl::EF)
      .Method("PlayEffect", &BigSaruControl::PlayEffect);
}

// An animator or agent that is already set is kept, while life_ is looked up afresh.
void BigSaruControl::OnStart() { RoamingBoss::TakeParts(*this, animate, nav, life_); }

void BigSaruControl::UpdateMe() {
  EnemyController* life = life_.Get();
  // Track renews Target every frame. A negative result means there is no player or no life, so
  // past the return both pointers can be used without further tests.
  const float d2 = RoamingBoss::Track(GetTransform(), Target, life, kSlot, TaskKind::HouGe);
  if (d2 < 0) return;
  Transform* target = Target.Get();
  if (nav) {
    // Compared squared, so 200 means about 14.1 m: at 15 m (225) it runs, at 14 m (196) it sprays.
    // Height counts in this distance.
    if (d2 > kChaseSqr) {
      nav->SetEnabled(true);
      nav->speed = kChaseSpeed;
    } else {
      PlayEffect(0);
      // It keeps after the target but comes to rest at the agent's stopping distance, its spray reach.
      Vec3 apart = target->Position() - GetTransform().Position();
      // Height is dropped so that a raised hit box does not keep it walking: 3 m away and 2 m up
      // counts as 3 m, not 3.6.
      apart.y = 0;
      // Set anew on every near frame, so the agent is released as soon as the player steps out of
      // reach.
      nav->SetIsStopped(glm::length(apart) <= nav->stoppingDistance);
    }
    // The player moves, so the destination is renewed in both branches.
    nav->SetDestination(target->Position());
  }
  // The respawn point comes from the HUD. Without one, null is passed and the boss is refilled
  // where it died.
  UIManager* hud = UIManager::Instance();
  RoamingBoss::DieWhenSpent(*life, kSlot, TaskKind::HouGe, hud ? hud->Boss_BigSaurPostion.Get() : nullptr);
}

void BigSaruControl::PlayEffect(int /*EffectNumber*/) {
  if (!EF.ParticleObject) return;
  if (auto* particles = EF.ParticleObject->GetComponent<ParticleSystem>()) particles->Play();
}

void KoalaBeam::Describe(Type<KoalaBeam>& type) {
  type.Field("target", &KoalaBeam::target)
      .Field("speed", &KoalaBeam::speed)
      .Field("Shot2", &KoalaBeam::Shot2)
      .Field("Wave", &KoalaBeam::Wave)
      .Field("NowShot", &KoalaBeam::NowShot)
      .Field("targetObj", &KoalaBeam::targetObj)
      .Method("BeamStart", &KoalaBeam::BeamStart)
      .Method("BeamFinish", &KoalaBeam::BeamFinish);
}

void KoalaBeam::OnStart() {
  target = RoamingBoss::PlayerHitBox();
  // An aim object assigned beforehand is kept. A new one starts one unit ahead, so the emitter's
  // first look direction is the one it already has.
  if (!targetObj) {
    targetObj = &World::CreateObject("Beam Target Object");
    targetObj->GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward());
  }
}

void KoalaBeam::UpdateMe() {
  if (!target || !targetObj) return;
  Transform& aim = targetObj->GetTransform();
  // Closes a share of the remaining gap each frame: speed 1 at 0.02 s covers 2 percent. The aim
  // therefore slows as it nears and stays behind a moving player.
  aim.SetPosition(math::Lerp(aim.Position(), target->Position(), Time::Delta() * speed));
  GetTransform().SetRotation(math::LookRotation(aim.Position() - GetTransform().Position()));
}

void KoalaBeam::BeamStart() {
  Transform& self = GetTransform();
  auto* param = GetComponent<BeamParam>();
  if (Wave) {
    // The wave is not parented, so it stays where it was fired while the emitter keeps turning.
    SceneObject& wave = World::Instantiate(*Wave, self.Position(), self.Rotation());
    wave.GetTransform().Rotate({-kWaveTilt, 0, 0});
    if (auto* ring = wave.GetComponent<BeamWave>(); ring && param) ring->col = param->BeamColor;
  }
  if (Shot2) {
    // NowShot holds one beam, the latest; that is the only one BeamFinish can reach.
    NowShot = &World::Instantiate(*Shot2, self.Position(), self.Rotation());
    Transform& shot = NowShot->GetTransform();
    // As a child, the beam follows the emitter's aim from UpdateMe for as long as it lives.
    shot.SetParent(&self);
    if (param) {
      // Multiplies the template's own scale instead of replacing it, so differently sized
      // templates keep their proportions.
      shot.SetLocalScale(shot.LocalScale() * param->Scale);
      if (auto* shotParam = NowShot->GetComponent<BeamParam>()) shotParam->SetBeamParam(*param);
    }
  }
}

void KoalaBeam::BeamFinish() {
  // Nothing has been fired yet, which is normal when the snake resets during its delay.
  if (!NowShot) return;
  if (auto* param = NowShot->GetComponent<BeamParam>()) param->bEnd = true;
}

void SnakeControl::Describe(Type<SnakeControl>& type) {
  type.Field("LeftBeam", &SnakeControl::LeftBeam)
      .Field("RightBeam", &SnakeControl::RightBeam)
      .Field("StartBeam", &SnakeControl::StartBeam)
      .Field("End", &SnakeControl::End)
      .Field("Target", &SnakeControl::Target)
      .Field("vecLookAtPos", &SnakeControl::vecLookAtPos);
}

void SnakeControl::OnStart() {
  life_ = GetComponent<EnemyController>();
  StartBeam = false;
  End = false;
}

// Taking the method as a parameter lets start and finish share one loop; a missing emitter or
// component is skipped, so one beam can work alone.
void SnakeControl::EachBeam(void (KoalaBeam::*call)()) {
  for (SceneObject* emitter : {LeftBeam.Get(), RightBeam.Get()})
    if (emitter)
      if (auto* beam = emitter->GetComponent<KoalaBeam>()) (beam->*call)();
}

void SnakeControl::OnFrame() {
  EnemyController* life = life_.Get();
  if (!life) return;
  Transform& self = GetTransform();
  // At full life no slot is requested, so an unhurt snake stays off the boss strip.
  if (life->HP > 0 && life->HP < kFullLife) RoamingBoss::ShowSlot(kSlot, life->HP);
  if (life->HP <= 0) {
    RoamingBoss::HideSlot(kSlot);
    EffectManager::EffectPlay(EffectType::Explosion_L, self.Position());
    Owner().SetActive(false);
  }
  // The activity test matters when one hit takes HP from 100 to 0: the block above has just
  // switched the snake off, and no task or beams may start then.
  if (life->HP < kFullLife && !StartBeam && Owner().ActiveInHierarchy()) {
    GameDate::TaskEnter(TaskKind::DaShe);
    // Latched so that later wounds do not start a second routine.
    StartBeam = true;
    Log::Info("11111");
    Target = RoamingBoss::PlayerHitBox();
    if (Target) {
      vecLookAtPos = Target->Position();
      // Levelled to the snake's own height, so it turns about the vertical axis without pitching.
      vecLookAtPos.y = self.Position().y;
      self.SetRotation(math::LookRotation(vecLookAtPos - self.Position()));
    }
    // The id is kept so that the reset below can cancel beams still waiting.
    pendingBeams_ = StartRoutine(BeamsLater());
  }
  // An empty health means no player and does not count as a death. End lets this block run once
  // per OnStart.
  if (std::optional<float> health = PlayerLink::Health(); health && *health <= 0 && !End) {
    RoamingBoss::HideSlot(kSlot);
    // Full life also keeps the wound check above from firing again on the next frame, now that
    // StartBeam is cleared.
    life->HP = kFullLife;
    StartBeam = false;
    // A reset inside the delay would otherwise start beams that nothing ends.
    if (pendingBeams_) StopRoutine(pendingBeams_);
    pendingBeams_ = {};
    EachBeam(&KoalaBeam::BeamFinish);
    End = true;
  }
}

Routine SnakeControl::BeamsLater() {
  co_await Seconds(kBeamDelay);
  // The wait is over, so the id is dropped; from here a reset ends the beams through BeamFinish.
  pendingBeams_ = {};
  EachBeam(&KoalaBeam::BeamStart);
}

void AgentApproachKoala::Describe(Type<AgentApproachKoala>& type) {
  type.Field("speed", &AgentApproachKoala::speed)
      .Field("target", &AgentApproachKoala::target)
      .Field("isEnabled", &AgentApproachKoala::isEnabled);
}

// Judged once per graph start, so a change of era afterwards has no effect until then.
void AgentApproachKoala::OnGraphStart() { TakeTarget(target, isEnabled); }

void AgentApproachKoala::OnStateUpdate() {
  if (isEnabled && target) Approach(Graph()->GetTransform(), *target, speed);
}

void AgentApproachSaru::Describe(Type<AgentApproachSaru>& type) {
  type.Field("speed", &AgentApproachSaru::speed)
      .Field("target", &AgentApproachSaru::target)
      .Field("isEnabled", &AgentApproachSaru::isEnabled)
      .Field("minDistance", &AgentApproachSaru::minDistance);
}

void AgentApproachSaru::OnStateBegin() {
  TakeTarget(target, isEnabled);
  BGMManager::PlayBGM_KOALA();
}

void AgentApproachSaru::OnStateUpdate() {
  if (!isEnabled || !target) return;
  Transform& self = Graph()->GetTransform();
  // Measured in three dimensions: with minDistance 5 it steps at 5.1 and stands at 5.
  if (glm::length(target->Position() - self.Position()) > minDistance) Approach(self, *target, speed);
}

// Runs whenever the state ends, whether or not anything died.
void AgentApproachSaru::OnStateEnd() { BGMManager::PlayBGM_KOALA_DIED(); }

void AgentBeam::Describe(Type<AgentBeam>& type) {
  type.Field("KoalaBeams", &AgentBeam::KoalaBeams).Field("audioSource", &AgentBeam::audioSource);
}

void AgentBeam::OnStateBegin() {
  for (const Ref<KoalaBeam>& beam : KoalaBeams)
    if (beam) beam->BeamStart();
  BGMManager::PlayBGM_KOALA();
  if (audioSource) audioSource->Play();
}

// Mirrors OnStateBegin, so each beam, the music and the sound last exactly as long as the state.
void AgentBeam::OnStateEnd() {
  Log::Info("BeamFin");
  for (const Ref<KoalaBeam>& beam : KoalaBeams)
    if (beam) beam->BeamFinish();
  BGMManager::PlayBGM_KOALA_DIED();
  if (audioSource) audioSource->Stop();
}

}  // namespace stagor
