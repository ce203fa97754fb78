#pragma once
// What a car driven by the arcade controller shows and sounds: body roll and steered front wheels, exhaust
// smoke by gas, skid marks in hard turns and flying rocks while on the ground, an engine loop whose pitch
// follows the speed, and a crash sound. The package's own sound player plays the loops and one-shots.
#include <string>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {
class AudioSource;
class ParticleSystem;
class SceneObject;
namespace Tallridge::Lanecraft {

class CarController;

/// Plays a car's sounds on objects of their own ("TempAudio") at the effect volume; silent while
/// effects are off.
class SoundManager : public Behaviour {
 public:
  static void Describe(Type<SoundManager>& type);
  float EffectsVolume = 1;
  bool EffectsOn = true;

  /// A looping source of `clip` at `position`, playing; none while effects are off.
  AudioSource* PlayLoop(const std::string& clip, const Vec3& position);
  /// The clip once at `position`; its object goes after the clip's length when `destroyAfter`.
  void PlaySound(const std::string& clip, const Vec3& position, bool destroyAfter);

 private:
  AudioSource* Play(const std::string& clip, const Vec3& position, bool loop);
};

class CarBehaviour : public UpdateFromEx {
 public:
  static void Describe(Type<CarBehaviour>& type);
  void OnStart() override;
  void UpdateMe() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnDestroy() override;

  float MaximumWheelSteeringAngle = 30;
  float MaximumCarBodyRollAngle = 12;
  float StartsLeavingSkidmarksAt = 0.8f;
  bool EmitRocksOnlyOffRoad = false;
  float StartsEmittingRocksAt = 0.6f;
  float SmokesMultiplier = 2;
  Ref<ParticleSystem> SmokeLeft, SmokeRight, RocksLeft, RocksRight;
  Ref<SceneObject> FrontRightWheel, FrontLeftWheel, BackRightWheel, BackLeftWheel, CarBody;
  std::string EngineSound, CrashSound;
  int MinimalCrashSpeed = 2;

  static constexpr float kSkidmarkDrop = 0.15f;  // below the smoke, on the road
  static constexpr float kSkidmarkHidden = 3;    // below the road while not skidding

 private:
  void Smoke(ParticleSystem* smoke, float gas, float speed) const;
  void Rocks(bool on);
  float smokeAngle_ = 0;
  Vec2 smokeSizeLeft_{1}, smokeSizeRight_{1};
  float rockRateLeft_ = 0, rockRateRight_ = 0;
  Ref<SceneObject> skidLeft_, skidRight_;
  Ref<AudioSource> engineSource_;
  float enginePitch_ = 1;
  Ref<SoundManager> sounds_;
  Ref<CarController> car_;
  bool warned_ = false;
};

}  // namespace Tallridge::Lanecraft
}  // namespace stagor
