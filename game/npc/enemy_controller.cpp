/*
 * Takes a character from a hit through ragdoll and recovery to death. Damage enters at
 * EnemyHitBox, passes through GetDamageWithInterval to GetDamage, and ends in Die once HP is used
 * up. PublishLife copies HP and the limp state to the state graph, and UpdateMe catches changes
 * made elsewhere. Tumble, GetUp and BeNotRagdoll form the way from limp back to standing; it runs
 * over several frames, so its delayed steps test the character again before they act.
 */
#include "game/npc/enemy_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/timer.h"
#include "game/combat/health_bar_manager.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/player_link.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_agent.h"
#include "game/npc/enemy_manager.h"
#include "game/vehicles/car_path.h"
#include "game/world/tasks/game_date.h"
#include "kits/ragdoll/puppet.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

namespace {
// The pointer leads into the caller's list and is null for an empty one, which callers take as no
// sound.
const std::string* RandomClip(const std::vector<std::string>& clips) {
  if (clips.empty()) return nullptr;
  return &clips[size_t(Random::Range(0, int(clips.size())))];
}

// The sliders of the boss strip that a corpse swap hides, in that order.
constexpr int kStripOrder[] = {0, 2, 1, 3, 4, 5};
}  // namespace

void EnemyController::Describe(Type<EnemyController>& type) {
  type.Field("isInvincible", &EnemyController::isInvincible)
      .Field("HP", &EnemyController::HP)
      .Field("Durability", &EnemyController::Durability)
      .Field("enemyType", &EnemyController::enemyType)
      .Field("isTumbleEnabled", &EnemyController::isTumbleEnabled)
      .Field("isBoss", &EnemyController::isBoss)
      .Field("puppet", &EnemyController::puppet)
      .Field("destroyObject", &EnemyController::destroyObject)
      .Field("animator", &EnemyController::animator)
      .Field("HPBarAndRagdollPosition", &EnemyController::HPBarAndRagdollPosition)
      .Field("statraFSM", &EnemyController::statraFSM)
      .Field("Grabbed", &EnemyController::Grabbed)
      .Field("waitToRevive", &EnemyController::waitToRevive)
      .Field("waitToBlowOff", &EnemyController::waitToBlowOff)
      .Method("GetDamage", &EnemyController::GetDamage)
      .Method("ModeChange", &EnemyController::ModeChange)
      .Method("GrabbedStart", &EnemyController::GrabbedStart)
      .Method("GrabbedFinish", &EnemyController::GrabbedFinish)
      .Method("BeRagdoll", &EnemyController::BeRagdoll)
      .Method("Tumble", &EnemyController::Tumble)
      .Method("GetUp", &EnemyController::GetUp)
      .Method("FinishPushing", &EnemyController::FinishPushing)
      .Method("Die", &EnemyController::Die)
      .Method("BossDeerDie", &EnemyController::BossDeerDie);
}

void EnemyController::OnStart() {
  if (EnemyDataScriptable* data = DatassetManager::EnemyData()) enemy = data->Record(enemyType);
  if (enemy) Durability = enemy->Durability;
  if (puppet) {
    puppet->mode = PuppetMode::Kinematic;
    puppet->SetEnabled(false);
    Rest(*puppet);
  }
  if (!HPBarAndRagdollPosition) HPBarAndRagdollPosition = &GetTransform();
  PublishLife();
}

// Polls because HP can be written without a call. The graph is written only when its copy differs
// from the real value.
void EnemyController::UpdateMe() {
  if (HP > 0) diedThisLife_ = false;  // HP set above 0 again: a new life
  if (statraFSM && (statraFSM->GetFloat("HP") != HP || statraFSM->GetBool("Ragdoll") != IsRagdoll()))
    PublishLife();  // HP set from outside, or the puppet went limp or stood up
  if (HP > 0) return;
  if (enemyType == EnemyType::CivilMale && animator && animator->HasParameter("DeadRun"))
    animator->SetBool("DeadRun", true);
}

void EnemyController::PublishLife() {
  if (!statraFSM) return;
  statraFSM->SetFloat("HP", HP);
  statraFSM->SetBool("Ragdoll", IsRagdoll());
}

void EnemyController::MoveGraph(const char* state) {
  if (statraFSM) statraFSM->JumpTo(state);
}

// Tests for exact equality, after any hit box has divided the damage: for the future deer 200
// through a box of durability 1 becomes 70, but through one of durability 2 it arrives as 100 and
// stays 100.
float EnemyController::CheckDamage(float damage) const {
  if (enemyType != EnemyType::Deer_Future) return damage;
  if (damage == 200) return 70;
  if (damage == 40) return 150;
  return damage;
}

