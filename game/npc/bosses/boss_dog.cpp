/*
 * Drives the big dog through its state graph, its clip events and the reports of its weak points.
 * BossDogTransition chooses an attack from the state of the two arms, clip events then run the
 * punch or stomp, and BossDogArmTransition pulls the arms home when an attack state of the
 * animator ends. In the other direction, a broken weak point reaches HitBoxDestroyed, which opens
 * the way for OnSwitchPressed to tear that arm off. Once both arms are gone, the body goes to
 * "Dead" and dogOnly is shown in its place. Both arms share one punch tween, one wayCube and one
 * arrow, so the code handles a single long punch at a time.
 */
#include "game/npc/bosses/boss_dog.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/combat/hit_colliders.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/player_link.h"
#include "game/framework/sound_manager.h"
#include "game/npc/bosses/boss_dog_parts.h"
#include "game/npc/bosses/boss_life_bars.h"
#include "game/npc/enemy_controller.h"
#include "game/player/camera_helpers.h"
#include "game/world/scene_helpers/spawn_folders.h"
#include "game/world/switches/switches.h"

namespace stagor {

namespace {
constexpr int kDogSlot = 5;  // the dog's slot of the boss strip
const char* ArmName(BossDog::ArmSTATE state) {
  switch (state) {
    case BossDog::ArmSTATE::Normal:
      return "Normal";
    case BossDog::ArmSTATE::CarBroken:
      return "CarBroken";
    case BossDog::ArmSTATE::ArmBroken:
      return "ArmBroken";
  }
  return "";
}
}  // namespace

void BossDog::Describe(Type<BossDog>& type) {
  type.Field("BearSpine_L", &BossDog::BearSpine_L)
      .Field("BearSpine_R", &BossDog::BearSpine_R)
      .Field("Origin_L", &BossDog::Origin_L)
      .Field("Origin_R", &BossDog::Origin_R)
      .Field("Shoulder_R", &BossDog::Shoulder_R)
      .Field("Shoulder_L", &BossDog::Shoulder_L)
      .Field("DogShoulder_R", &BossDog::DogShoulder_R)
      .Field("DogShoulder_L", &BossDog::DogShoulder_L)
      .Field("BearRagdoll_R", &BossDog::BearRagdoll_R)
      .Field("BearRagdoll_L", &BossDog::BearRagdoll_L)
      .Field("DogHead", &BossDog::DogHead)
      .Field("punchDuration", &BossDog::punchDuration)
      .Field("backDuration", &BossDog::backDuration)
      .Field("punchEase", &BossDog::punchEase)
      .Field("lookAtBuffer", &BossDog::lookAtBuffer)
      .Field("wayCube", &BossDog::wayCube)
      .Field("RotateCarAngles", &BossDog::RotateCarAngles)
      .Field("RotatedDuration", &BossDog::RotatedDuration)
      .Field("DestroyedEfectType", &BossDog::DestroyedEfectType)
      .Field("dogOnly", &BossDog::dogOnly)
      .Field("bothArmEffect", &BossDog::bothArmEffect)
      .Field("footEffect", &BossDog::footEffect)
      .Field("impulseSource_Big", &BossDog::impulseSource_Big)
      .Field("impulseSource_Small", &BossDog::impulseSource_Small)
      .Field("switch_R", &BossDog::switch_R)
      .Field("switch_L", &BossDog::switch_L)
      .Field("arrowParticle", &BossDog::arrowParticle)
      .Field("distance_Far", &BossDog::distance_Far)
      .Field("distance_Near", &BossDog::distance_Near)
      .Field("isIdleFar", &BossDog::isIdleFar)
      .Field("ArmSTATE_R", &BossDog::ArmSTATE_R)
      .Field("ArmSTATE_L", &BossDog::ArmSTATE_L)
      .Method("_SpineLong_Start_R", &BossDog::_SpineLong_Start_R)
      .Method("_SpineLong_Start_L", &BossDog::_SpineLong_Start_L)
      .Method("_SpineLong_Finish_R", &BossDog::_SpineLong_Finish_R)
      .Method("_SpineLong_Finish_L", &BossDog::_SpineLong_Finish_L)
      .Method("_BothArmPunch_Start", &BossDog::_BothArmPunch_Start)
      .Method("_BothArmPunch_Finish", &BossDog::_BothArmPunch_Finish)
      .Method("_FootAttack", &BossDog::_FootAttack)
      .Method("_ImpulseSmall", &BossDog::_ImpulseSmall)
      .Method("_ImpulseBig", &BossDog::_ImpulseBig)
      .Method("_ArrowActivate", &BossDog::_ArrowActivate)
      .Method("_DogStart", &BossDog::_DogStart)
      .Method("ReturnArms", &BossDog::ReturnArms)
      .Method("OnSwitchPressed", &BossDog::OnSwitchPressed)
      .Method("SetState", &BossDog::SetState);
}

// Looked up on first use and kept. A failed lookup is tried again on the next call and gives null,
// so callers test the result.
EnemyController* BossDog::Enemy() {
  if (!enemy_) enemy_ = GetComponent<EnemyController>();
  return enemy_.Get();
}

StateGraph* BossDog::Graph() {
  if (!graph_) graph_ = GetComponent<StateGraph>();
  return graph_.Get();
}

Fighter* BossDog::FighterScript() {
  if (!fighter_) fighter_ = GetComponent<Fighter>();
  return fighter_.Get();
}

Animator* BossDog::AnimatorScript() {
  if (!animator_) animator_ = GetComponent<Animator>();
  return animator_.Get();
}

void BossDog::OnStart() {
  if (wayCube) {
    wayCube->SetActive(false);
    // Detached so that the cube keeps the world pose and scale a punch gives it, instead of
    // following the moving body.
    wayCube->GetTransform().SetParent(nullptr);
  }
  EnemyController* enemy = Enemy();
  BossHPManager::DisplayHealthBar(int(BossHPManager::kFullHP), enemy ? enemy->enemyType : EnemyType::BossDog);
  // The plates stay off until HitBoxDestroyed enables the one whose car has broken.
  for (Switch* plate : {switch_R.Get(), switch_L.Get()})
    if (plate) plate->IsEnabled = false;
  if (arrowParticle) arrowParticle->SetActive(false);
}

// Keeps the life bar current, then switches between fighting and idling by the player's distance.
// Two thresholds stop it from flickering at a border: with the defaults 45 and 60, a player at 50
// changes nothing, whichever mode the dog is in.
void BossDog::UpdateMe() {
  EnemyController* enemy = Enemy();
  if (!enemy) return;
  BossLifebar::ShowWhileHurt(kDogSlot, enemy->HP);
  // From here on the small dog carries the fight, so distance must no longer pull the body's graph
  // out of "Dead" or change the music.
  if (BothArmBroken()) return;
  const float d = glm::distance(GetTransform().Position(), PlayerLink::Position());
  if (isIdleFar) {
    if (d >= distance_Near) return;
    isIdleFar = false;
    SetState("Idle");
    BossHPManager::DisplayHealthBar(int(enemy->HP), enemy->enemyType);
    BGMManager::PlayBGM_BossDog();
  } else if (d > distance_Far) {
    isIdleFar = true;
    SetState("Idle Far");
    BossHPManager::HideHealthBar();
    BGMManager::PlayBGM(DisasterLevel::E);
    // The player may leave in the middle of a long punch, while the arm's tip is detached from the
    // body, so both arms are brought home here.
    ReturnArms();
  }
}

void BossDog::SetState(const std::string& stateName) {
  StateGraph* graph = Graph();
  if (!graph || !graph->HasState(stateName)) {
    Log::Info("{}ない", stateName);
    return;
  }
  Log::Info("{}", stateName);
  graph->JumpTo(stateName);
}

void BossDog::Voice(int index) {
  if (!sounds_) sounds_ = GetComponent<DogSounds>();
  if (sounds_) sounds_->_DogVoicePlay(index);
}

// Without an assigned source the player's camera shake is used, and big and small then feel the
// same.
void BossDog::Shake(bool big) {
  CameraShake* shake = big ? impulseSource_Big.Get() : impulseSource_Small.Get();
  if (shake)
    shake->Shake();
  else
    PlayerLink::ShakeCamera();
}

// Throws one arm's tip at the place where the player stands now. The target is read once, so a
// player who moves on during the punch is not followed.
void BossDog::SpineLong_Start(bool right) {
  Voice(kLongPunchVoice);
  SoundManager::PlaySound_PitchRandom(kLongPunchSound, kPitchRandom);
  Transform* tip = right ? BearSpine_R.Get() : BearSpine_L.Get();
  if (!tip) return;
  const Vec3 target = PlayerLink::Position();
  // The tip leaves the body's hierarchy so that the body's animation cannot drag it off its
  // world-space path. ReturnArm attaches it again.
  tip->SetParent(nullptr);
  // With the default punchDuration of 0.5 and a lead of 0.3, the shake and the impact sound start
  // 0.2 seconds into the punch.
  Tween::DelayedCall(this, punchDuration - kShakeLead, [this] {
    Shake(true);
    SoundManager::PlaySound_PitchRandom(kImpactSound, kPitchRandom);
  }).SetUpdate(true);
  // The tweener is shared by both arms, so an earlier punch has to be stopped before its handle is
  // overwritten; afterwards nothing could reach it.
  BearSpineTweener.Kill();
  BearSpineTweener = Tween::Move(tip, target, punchDuration).SetEase(punchEase);
  tip->LookAt(target);
  // LookAt sets the whole rotation, so the model's offset has to be added after it.
  tip->Rotate(lookAtBuffer);
  Ref<Transform> tipRef = tip;
  // On landing, the hit window closes and wayCube is stretched along the arm. The tip is held as a
  // Ref because it is used only after the flight and is tested again then.
  BearSpineTweener.OnComplete(this, [this, right, tipRef] {
    if (Fighter* fighter = FighterScript()) fighter->OnHitEventEnd();
    Transform* shoulder = right ? Shoulder_R.Get() : Shoulder_L.Get();
    Transform* origin = right ? Origin_R.Get() : Origin_L.Get();
    if (!wayCube || !shoulder || !origin || !tipRef) return;
    const Vec3 tipAt = tipRef->Position();
    Transform& cube = wayCube->GetTransform();
    wayCube->SetActive(true);
    cube.SetPosition((shoulder->Position() + tipAt) * 0.5f);
    cube.LookAt(tipAt);
    const float length = glm::distance(tipAt, origin->Position());
    // LookAt has turned the cube's forward axis to the tip, so its length goes into z. A tip 30
    // units from its origin gives a length of 50, centred between shoulder and tip.
    cube.SetLocalScale(Vec3(kWayCubeWidth, kWayCubeHeight, length + kWayCubeExtra));
  });
}

void BossDog::SpineLong_Finish(bool right) {
  SoundManager::PlaySound_PitchRandom(kPunchBackSound, kPitchRandom);
  ReturnArm(right);
}

// Sends one arm back to its rest pose. The cube and the arrow belong to both arms and are hidden
// even if this arm has no tip or origin. For an arm already at rest the tweens lead to where it
// is.
void BossDog::ReturnArm(bool right) {
  if (arrowParticle) arrowParticle->SetActive(false);
  if (wayCube) wayCube->SetActive(false);
  Transform* tip = right ? BearSpine_R.Get() : BearSpine_L.Get();
  Transform* origin = right ? Origin_R.Get() : Origin_L.Get();
  if (!tip || !origin) return;
  // Must come before the tweens: the origin's local position and angles fit the tip only when both
  // have the same parent.
  tip->SetParent(origin->Parent());
  Tween::LocalMove(tip, origin->LocalPosition(), backDuration).SetEase(punchEase);
  Tween::LocalRotate(tip, origin->LocalEulerAngles(), backDuration).SetEase(punchEase);
}

void BossDog::ReturnArms() {
  // A punch still in flight would pull against the return, and its completion would show wayCube
  // again.
  BearSpineTweener.Kill();
  ReturnArm(true);
  ReturnArm(false);
}

void BossDog::_BothArmPunch_Start() {
  // Opens the hit window, which _BothArmPunch_Finish closes. HitBoxDestroyed closes it too, in
  // case a weak point breaks in the middle of the punch.
  if (Fighter* fighter = FighterScript()) fighter->OnHitEventStart(int(HitType::HEAD));
  if (bothArmEffect) bothArmEffect->Play();
}

void BossDog::_BothArmPunch_Finish() {
  if (Fighter* fighter = FighterScript()) fighter->OnHitEventEnd();
}

void BossDog::_FootAttack() {
  if (footEffect) footEffect->Play();
  SoundManager::PlaySound_PitchRandom(kFootSound, kPitchRandom);
}

void BossDog::_ImpulseSmall() {
  Shake(false);
  SoundManager::PlaySound_PitchRandom_Soft(kImpactSound, kPitchRandom);
}

void BossDog::_ImpulseBig() {
  Shake(true);
  SoundManager::PlaySound_PitchRandom(kImpactSound, kPitchRandom);
}

void BossDog::_ArrowActivate() {
  if (arrowParticle) arrowParticle->SetActive(true);
}

// Called by a BossDogHitBox when it breaks. A car only readies its arm's switch, the knock-down
// point sends the graph to "Down", and the small dog's core kills the boss.
void BossDog::HitBoxDestroyed(BossDogHitType hitType) {
  if (Fighter* fighter = FighterScript()) fighter->OnHitEventEnd();
  auto carBroken = [this](ArmSTATE& arm, Switch* plate) {
    // OnSwitchPressed accepts a press only in this state, so it is set before the plate is
    // enabled.
    arm = ArmSTATE::CarBroken;
    if (!plate) return;
    plate->IsEnabled = true;
    plate->Press(false);
  };
  switch (hitType) {
    case BossDogHitType::Sheep:
      SetState("Down");
      break;
    case BossDogHitType::Dog:
      if (EnemyController* enemy = Enemy()) enemy->Die(false);
      break;
    case BossDogHitType::PoliceCarR:
      carBroken(ArmSTATE_R, switch_R.Get());
      break;
    case BossDogHitType::PoliceCarL:
      carBroken(ArmSTATE_L, switch_L.Get());
      break;
    case BossDogHitType::Other:
      break;
  }
}

void BossDog::OnSwitchPressed(bool isRight) {
  ArmSTATE& arm = isRight ? ArmSTATE_R : ArmSTATE_L;
  // Lets each arm be torn off once. A press while the car still holds, or after the arm is gone,
  // does nothing, so kSwitchDamage is not charged twice.
  if (arm != ArmSTATE::CarBroken) return;
  arm = ArmSTATE::ArmBroken;
  if (SceneObject* shoulder = isRight ? DogShoulder_R.Get() : DogShoulder_L.Get()) shoulder->SetActive(false);
  Voice(kArmTornVoice);
  SoundManager::PlaySound_PitchRandom(kArmTornSound, kPitchRandom);
  if (SceneObject* ragdoll = isRight ? BearRagdoll_R.Get() : BearRagdoll_L.Get()) {
    ragdoll->SetActive(true);
    SpawnParentManager* folders = SpawnParentManager::Instance();
    // Moved out of the dog's hierarchy, so the torn arm lies where it fell and does not follow the
    // body.
    if (folders && folders->DiedBodies) ragdoll->GetTransform().SetParent(folders->DiedBodies.Get());
  }
  // The arm was marked above, so the second arm torn off takes this branch. "Dead" ends the big
  // body only; the controller dies later, when the small dog's core breaks.
  if (BothArmBroken()) {
    SetState("Dead");
    BGMManager::PlayBGM(DisasterLevel::E);
    if (DogHead) DogHead->SetActive(false);
    if (dogOnly) dogOnly->SetActive(true);
  } else if (Animator* animator = AnimatorScript()) {
    animator->SetTrigger("D_Hit");
  }
  if (EnemyController* enemy = Enemy()) enemy->GetDamage(kSwitchDamage);
}

void BossDogTransition::Describe(Type<BossDogTransition>& type) {
  type.Field("_FootAttackState", &BossDogTransition::_FootAttackState)
      .Field("_PunchState_Both", &BossDogTransition::_PunchState_Both)
      .Field("_PunchState_L", &BossDogTransition::_PunchState_L)
      .Field("_PunchState_R", &BossDogTransition::_PunchState_R)
      .Field("_PunchState_L_Long", &BossDogTransition::_PunchState_L_Long)
      .Field("_PunchState_R_Long", &BossDogTransition::_PunchState_R_Long);
}

// A broken car decides the attack outright, the right arm before the left, until its switch is
// pressed. Otherwise a draw of 0, 1 or 2 picks left, right or neither. With both arms whole, each
// single punch has a chance of 1/3, and both arms and the stomp 1/6 each.
void BossDogTransition::OnStateBegin() {
  BossDog* dog = GetComponentInParent<BossDog>();
  if (StateGraph* graph = Graph(); graph && !dog) dog = graph->GetComponent<BossDog>();
  if (!dog) return;
  using Arm = BossDog::ArmSTATE;
  Log::Info("R : {}L : {}", ArmName(dog->ArmSTATE_R), ArmName(dog->ArmSTATE_L));
  if (dog->ArmSTATE_R == Arm::CarBroken) return Transition(_PunchState_R_Long);
  if (dog->ArmSTATE_L == Arm::CarBroken) return Transition(_PunchState_L_Long);
  const int r = Random::Range(0, 3);
  if (r == 0 && dog->ArmSTATE_L != Arm::ArmBroken) {
    Log::Info("_PunchState_L");
    return Transition(_PunchState_L);
  }
  if (r == 1 && dog->ArmSTATE_R != Arm::ArmBroken) {
    Log::Info("_PunchState_R");
    return Transition(_PunchState_R);
  }
  // A draw for a torn arm also ends here. With the left arm gone, the right punch, the double
  // punch and the stomp come to 1/3 each.
  Transition(Random::Range(0, 2) == 1 ? _PunchState_Both : _FootAttackState);
}

// Also covers a punch that is cut short before its finish event, which would leave the tip
// detached. The BossDog must sit on the same object as the animator.
void BossDogArmTransition::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  if (BossDog* dog = animator.GetComponent<BossDog>()) dog->ReturnArms();
}

}  // namespace stagor
