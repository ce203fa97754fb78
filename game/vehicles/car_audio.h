#pragma once
// The engine note of a driven vehicle: up to four looping positional sources (low and high revs, each
// accelerating and decelerating) whose pitch follows the revs and whose volumes cross-fade by revs and
// by load, and a knock on hard collisions. CarAudio2 takes its speed from the physics controller and its
// clips from the shared effect data; CarAudioBySpeed takes both from the scene, for rides without one.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/enum_table.h"
#include "engine/physics/rigidbody.h"
#include "game/framework/update_manager.h"
#include "game/vehicles/solid_controller.h"

namespace stagor {

class CarAudio2 : public UpdateFromEx {
 public:
  enum class EngineAudioOptions : int32_t { Simple = 0, FourChannel = 1 };
  /// The names of its values, for content and dumps.
  static constexpr EnumRow<EngineAudioOptions> kEngineAudioOptionsNames[] = {
      {EngineAudioOptions::Simple, "Simple"}, {EngineAudioOptions::FourChannel, "FourChannel"}};
  static_assert(EnumRowsDense(kEngineAudioOptionsNames));
  static constexpr float kHitImpulseSquared = 8000;

  static void Describe(Type<CarAudio2>& type);
  /// to × value + (1 − value) × from, unclamped.
  static float ULerp(float from, float to, float value) { return to * value + (1 - value) * from; }

  float Revs = 0;
  float Accel = 0;
  float test = 1;
  EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
  std::string lowAccelClip, lowDecelClip, highAccelClip, highDecelClip;
  std::string hitClip = "sounds/metal_clang.wav";
  float pitchMultiplier = 1;
  float lowPitchMin = 1;
  float lowPitchMax = 6;
  float highPitchMultiplier = 0.25f;
  float maxRolloffDistance = 500;
  float dopplerLevel = 1;
  bool useDoppler = true;

  void OnStart() override { StartSound(); }
  void UpdateMe() override;
  void OnCollisionEnter(const Collision& collision) override;

  void StartSound();
  /// Removes every audio source of the object.
  void StopSound();
  /// Pitch and volumes for a speed of `speed` out of `fullSpeed`.
  void Mix(float speed, float fullSpeed);

  AudioSource* LowAccel() const { return lowAccel_.Get(); }
  AudioSource* LowDecel() const { return lowDecel_.Get(); }
  AudioSource* HighAccel() const { return highAccel_.Get(); }
  AudioSource* HighDecel() const { return highDecel_.Get(); }

 protected:
  /// Step one of the start: where the four engine clips come from.
  virtual void ChooseClips();

 private:
  AudioSource* SetUpEngineAudioSource(const std::string& clip);
  Ref<Tallridge::Lanecraft::SolidController> controller_;
  Ref<AudioSource> lowAccel_, lowDecel_, highAccel_, highDecel_, hit_;
  bool started_ = false;
};

/// The same engine for a ride without a physics controller: the speed of a body of the scene against a
/// full speed of its own, and clips set in the scene. It makes a hit source but never plays it.
class CarAudioBySpeed : public CarAudio2 {
 public:
  static void Describe(Type<CarAudioBySpeed>& type);

  float fullVelocity = 30;
  Ref<Rigidbody> rig;

  void UpdateMe() override;
  void OnCollisionEnter(const Collision&) override {}

 protected:
  void ChooseClips() override {}
};

}  // namespace stagor