void EnemyController::Voice_Damaged() {
  if (!enemy) return;
  if (const std::string* clip = RandomClip(enemy->Voices_Damaged))
    SoundManager::PlaySound_PitchRandom(*clip, 5, GetTransform().Position());
}

// A hit of 30 on HP 100 with Durability 2 takes 15 and leaves 85. A hit that uses up HP goes
// through Die and still reaches the boss bar and BossDeerCheck below, which then see 0.
void EnemyController::GetDamage(float damage) {
  damage = CheckDamage(damage);
  if (isInvincible) {
    if (HPBarAndRagdollPosition)
      HealthBarManager::DisplayHealthBar(HPBarAndRagdollPosition->Owner(), int(HP), 0, true);
    return;
  }
  Attacked.Raise();
  MoveGraph("Attacked");
  if (HP <= 0) return;
  // Must stay ahead of the division below: a durability of 0 or less means death at the first hit,
  // whatever the damage.
  if (Durability <= 0) {
    Die(true);
    return;
  }
  HP -= damage / Durability;
  PublishLife();
  if (HP <= 0) {
    Die(true);
  } else {
    PlayerLink::Vibrate(0, 0.5f, 0.1f);
    if (animator && animator->HasParameter("Hit")) animator->SetTrigger("Hit");
    Voice_Damaged();
    // This deer gets no ordinary health bar, so it returns early and has to let go and run its
    // check here.
    if (enemyType == EnemyType::Deer_Future && !isBoss) {
      FinishPushing();
      BossDeerCheck();
      return;
    }
    if (!isBoss && HPBarAndRagdollPosition)
      HealthBarManager::DisplayHealthBar(HPBarAndRagdollPosition->Owner(), int(HP), damage, true);
  }
  if (isBoss && BossBarLinks::displayHealthBar) BossBarLinks::displayHealthBar(int(HP), enemyType);
  FinishPushing();
  BossDeerCheck();
}

void EnemyController::GetDamageWithInterval(float damage, float damageInterval, bool activateRagdoll) {
  if (damageInterval <= 0) {
    GetDamage(damage);
  } else if (Time::Now() - lastDamagedTime >= damageInterval) {
    GetDamage(damage);
    lastDamagedTime = Time::Now();
  }
  if (activateRagdoll) Tumble();
  if (enemy && enemy->IsPolice && policeEngaged) policeEngaged();
}

bool EnemyController::IsPolice(EnemyType type) {
  EnemyDataScriptable* data = DatassetManager::EnemyData();
  Enemy* record = data ? data->Record(type) : nullptr;
  return record && record->IsPolice;
}

void EnemyController::SetIsPushing(bool pushing) {
  if (animator && animator->HasParameter("Push")) animator->SetBool("Push", pushing);
  _IsPushing = pushing;
}

// The flag guards the parent: a character that is not pushing keeps whatever parent it has, and a
// second call does nothing.
void EnemyController::FinishPushing() {
  if (!_IsPushing) return;
  GetTransform().SetParent(nullptr);
  SetIsPushing(false);
}

// A dead character still lets go but keeps its mode. The agent gets the mode before the graph
// enters the state that follows it.
void EnemyController::ModeChange(AgentMode agentMode) {
  FinishPushing();
  if (HP <= 0) return;
  EnemyAgentController* agent = GetEnemyAgentController();
  if (!agent) return;
  agent->SetAgentMode(agentMode);
  MoveGraph("AgentTransition");
}

// Starts no timer, and a revive left from an earlier tumble finds Grabbed set in GetUp and gives
// up. GrabbedFinish clears the flag before its own Tumble for the same reason.
void EnemyController::GrabbedStart() {
  Grabbed = true;
  Voice_Damaged();
  BeRagdoll();
}

void EnemyController::GrabbedFinish() {
  Grabbed = false;
  Voice_Damaged();
  Tumble();
}

void EnemyController::BeRagdoll() {
  if (!puppet) return;
  if (!puppet->Owner().ActiveSelf()) {
    // Out of the world while the character stands: its bodies come back where the bones are.
    puppet->Owner().SetActive(true);
    puppet->SnapToAnimation();
  }
  puppet->SetEnabled(true);
  puppet->mode = PuppetMode::Active;
  puppet->state = PuppetState::Dead;
  FinishPushing();
}

// PuppetState::Dead means limp, not killed; HP alone tells that. The state counts only while the
// puppet's object is active and enabled, as Rest and OnStart switch those off.
bool EnemyController::IsRagdoll() const {
  return puppet && puppet->Owner().ActiveSelf() && puppet->Enabled() && puppet->state == PuppetState::Dead;
}

