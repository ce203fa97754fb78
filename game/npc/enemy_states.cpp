/*
 * Small behaviours that hang on the states of a state graph and act when a state begins, updates
 * or ends. Many work as a pair: the begin step changes the animator, a sound, a scale or an
 * object, and the end step puts back a saved value or applies a configured one. Components found
 * at begin are kept in the behaviour's fields, so the end step acts on the same object without a
 * search. AgentGetDamage also chooses the next state, from hits and from time.
 */
#include "game/npc/enemy_states.h"

#include <glm/gtx/norm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/timer.h"
#include "game/framework/game_links.h"
#include "game/framework/player_link.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_controller.h"
#include "kits/animal/look_at.h"
#include "kits/state_graph/agent_controller.h"

namespace stagor {

namespace {
/// The character's animator: the one below its moving body, else below the graph's object.
Animator* CharacterAnimator(const GraphBehaviour& behaviour) {
  if (Transform* body = CharacterBody(behaviour))
    if (Animator* found = body->Owner().GetComponentInChildren<Animator>(true)) return found;
  StateGraph* graph = behaviour.Graph();
  return graph ? graph->GetComponentInChildren<Animator>(true) : nullptr;
}

// A reference that is already set wins over the search. The result is stored in the caller's field
// because the end steps read that field directly.
Animator* TakeAnimator(const GraphBehaviour& behaviour, Ref<Animator>& animator) {
  if (!animator) animator = CharacterAnimator(behaviour);
  return animator.Get();
}

Transform* PlayerHurtBox() { return PlayerLink::HurtBox(); }
}  // namespace

void AgentGetDamage::Describe(Type<AgentGetDamage>& type) {
  type.Field("_AttackedState", &AgentGetDamage::_AttackedState)
      .Field("_NotAttackedState", &AgentGetDamage::_NotAttackedState)
      .Field("enemyController", &AgentGetDamage::enemyController)
      .Field("duration", &AgentGetDamage::duration)
      .Field("attackedMoveCount", &AgentGetDamage::attackedMoveCount)
      .Field("attackedCount", &AgentGetDamage::attackedCount)
      .Field("isBoss", &AgentGetDamage::isBoss);
}

void AgentGetDamage::OnStateBegin() {
  // Paired with the Disconnect in OnStateEnd, so hits are counted only while this state runs and
  // entering it again does not leave two connections.
  if (enemyController) enemyController->Attacked.Connect(this, &AgentGetDamage::OnAttacked);
  // The quiet time is measured from the start of the state, so a character that is not hit at all
  // still leaves after `duration`.
  lastAttackedTime = Time::Now();
}

void AgentGetDamage::OnStateUpdate() {
  // Without a _NotAttackedState there is no timeout, and the state then ends only through hits or
  // other behaviours.
  if (_NotAttackedState && Time::Now() - lastAttackedTime >= duration) Transition(_NotAttackedState);
}

void AgentGetDamage::OnStateEnd() {
  if (enemyController) enemyController->Attacked.Disconnect(this, &AgentGetDamage::OnAttacked);
}

void AgentGetDamage::OnAttacked() {
  ++attackedCount;
  // With attackedMoveCount at 3, the first two hits are only counted and the third changes the
  // state. Neither the begin nor the end step touches the count, so it runs on into the next stay.
  // Hits below the limit do not renew lastAttackedTime and so do not put off the timeout.
  if (attackedCount >= attackedMoveCount) {
    lastAttackedTime = Time::Now();
    Transition(_AttackedState);
  } else if (isBoss) {
    Timer::After(this, kBossBarHideSeconds, [] {
      // The hook is tested when the timer fires, not when the timer is set, as it may be unset by
      // then.
      if (GameLinks::hideBossHealthBar) GameLinks::hideBossHealthBar();
    });
  }
}

void AgentAction::Describe(Type<AgentAction>& type) {
  type.Field("triggerName", &AgentAction::triggerName)
      .Field("applyAnimdrive", &AgentAction::applyAnimdrive)
      .Field("animator", &AgentAction::animator);
}

void AgentAction::OnStateBegin() {
  AgentController* controller = Controller();
  // Fetched anew at each begin, replacing whatever the field held; a missing controller clears it,
  // and the end step then does nothing.
  animator = controller ? controller->GetComponentInChildren<Animator>(true) : nullptr;
  if (!animator) return;
  animator->SetTrigger(triggerName);
  // Saved before it is overwritten, so the end step can give back the setting the animator had: if
  // it was off and applyAnimdrive is on, it is off again afterwards.
  applyAnimdrive_Original = animator->applyRootMotion;
  animator->applyRootMotion = applyAnimdrive;
}

void AgentAction::OnStateEnd() {
  if (animator) animator->applyRootMotion = applyAnimdrive_Original;
}

void AgentAngularSpeed::Describe(Type<AgentAngularSpeed>& type) {
  type.Field("speed", &AgentAngularSpeed::speed).Field("baseOffset", &AgentAngularSpeed::baseOffset);
}

void AgentAngularSpeed::OnStateBegin() {
  AgentController* controller = Controller();
  NavMeshAgent* navigation = controller ? controller->Agent() : nullptr;
  if (!navigation) return;
  // Both values stay on the agent after the state ends, because this behaviour has no end step; a
  // state that needs others has to set them itself.
  navigation->angularSpeed = speed;
  navigation->baseOffset = baseOffset;
}

void AgentAnimation::Describe(Type<AgentAnimation>& type) {
  type.Field("agent", &AgentAnimation::agent).Field("animator", &AgentAnimation::animator);
}

void AgentAnimation::OnStateBegin() {
  StateGraph* graph = Graph();
  if (!graph) return;
  if (!agent) agent = graph->GetComponentInChildren<NavMeshAgent>(true);
  // Called for its side effect: it fills the `animator` field that the update reads.
  TakeAnimator(*this, animator);
}

void AgentAnimation::OnStateUpdate() {
  // This is the squared speed, which saves a square root: an agent moving at 3 sends 9. Thresholds
  // on MoveSpeed in the animator therefore have to be squares too.
  if (agent && animator) animator->SetFloat("MoveSpeed", glm::length2(agent->Velocity()));
}

void AgentAnimatorSetBool::Describe(Type<AgentAnimatorSetBool>& type) {
  type.Field("animator", &AgentAnimatorSetBool::animator)
      .Field("paramaterName", &AgentAnimatorSetBool::paramaterName)
      .Field("enable", &AgentAnimatorSetBool::enable);
}

void AgentAnimatorSetBool::OnStateBegin() {
  if (Animator* anim = TakeAnimator(*this, animator)) anim->SetBool(paramaterName, enable);
}

void AgentAnimatorSetBool::OnStateEnd() {
  // Writes the opposite of `enable`, not the value from before the state: with `enable` true the
  // parameter is false afterwards, whatever it was.
  if (animator) animator->SetBool(paramaterName, !enable);
}

void AgentAttack::Describe(Type<AgentAttack>& type) { type.Field("animator", &AgentAttack::animator); }

void AgentAttack::OnStateBegin() {
  Animator* anim = TakeAnimator(*this, animator);
  if (!anim) return;
  // Lets the attack animation itself move the character. The end step switches this off without
  // saving the earlier setting, unlike AgentAction, so a character that uses root motion elsewhere
  // has to turn it on again.
  anim->applyRootMotion = true;
  anim->SetBool("isAttacking", true);
}

void AgentAttack::OnStateEnd() {
  if (!animator) return;
  animator->applyRootMotion = false;
  animator->SetBool("isAttacking", false);
}

void AgentAnimdrive::Describe(Type<AgentAnimdrive>& type) {
  type.Field("animator", &AgentAnimdrive::animator)
      .Field("BeginActive", &AgentAnimdrive::BeginActive)
      .Field("EndActive", &AgentAnimdrive::EndActive);
}

void AgentAnimdrive::OnStateBegin() {
  if (Animator* anim = TakeAnimator(*this, animator)) anim->applyRootMotion = BeginActive;
}

void AgentAnimdrive::OnStateEnd() {
  // The value left behind is a setting of its own, so a state can turn root motion on and leave it
  // on for the next one.
  if (animator) animator->applyRootMotion = EndActive;
}

void AgentApproach::Describe(Type<AgentApproach>& type) { type.Field("speed", &AgentApproach::speed); }

void AgentApproach::OnStateUpdate() {
  // Moves the body straight along its own facing and does no steering, so turning is left to
  // others. Scaling by the frame time keeps the pace equal at any frame rate: speed 2 over half a
  // second covers 1 unit.
  if (Transform* body = CharacterBody(*this))
    body->SetPosition(body->Position() + body->Forward() * speed * Time::Delta());
}

void AgentLookAt::Describe(Type<AgentLookAt>& type) {
  type.Field("_BeginActive", &AgentLookAt::_BeginActive)
      .Field("_EndActive", &AgentLookAt::_EndActive)
      .Field("lookAt", &AgentLookAt::lookAt);
}

void AgentLookAt::OnStateBegin() {
  // The look-at component has to be set in the field; there is no search for it, and without one
  // both steps do nothing.
  if (lookAt) lookAt->SetEnabled(_BeginActive);
}

void AgentLookAt::OnStateEnd() {
  if (lookAt) lookAt->SetEnabled(_EndActive);
}

void AgentLookAtDeer::Describe(Type<AgentLookAtDeer>& type) { type.Extends<LookAtTarget>(); }

void AgentLookAtDeer::OnGraphStart() {
  // Read once when the graph starts. If there is no hurt box at that moment, the configured target
  // stays in use.
  if (Transform* hurtBox = PlayerHurtBox()) target.transform = hurtBox;
}

void DeerDistanceTransition::Describe(Type<DeerDistanceTransition>& type) {
  type.Extends<DistanceTransition>();
}

void DeerDistanceTransition::OnGraphStart() {
  // The distance is measured to the same hurt box that AgentLookAtDeer turns to, so facing and
  // range agree on one point.
  if (Transform* hurtBox = PlayerHurtBox()) target.transform = hurtBox;
}

void StatraParticle::Describe(Type<StatraParticle>& type) {
  type.Field("particle", &StatraParticle::particle)
      .Field("BeginActive", &StatraParticle::BeginActive)
      .Field("EndActive", &StatraParticle::EndActive);
}

namespace {
// Accepts null, so the begin and end steps can pass an unset particle straight through.
void PlayOrStop(ParticleSystem* particle, bool play) {
  if (!particle) return;
  if (play)
    particle->Play();
  else
    particle->Stop();
}
}  // namespace

void StatraParticle::OnStateBegin() { PlayOrStop(particle.Get(), BeginActive); }
void StatraParticle::OnStateEnd() { PlayOrStop(particle.Get(), EndActive); }

void PlaySoundState::Describe(Type<PlaySoundState>& type) {
  type.Field("_BeginActive", &PlaySoundState::_BeginActive)
      .Field("_EndActive", &PlaySoundState::_EndActive)
      .Field("audioClip", &PlaySoundState::audioClip);
}

void PlaySoundState::OnStateBegin() {
  // The flag decides whether the clip sounds at this edge of the state; it does not stop anything.
  // With both flags set, the same clip plays at the beginning and again at the end.
  if (!audioClip.empty() && _BeginActive) SoundManager::PlaySound_OneShot(audioClip);
}

void PlaySoundState::OnStateEnd() {
  if (!audioClip.empty() && _EndActive) SoundManager::PlaySound_OneShot(audioClip);
}

void DoChangeState::Describe(Type<DoChangeState>& type) {
  type.Field("target", &DoChangeState::target)
      .Field("originalScale", &DoChangeState::originalScale)
      .Field("toScale", &DoChangeState::toScale)
      .Field("duration", &DoChangeState::duration)
      .Field("ease", &DoChangeState::ease);
}

void DoChangeState::OnStateBegin() {
  if (target) Tween::Scale(target, toScale, duration).SetEase(ease);
}

void DoChangeState::OnStateEnd() {
  // Goes back to the configured originalScale, not to a scale read at begin, so that field has to
  // match the target's resting size or the target ends up resized.
  if (target) Tween::Scale(target, originalScale, duration).SetEase(ease);
}

void ActivateOtherScenode::Describe(Type<ActivateOtherScenode>& type) {
  type.Field("_Target", &ActivateOtherScenode::_Target)
      .Field("_BeginActive", &ActivateOtherScenode::_BeginActive)
      .Field("_EndActive", &ActivateOtherScenode::_EndActive);
}

void ActivateOtherScenode::OnStateBegin() {
  // The flag is resolved through the graph at the moment the state begins, so it is not fixed when
  // the behaviour is set up; the end step resolves its own flag in the same way.
  if (_Target) _Target->SetActive(_BeginActive.Get(Graph()));
}

void ActivateOtherScenode::OnStateEnd() {
  if (_Target) _Target->SetActive(_EndActive.Get(Graph()));
}

}  // namespace stagor
