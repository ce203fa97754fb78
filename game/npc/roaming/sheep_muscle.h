#pragma once
// The muscle sheep, a boss that fights at range. Its state graph picks one of three actions by the
// distance to the player and a coin (a volley of homing missiles, a summons of ordinary sheep, a close
// explosion); the actions are animation events of its clips. Missiles hang at their launch points turning
// toward the player until the volley goes, then home in, and can be shot down.
#include <string>
#include <vector>

#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/combat/destructible.h"
#include "game/npc/enemy_hit_volumes.h"
#include "kits/state_graph/state_graph.h"

namespace stagor {

class AudioSource;
class ParticleSystem;
class SheepMissile;
class Transform;

class SheepMuscle : public Behaviour {
 public:
  static void Describe(Type<SheepMuscle>& type);
  static constexpr int kMostCountedEnemies = 25;  // a summons needs at most this many alive
  static constexpr int kSummonSound = 28;
  static constexpr int kVolleySound = 14;
  static constexpr float kExplosionPitchPercent = 10;

  Ref<Transform> sheepSpawnTransform;
  EnemyType enemyType = EnemyType::Sheep;
  std::vector<std::string> Voices;  // clips
  Ref<AudioSource> voice;
  Ref<SceneObject> sheepMissile;  // the missile template
  std::vector<Ref<Transform>> SpawnPositions;
  int currentSpawnIndex = 0;
  std::vector<Ref<SheepMissile>> SheepMissiles;  // made and not yet launched
  Ref<ParticleSystem> explosion;
  Ref<AudioSource> explosionAudio;

  void _SheepSpawn() { Summon(1, false); }
  void _SheepSpawn2() { Summon(3, true); }
  void _SheepMissileSpawn();
  /// Launches the volley; missiles shot down meanwhile are skipped.
  void _SheepMissileGo();
  void SheepExplosion();

 private:
  void Summon(int count, bool withVoice);
  void PlayVoice();
};

/// One homing missile: a destructible with health that turns toward the player at about `rotSpeed`
/// degrees a second with a wobble, and once launched flies forward until its life runs out.
class SheepMissile : public ObjectHasHealthBar {
 public:
  static void Describe(Type<SheepMissile>& type);
  Ref<Transform> target;
  float speed = 5;
  float rotSpeed = 180;
  EffectType effect = EffectType::Explosion_S;
  float lifeTime = 10;
  bool IsActive = false;
  Vec2 noise{0};
  float noiseSpeed = 0;
  float random = 0;

  void OnStart() override;
  void OnFrame() override;
  /// Plays the effect where it is and goes.
  void Destroy() override;
  /// The share of the way to the target turned this frame: rotSpeed × dt / angle, at most 1, and 1 when
  /// the missile already points at it.
  static float TurnFactor(float rotSpeed, float deltaTime, float angleDegrees);
};

/// The missile's attack volume: a missile that hurts the player vanishes without its effect.
class SheepMissileHitCollider : public EnemyHitColliderSpecial {
 public:
  static void Describe(Type<SheepMissileHitCollider>& type);
  Ref<SheepMissile> sheepMissile;
  void OnTriggerEnter(Collider& other) override;
};

/// Picks the next action when its graph state begins.
class SheepMuscleTransition : public GraphBehaviour {
 public:
  static void Describe(Type<SheepMuscleTransition>& type);
  Ref<GraphState> _MissileState, _SpawnState, _ExplosionState;
  Ref<Transform> _Target;
  float distance_Missle = 0, distance_Spawn = 0, distance_Explosion = 0;
  void OnStateBegin() override;
  /// The chosen link for a distance and a coin (0 or 1).
  const Ref<GraphState>& Choose(float distance, int coin) const;
};

/// Puts the animated object back where a missile animation began.
class SheepMissileState : public StateBehaviour {
 public:
  static void Describe(Type<SheepMissileState>& type);
  Vec3 startPosition{0};
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};

/// Two-dimensional gradient noise in 0..1, smooth and repeating every 256 units.
float PerlinNoise(float x, float y);

}  // namespace stagor