void EnemyController::Rest(Puppet& standing) {
  // A kinematic double of a standing character only costs: its bodies leave the world until it falls.
  standing.Owner().SetActive(false);
}

void EnemyController::Tumble() {
  if (!isTumbleEnabled) return;
  BeRagdoll();
  // The timer belongs to this component: it ends with the object, and GetUp tests HP and Grabbed again.
  if (waitToRevive > 0) Timer::After(this, waitToRevive, [this] { GetUp(); });
}

void EnemyController::GetUp() {
  if (Grabbed || !Owner().ActiveInHierarchy()) return;
  if (HP > 0)
    StartRoutine(BeNotRagdoll());
  else
    Log::Info("もう死んでいる");
}

// The agent is stopped and cut off from the transform while the body lies there, then warped to
// the ground found, and only then resumed. Resumed before the warp, it would go on from its old
// place instead of the body's.
Routine EnemyController::BeNotRagdoll() {
  if (!puppet) co_return;
  AgentController* controller = GetAgentController();
  NavMeshAgent* navigation = controller ? controller->Agent() : nullptr;
  Transform* root = puppet->GetTransform().ChildCount() > 0 ? puppet->GetTransform().Child(0) : nullptr;
  if (!navigation || !root) {
    Log::Info("AgentController ない");
    puppet->mode = PuppetMode::Active;
    puppet->state = PuppetState::Alive;
    co_return;
  }
  Log::Info("Nav Stop");
  controller->Stop();
  navigation->updatePosition = false;
  NavMeshHit hit;
  // Searches again each frame around the ragdoll's root, which may still be moving. A body with no
  // navigation mesh within 10 metres stays limp until it comes near one, is grabbed or dies.
  while (!NavMesh::SamplePosition(root->Position(), hit, kReviveSearchRadius, NavMesh::AllAreas)) {
    co_await NextFrame();
    if (!puppet || Grabbed || HP <= 0) co_return;  // taken or killed while it lay there
  }
  Log::Info("Nav Resume");
  controller->Warp(hit.position);
  controller->Resume();
  navigation->updatePosition = true;
  puppet->mode = PuppetMode::Active;
  puppet->state = PuppetState::Alive;
  // The state is tested when the timer fires: a new tumble within the wait makes the puppet Dead
  // again, and Rest would then take a falling ragdoll out of the world.
  Timer::After(this, waitToBlowOff, [this] {
    if (!puppet || puppet->state != PuppetState::Alive) return;
    puppet->mode = PuppetMode::Kinematic;
    Rest(*puppet);
  });
}

// Replaces the height of the direction by a fixed lift: (3, 0, 4) becomes (0.6, 0, 0.8), then
// (0.6, 1, 0.8), then about (0.42, 0.71, 0.57). A level push therefore leaves at 45 degrees.
void EnemyController::BlowOff(Vec3 direction) {
  Rigidbody* body = nullptr;
  if (puppet && puppet->GetTransform().ChildCount() > 0)
    body = puppet->GetTransform().Child(0)->GetComponent<Rigidbody>();
  else
    body = GetComponent<Rigidbody>();
  ConstantScriptable* constant = DatassetManager::Constant();
  if (!body || !constant) return;
  direction = math::Normalize(direction);
  direction.y = 1;
  direction = math::Normalize(direction);
  body->AddForce(direction * constant->FORCE_MEDIUM, ForceMode::VelocityChange);
  body->AddTorque(Vec3(constant->FORCE_MEDIUM), ForceMode::VelocityChange);
}

void EnemyController::DissCover(SceneObject* target) {
  if (target) StartRoutine(RemoveLater(target));
}

Routine EnemyController::RemoveLater(Ref<SceneObject> target) {
  co_await Seconds(kCorpseFadeSeconds);
  if (!target) co_return;
  Log::Info("game name=={}", target->name);
  target->SetActive(false);
  World::Destroy(target.Get());
}

