#pragma once
// ParticleSystem: emits particles from a shape at a rate and in bursts, moves them under gravity, drag and
// added velocity, colours and sizes them over their life, bounces them off colliders through an
// installed ray test, and draws them as billboards, stretched billboards or meshes.
//
// Playing a system that plays already changes nothing. A system that does not loop stops emitting after
// `duration` and is alive until its last particle dies. Simulation time is game time (or real time with
// `useUnscaledTime`) times `simulationSpeed`, advanced each frame.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/particles/particle_types.h"
#include "engine/render/effect_renderers.h"

namespace stagor {

class MeshAsset;

class ParticleSystem : public EffectRenderer {
 public:
  static void Describe(Type<ParticleSystem>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  // Main.
  float duration = 5;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  Vec2 startDelay{0};     // seconds, random in the range
  Vec2 startLifetime{5};  // seconds
  Vec2 startSpeed{5};     // metres a second along the shape's direction
  Vec2 startSize{1};      // metres
  Vec2 startRotation{0};  // degrees; random on every axis for meshes, round the view for billboards
  Vec2 startSpin{0};      // degrees a second
  Color startColor{1};
  /// When not empty each particle takes one of these at random in place of `startColor`.
  std::vector<Color> startColors;
  Vec2 gravityModifier{0};  // times 9.81 m/s² down, in the world
  ParticleSpace simulationSpace = ParticleSpace::Local;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  int maxParticles = 1000;

  // Emission. Switched off, a playing system goes through its cycles and emits nothing (Emit still does).
  bool emissionEnabled = true;
  float rateOverTime = 10;     // particles a second
  float rateOverDistance = 0;  // particles a metre the object moves
  std::vector<ParticleBurst> bursts;

  // Shape, in the object's space.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;           // sphere, hemisphere, cone base; half the edge's length
  float radiusThickness = 1;  // 0 emits from the surface, 1 from the whole volume
  float angle = 25;           // cone, degrees from its axis (+Z)
  Vec3 boxSize{1};
  AssetRef<MeshAsset> shapeMesh;
  Vec3 shapePosition{0};
  Vec3 shapeRotation{0};         // Euler degrees
  float randomizeDirection = 0;  // 0 keeps the shape's direction, 1 any direction

  // Over life.
  Vec3 velocityOverLifetime{0};  // metres a second added, in the simulation space
  std::vector<LifeKey> speedOverLifetime;
  float drag = 0;  // v *= max(0, 1 - drag * dt)
  std::vector<ColorKey> colorOverLifetime;
  std::vector<LifeKey> sizeOverLifetime;

  // Collision with colliders through the installed ray test.
  bool collision = false;
  int collidesWith = -1;  // layer mask
  float bounce = 0.4f;
  float lifetimeLoss = 0;  // share of its lifetime a particle loses at each hit; 1 kills it
  float collisionRadius = 0.05f;
  bool sendCollisionMessages = true;
  bool collideWithTriggers = false;  // also stop at trigger colliders (a trigger hurt box, for one)

  std::vector<SubEmitter> subEmittersOnDeath;

  // Drawing (`material` and `color` come from EffectRenderer; the colour tints every particle).
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  AssetRef<MeshAsset> mesh;
  float lengthScale = 1;    // stretched: length in sizes
  float velocityScale = 0;  // stretched: length added per metre a second

  /// Starts emitting; does nothing to a system that is playing. With children, plays every system below.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehaviour behaviour = ParticleStopBehaviour::StopEmitting);
  /// The two kinds of stop with one argument, for scripts and event lists.
  void StopEmitting(bool withChildren) { Stop(withChildren); }
  void StopAndClear(bool withChildren) { Stop(withChildren, ParticleStopBehaviour::StopEmittingAndClear); }
  /// Removes every particle, keeping the play state.
  void Clear(bool withChildren = true);
  /// Emits `count` particles now, playing or not.
  void Emit(int count);
  /// Stops, clears and plays from the start.
  void Restart();

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsStopped() const { return !playing_; }
  /// Emitting or with particles out; with children, also any system below.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return int(particles_.size()); }
  /// Seconds into the current cycle.
  float Time() const { return time_; }

  /// Copies up to out.size() live particles into `out`; returns how many.
  int GetParticles(std::span<Particle> out) const;
  /// Replaces the live particles with the first `count` of `in` (at most maxParticles).
  void SetParticles(std::span<const Particle> in, int count);
  const std::vector<Particle>& Particles() const { return particles_; }

  /// The collisions of this frame with `other` (all of them for nullptr); returns how many.
  int GetCollisionEvents(const SceneObject* other, std::vector<ParticleCollisionEvent>& out) const;

  /// What particles collide with: (from, direction, distance, layer mask, triggers too, hit) -> hit or
  /// not. The physics world's ray cast is installed at start-up; tests put in their own. Returns the one
  /// before.
  using RayTest = std::function<bool(const Vec3&, const Vec3&, float, uint32_t, bool, ParticleRayHit&)>;
  static RayTest SetRayTest(RayTest test);
  static bool HasRayTest();

  /// Advances the system by `seconds` of its own time (the frame calls this).
  void Simulate(float seconds);
  void Submit(Renderer& renderer) override;

 private:
  void StartCycle();
  /// Emits `count` from the shape (no more than maxParticles allow).
  void Spawn(int count);
  /// Emits `count` at a point of the simulation space, in directions from the shape.
  void EmitAt(const Vec3& position, int count);
  /// A new particle from a point and direction of the object's space.
  Particle NewParticle(const Vec3& localPosition, const Vec3& localDirection) const;
  void Emission(float dt);
  void Move(float dt);
  void Collide(Particle& particle, const Vec3& from, const Mat4& toWorld);
  void Die(const Particle& particle, const Mat4& toWorld);
  void SendCollisionMessages();
  void ForEachChild(const std::function<void(ParticleSystem&)>& action) const;
  Mat4 SimulationToWorld() const;
  float Size(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  void SampleShape(Vec3& position, Vec3& direction) const;

  std::vector<Particle> particles_;
  std::vector<ParticleCollisionEvent> collisions_;
  std::vector<Ref<SceneObject>> messages_;  // hits of this step still to be announced
  std::vector<int> burstCyclesDone_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0, delayLeft_ = 0, rateCarry_ = 0, distanceCarry_ = 0;
  Vec3 lastPosition_{0};
  uint64_t collisionFrame_ = ~0ull;
  // Running sums of the triangle areas of the shape mesh, for picking a point on its surface.
  mutable std::vector<float> surfaceAreas_;
  mutable const MeshAsset* surfaceFor_ = nullptr;
};

}  // namespace stagor
