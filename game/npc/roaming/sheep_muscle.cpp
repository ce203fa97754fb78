/*
 * Carries out the muscle sheep's actions and flies its missiles. A transition picks a graph state
 * by distance and coin, and the sheep's methods then do the work. _SheepMissileSpawn collects idle
 * missiles in SheepMissiles, and _SheepMissileGo flags them active and empties the list, so
 * spawning must come first. From then on each missile steers, ages and ends itself. Its wobble
 * comes from the gradient noise defined at the top, which is deterministic for given coordinates.
 */
#include "game/npc/roaming/sheep_muscle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/combat/damage_manager.h"
#include "game/framework/effect_manager.h"
#include "game/framework/sound_manager.h"
#include "game/npc/enemy_manager.h"
#include "game/npc/roaming/roaming_boss.h"
#include "game/world/scene_helpers/spawn_folders.h"

namespace stagor {

namespace {

/// A fixed shuffle of 0..255, twice over, so that the noise is the same in every run.
const std::array<uint8_t, 512>& Permutation() {
  // Built on the first call only; later calls return the same table.
  static const std::array<uint8_t, 512> table = [] {
    std::array<uint8_t, 256> base;
    for (int i = 0; i < 256; ++i) base[i] = uint8_t(i);
    // The state must not be zero: shifts and exclusive ors of zero stay zero, and nothing would be
    // shuffled properly.
    uint32_t state = 2463534242u;
    for (int i = 255; i > 0; --i) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      // Each entry swaps with one at or below it, so every value 0 to 255 still occurs exactly
      // once.
      std::swap(base[i], base[state % uint32_t(i + 1)]);
    }
    std::array<uint8_t, 512> doubled;
    // The second copy spares a wrap in the lookups: the largest index used is 255 + 255 + 1 = 511.
    for (int i = 0; i < 512; ++i) doubled[i] = base[i & 255];
    return doubled;
  }();
  return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Gradient(uint8_t hash, float x, float y) {
  // The low three bits pick one of eight directions, and the result is its dot product with the
  // offset. Hash 10 gives 2, hence x - y.
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  const auto& p = Permutation();
  // Floor, not truncation, keeps negative input continuous: -0.25 falls in cell -1, which masks to
  // 255, at offset 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int xi = int(fx) & 255, yi = int(fy) & 255;
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  // First letter is the x side, second the y side: ba is the corner one step along x.
  const uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi],
                bb = p[p[xi + 1] + yi + 1];
  const float bottom = math::Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
  const float top = math::Lerp(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
  // Shifts the signed noise to 0..1, so a raw 0 becomes 0.5. Whole-numbered points always give
  // 0.5, because their offset from the corner is zero.
  return std::clamp((math::Lerp(bottom, top, v) + 1) * 0.5f, 0.0f, 1.0f);
}

void SheepMuscle::Describe(Type<SheepMuscle>& type) {
  type.Field("sheepSpawnTransform", &SheepMuscle::sheepSpawnTransform)
      .Field("enemyType", &SheepMuscle::enemyType)
      .Field("Voices", &SheepMuscle::Voices)
      .Field("voice", &SheepMuscle::voice)
      .Field("sheepMissile", &SheepMuscle::sheepMissile)
      .Field("SpawnPositions", &SheepMuscle::SpawnPositions)
      .Field("currentSpawnIndex", &SheepMuscle::currentSpawnIndex)
      .Field("SheepMissiles", &SheepMuscle::SheepMissiles)
      .Field("explosion", &SheepMuscle::explosion)
      .Field("explosionAudio", &SheepMuscle::explosionAudio)
      .Method("_SheepSpawn", &SheepMuscle::_SheepSpawn)
      .Method("_SheepSpawn2", &SheepMuscle::_SheepSpawn2)
      .Method("_SheepMissileSpawn", &SheepMuscle::_SheepMissileSpawn)
      .Method("_SheepMissileGo", &SheepMuscle::_SheepMissileGo)
      .Method("SheepExplosion", &SheepMuscle::SheepExplosion);
}

void SheepMuscle::PlayVoice() {
  if (Voices.empty() || !voice) return;
  // Relies on the integer range leaving out its upper end: three clips give 0 to 2.
  voice->PlayOneShot(Voices[size_t(Random::Range(0, int(Voices.size())))]);
}

void SheepMuscle::Summon(int count, bool withVoice) {
  // Sound and voice come before the checks, so a refused summons is still heard.
  SoundManager::PlaySound(kSummonSound);
  if (withVoice) PlayVoice();
  EnemyManager* manager = EnemyManager::Instance();
  // Tests the count before adding: at 25 a group of three is still requested, at 26 none is.
  if (!manager || manager->EnemyCount > kMostCountedEnemies || !sheepSpawnTransform) return;
  manager->EnemySpawnAt(sheepSpawnTransform.Get(), enemyType, count);
  EffectManager::EffectPlay(EffectType::CowSummon_Blue, sheepSpawnTransform->Position());
}

void SheepMuscle::_SheepMissileSpawn() {
  if (SpawnPositions.empty() || !sheepMissile) return;
  // Goes round the launch points: with three of them, index 4 uses point 1.
  Transform* point = SpawnPositions[size_t(currentSpawnIndex) % SpawnPositions.size()].Get();
  // Advanced before the null check, so an empty entry costs one turn instead of blocking all later
  // ones.
  currentSpawnIndex += 1;
  if (!point) return;
  SpawnParentManager* folders = SpawnParentManager::Instance();
  SceneObject& made = World::Instantiate(*sheepMissile, point->Position(), point->Rotation(),
                                         folders ? folders->Enemies.Get() : nullptr);
  SheepMissiles.push_back(made.GetComponent<SheepMissile>());
}

void SheepMuscle::_SheepMissileGo() {
  PlayVoice();
  for (const Ref<SheepMissile>& missile : SheepMissiles)
    if (missile) missile->IsActive = true;  // one shot down meanwhile has gone
  // Emptied so that the next volley starts with its own missiles only.
  SheepMissiles.clear();
  SoundManager::PlaySound(kVolleySound);
}

void SheepMuscle::SheepExplosion() {
  PlayVoice();
  if (explosion) explosion->Play();
  if (explosionAudio) {
    // 10 percent becomes 0.1, so the pitch varies between 0.9 and 1.1.
    const float spread = kExplosionPitchPercent / 100;
    explosionAudio->pitch = 1 + Random::Range(-spread, spread);
    explosionAudio->Play();
  }
}

void SheepMissile::Describe(Type<SheepMissile>& type) {
  type.Extends<ObjectHasHealthBar>()
      .Field("target", &SheepMissile::target)
      .Field("speed", &SheepMissile::speed)
      .Field("rotSpeed", &SheepMissile::rotSpeed)
      .Field("effect", &SheepMissile::effect)
      .Field("lifeTime", &SheepMissile::lifeTime)
      .Field("IsActive", &SheepMissile::IsActive)
      .Field("noise", &SheepMissile::noise)
      .Field("noiseSpeed", &SheepMissile::noiseSpeed)
      .Field("random", &SheepMissile::random);
}

void SheepMissile::OnStart() {
  ObjectHasHealthBar::OnStart();
  target = RoamingBoss::PlayerHitBox();
  // Gives each missile its own line through the noise, so that a volley does not wobble in step
  // unless two draw the same number.
  random = float(Random::Range(0, 100));
}

float SheepMissile::TurnFactor(float rotSpeed, float deltaTime, float angleDegrees) {
  if (angleDegrees <= 0) return 1;  // already on target: a full step, not a division by zero
  // At 180 degrees a second and 0.02 s the step is 3.6 degrees: 90 degrees off gives 0.04, and 2
  // degrees off gives 1.8, capped to 1 to prevent overshooting.
  return std::min(1.0f, rotSpeed * deltaTime / angleDegrees);
}

void SheepMissile::OnFrame() {
  if (hasBreak) return;
  Transform& self = GetTransform();
  const float dt = Time::Delta();
  const float t = noiseSpeed * Time::Now();
  // Swapping the coordinates draws two different curves from one random number, one for each axis.
  const float p = PerlinNoise(t, random), q = PerlinNoise(random, t);
  if (target) {
    const Vec3 toTarget = target->Position() - self.Position();
    const float a = math::Angle(self.Forward(), toTarget);
    self.SetRotation(math::Slerp(self.Rotation(), math::LookRotation(toTarget), TurnFactor(rotSpeed, dt, a)));
  }
  // Added after the homing turn, so it disturbs the aim. Subtracting 0.5 centres it: noise.x of 4
  // and p of 0.75 turn it 1 degree this frame. With noiseSpeed 0 both samples are 0.5, so there is
  // no wobble.
  self.Rotate({(p - 0.5f) * noise.x, (q - 0.5f) * noise.y, 0});
  // Waiting missiles aim but neither move nor age, so lifeTime counts from the launch.
  if (!IsActive) return;
  lifeTime -= dt;
  if (lifeTime < 0) {
    Destroy();
    return;
  }
  // Flies where it points, not at the target, so its turning rate decides how tightly it can
  // curve.
  self.SetPosition(self.Position() + self.Forward() * speed * dt);
}

void SheepMissile::Destroy() {
  if (hasBreak) return;
  // Set before anything else, so a second call returns at once and the effect plays only once.
  hasBreak = true;
  HP = 0;
  EffectManager::EffectPlay(effect, GetTransform().Position());
  Owner().SetActive(false);
  World::Destroy(&Owner());
}

void SheepMissileHitCollider::Describe(Type<SheepMissileHitCollider>& type) {
  type.Extends<EnemyHitColliderSpecial>().Field("sheepMissile", &SheepMissileHitCollider::sheepMissile);
}

void SheepMissileHitCollider::OnTriggerEnter(Collider& other) {
  // A contact that deals no damage leaves the missile flying.
  if (!DamageManager::DamageFromEnemy(other, eAttack, GetTransform().Position())) return;
  SceneObject* missile = sheepMissile ? &sheepMissile->Owner() : nullptr;
  // Bypasses SheepMissile::Destroy and so its effect. Keep this last: if the collider belongs to
  // the missile's object, it is destroyed along with it.
  if (missile) World::DestroyImmediate(missile);
}

void SheepMuscleTransition::Describe(Type<SheepMuscleTransition>& type) {
  type.Field("_MissileState", &SheepMuscleTransition::_MissileState)
      .Field("_SpawnState", &SheepMuscleTransition::_SpawnState)
      .Field("_ExplosionState", &SheepMuscleTransition::_ExplosionState)
      .Field("_Target", &SheepMuscleTransition::_Target)
      .Field("distance_Missle", &SheepMuscleTransition::distance_Missle)
      .Field("distance_Spawn", &SheepMuscleTransition::distance_Spawn)
      .Field("distance_Explosion", &SheepMuscleTransition::distance_Explosion);
}

const Ref<GraphState>& SheepMuscleTransition::Choose(float distance, int coin) const {
  // The bands are tested from far to near, so distance_Missle must exceed distance_Spawn for the
  // middle one to exist. With 20 and 10, a distance of 25 always means missiles, 15 lets coin 0
  // summon, and exactly 10 already counts as close, where coin 0 explodes.
  if (distance > distance_Missle) return _MissileState;
  if (distance > distance_Spawn) return coin == 1 ? _MissileState : _SpawnState;
  return coin == 0 ? _ExplosionState : _MissileState;
}

void SheepMuscleTransition::OnStateBegin() {
  // Once found, the target is kept for later entries. Without one, no transition is requested.
  if (!_Target) _Target = RoamingBoss::PlayerHitBox();
  const int coin = Random::Range(0, 2);
  if (!_Target) return;
  Transition(Choose(glm::length(_Target->Position() - Graph()->GetTransform().Position()), coin));
}

void SheepMissileState::Describe(Type<SheepMissileState>& type) {
  type.Field("startPosition", &SheepMissileState::startPosition);
}

void SheepMissileState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  startPosition = animator.GetTransform().Position();
}

void SheepMissileState::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  // Undoes any drift the animation caused; only the position is restored, not the rotation.
  animator.GetTransform().SetPosition(startPosition);
}

}  // namespace stagor