// Both tests are needed. GetDamage arrives with HP already used up, so HP alone cannot tell a
// first death; and when HP was raised since the last death but UpdateMe has not yet cleared the
// flag, HP above 0 lets the new death through.
void EnemyController::Die(bool thrillUp) {
  if (diedThisLife_ && HP <= 0) return;  // this life has already ended
  diedThisLife_ = true;
  if (enemy && enemy->deathTaskStep == DeathTaskStep::Event) GameDate::TaskEvent(enemy->deathTask);
  if (enemy && enemy->deathTaskStep == DeathTaskStep::Count) GameDate::TaskCount(enemy->deathTask);
  PlayerLink::Vibrate(1, 1, 0.1f);
  HP = 0;
  PublishLife();
  // The future deer's death goes on in its graph. It has its task credit by now, but skips the
  // bars, the manager's count, the thrill, the voice and LeaveBody.
  if (enemyType == EnemyType::Deer_Future) {
    BossDeerDie();
    return;
  }
  if (HPBarAndRagdollPosition)
    HealthBarManager::DisplayHealthBar(HPBarAndRagdollPosition->Owner(), 0, -1, false);
  HealthBarManager::DisplayHealthBar(Owner(), 0, -1, false);
  if (EnemyManager* manager = EnemyManager::Instance()) manager->EnemyDied(enemyType);
  if (thrillUp && !isBoss && GameLinks::addThrill) GameLinks::addThrill(Durability + 0.3f);
  if (isBoss) {
    if (GameLinks::hideBossHealthBar) GameLinks::hideBossHealthBar();
    BGMManager::PlayBGM_KOALA_DIED();
  }
  if (enemy)
    if (const std::string* clip = RandomClip(enemy->Voices_Dead))
      SoundManager::PlaySound_PitchRandom(*clip, 10, GetTransform().Position());
  LeaveBody();
}

void EnemyController::LeaveBody() {
  if (puppet) {
    BeRagdoll();
  } else if (enemy && enemy->DeadRagdoll) {
    for (int slider : kStripOrder)
      if (BossBarLinks::sliderShown && BossBarLinks::sliderShown(slider) && BossBarLinks::hideSlider)
        BossBarLinks::hideSlider(slider);
    if (enemy->keepsBody) return;
    Transform& at =
        HPBarAndRagdollPosition ? *HPBarAndRagdollPosition : GetTransform();  // killed before its start
    // The corpse takes its place from the living character, so it is made before that object is
    // removed. An assigned destroyObject goes instead of the controller's own object.
    SceneObject& corpse = World::Instantiate(*enemy->DeadRagdoll, at.Position(), at.Rotation());
    if (EnemyManager* manager = EnemyManager::Instance()) manager->EnemyDied(&corpse.GetTransform());
    if (!destroyObject) destroyObject = &Owner();
    destroyObject->SetActive(false);
    World::Destroy(destroyObject.Get());
  }
  if (CarPath* path = GetComponent<CarPath>()) path->Stop();
}

void EnemyController::BossDeerDie() {
  if (statraFSM && statraFSM->HasState("Die")) statraFSM->JumpTo("Die");
}

// Nothing is latched here: at HP 40 each further hit calls the stand link again, and at 0 the
// stand link is called and then the end link.
void EnemyController::BossDeerCheck() {
  if (enemyType != EnemyType::Deer_Future) return;
  if (BossBarLinks::bossDeerChangedHP) BossBarLinks::bossDeerChangedHP(int(HP), isBoss);
  if (HP <= 50 && BossBarLinks::bossDeerStand) BossBarLinks::bossDeerStand();
  if (HP <= 0 && BossBarLinks::bossDeerEnd) BossBarLinks::bossDeerEnd();
}

AgentController* EnemyController::GetAgentController() {
  if (!agentController_ && statraFSM) agentController_ = statraFSM->GetComponent<AgentController>();
  return agentController_.Get();
}

// Null both without a controller and with one of another kind, since dynamic_cast passes null
// through.
EnemyAgentController* EnemyController::GetEnemyAgentController() {
  return dynamic_cast<EnemyAgentController*>(GetAgentController());
}

}  // namespace stagor

namespace stagor {

void EnemyHitBox::Describe(Type<EnemyHitBox>& type) {
  type.Field("enemyController", &EnemyHitBox::enemyController).Field("Durability", &EnemyHitBox::Durability);
}

EnemyController* EnemyHitBox::EnemyControllerScript() {
  if (!enemyController) enemyController = GetComponentInParent<EnemyController>();
  return enemyController.Get();
}

// Two durabilities apply in turn: 30 damage on a box of 1.5 arrives as 20, and a controller with
// Durability 2 then loses 10 HP. The box's value is a divisor and must not be 0.
void EnemyHitBox::GetDamage(float damage, float damageInterval, bool activateRagdoll) {
  EnemyController* controller = EnemyControllerScript();
  if (!controller) {
    Log::Error("エネミーエラー　: {}", Owner().name);
    return;
  }
  controller->GetDamageWithInterval(damage / Durability, damageInterval, activateRagdoll);
}

SceneObject* EnemyHitBox::EnemyObject() {
  EnemyController* controller = EnemyControllerScript();
  return controller ? &controller->Owner() : nullptr;
}

}  // namespace stagor
