#pragma once
// Beam visuals. They deal no damage: their ray casts only place what is drawn (a hit volume placed on a
// beam's hit flash is the owner's business). `BeamParam` carries one beam's colour, speed, scale and
// length; `VeskBeam` is the thick laser that bends with its emitter's past aim and stops at the first
// surface, `VeskBeamHit` its hit flash, `BeamWave` with `BM_WaveEffect` the expanding ring at the muzzle.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class ShotParticleEmitter;
class SpriteRenderer;

/// Every layer but 2 and "NoBeamHit": what a beam's ray stops at.
uint32_t BeamMask();

class BeamParam : public Behaviour {
 public:
  static void Describe(Type<BeamParam>& type);
  Color BeamColor{1};
  float AnimationSpd = 0.1f;
  float Scale = 1;
  float MaxLength = 100;
  bool bEnd = false;   // set by the owner: the beam fades out and goes
  bool bVesk = false;  // a beam its shooter keeps parented to itself

  /// Copies colour, speed, scale and length; not the two flags.
  void SetBeamParam(const BeamParam& param);
  /// Takes the four values of the hierarchy root's parameters, when the root has some.
  void OnStart() override;
};

class VeskBeamHit : public Behaviour {
 public:
  static void Describe(Type<VeskBeamHit>& type);
  Ref<SceneObject> ParticleA, ParticleB, HitFlash;
  float PatA_rate = 0, PatB_rate = 0;
  Ref<ParticleSystem> PatA, PatB;
  Color col{1};

  /// True restores both particle rates and shows the flash; false silences them and hides it.
  void SetViewPat(bool view);
  void OnStart() override;
  void OnFrame() override;

 private:
  void Find();
  bool found_ = false;
};

class VeskBeam : public UpdateFromEx {
 public:
  static void Describe(Type<VeskBeam>& type);
  static constexpr int kSegments = 16;
  static constexpr float kFade = 0.9f;        // scale and width kept per update after the end
  static constexpr float kGoneWidth = 0.01f;  // below it the beam is gone
  static constexpr float kGoneDelay = 2;      // seconds from gone to destroyed

  Ref<ShotParticleEmitter> SHP_Emitter;
  float NowLength = 0;  // fraction of the full length drawn, 0..1
  float MaxLength = 16;
  float AddLength = 0.1f;  // per update
  float Width = 10;
  Ref<LineRenderer> LR;
  int LRSize = kSegments;
  Ref<VeskBeamHit> HitObj;
  float NowLengthGlobal = 0;
  Ref<BeamParam> BP;
  Vec3 HitObjSize{1};
  Ref<SceneObject> Flash;
  float FlashSize = 1;

  void OnStart() override;
  void UpdateMe() override;
  /// The aim k updates ago, entry 0 the newest.
  const std::array<Vec3, kSegments + 1>& Aims() const { return F_Vec; }
  /// Where the beam stops, or false while it reaches nothing.
  bool Hit() const { return hit_; }

 private:
  void Start();
  std::array<Vec3, kSegments + 1> F_Vec{};
  bool started_ = false;
  bool hit_ = false;
  bool doomed_ = false;
};

/// The ring mesh of a beam's muzzle wave: pairs of vertices round the y axis, the inner ring at
/// OutSize × InSize and the outer one at OutSize, `Height` up.
class BM_WaveEffect : public Behaviour {
 public:
  static void Describe(Type<BM_WaveEffect>& type);
  static constexpr int kVertices = 64;
  float InSize = 0;
  float OutSize = 1;
  float Height = 0;
  void OnFrame() override;
  /// The ring's vertices for the current sizes.
  std::vector<Vec3> RingVertices() const;
};

class BeamWave : public Behaviour {
 public:
  static void Describe(Type<BeamWave>& type);
  Color col{0.5f, 0.5f, 0.5f, 0.5f};
  float RotateSpd = 3;  // degrees per frame
  float AnmSpd = 2;     // per second
  float AnmTime = 0;
  float MaxScale = 1;
  float DefOutSize = 0;

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetColor(const Color& color);
};

/// Sprays streaks along its parent's aim in bursts while its power is on.
class ShotParticleEmitter : public Behaviour {
 public:
  static void Describe(Type<ShotParticleEmitter>& type);
  Ref<SceneObject> ShotParticle;  // template of one streak
  float ShotPower = 0;
  float Disturbance = 0;  // degrees of spread
  float Rld = 0;
  float RldTime = 2;
  Color col{1};
  void OnStart() override { ShotPower = 0; }
  void OnFrame() override;
};

/// One streak: a line that shoots out from its parent along the aim it was born with and thins away.
class ShotParticle_Scale : public Behaviour {
 public:
  static void Describe(Type<ShotParticle_Scale>& type);
  Ref<LineRenderer> LR;
  float width = 1, length = 0, time = 0;
  Vec3 forwad{0, 0, 1};
  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw();
};

/// Grows its scale now and then to a random size between its base and half as much again.
class ScaleWiggle : public Behaviour {
 public:
  static void Describe(Type<ScaleWiggle>& type);
  float MaxWiggle = 1;
  float WiggleSpd = 0.5f;  // per frame
  Vec3 DefScale{1}, TgtScale{1}, PrevScale{1};
  float TgtTime = 1;
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor
