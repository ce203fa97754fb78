/*
 * Builds looping sources on the ride's object at the start, then on each step turns one ratio,
 * speed over full speed, into their pitch and volume. StartSound takes its clips from the virtual
 * ChooseClips, and UpdateMe hands a speed to Mix, which holds all the sound arithmetic.
 * CarAudioBySpeed replaces only the origin of clips and speed and the reaction to collisions.
 * After StopSound, Mix still updates Accel and Revs but touches no source until StartSound runs
 * again.
 */
#include "game/vehicles/car_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_components.h"
#include "game/framework/data_assets.h"
#include "game/framework/sound_manager.h"
#include "game/vehicles/solid_controller.h"
#include "game/world/era/era_manager.h"

namespace stagor {

namespace {
constexpr float kRevFadeLow = 0.2f, kRevFadeHigh = 0.8f;
}

void CarAudio2::Describe(Type<CarAudio2>& type) {
  type.Field("test", &CarAudio2::test)
      .Field("engineSoundStyle", &CarAudio2::engineSoundStyle)
      .Field("hitClip", &CarAudio2::hitClip)
      .Field("pitchMultiplier", &CarAudio2::pitchMultiplier)
      .Field("lowPitchMin", &CarAudio2::lowPitchMin)
      .Field("lowPitchMax", &CarAudio2::lowPitchMax)
      .Field("highPitchMultiplier", &CarAudio2::highPitchMultiplier)
      .Field("maxRolloffDistance", &CarAudio2::maxRolloffDistance)
      .Field("dopplerLevel", &CarAudio2::dopplerLevel)
      .Field("useDoppler", &CarAudio2::useDoppler)
      .Method("StopSound", &CarAudio2::StopSound);
}

void CarAudio2::ChooseClips() {
  // The future's hover set, except on the vehicle tagged "AKIRA", which keeps its engine in every era.
  if (const EffectDataScriptable* data = DatassetManager::EffectData()) {
    // The era is read once per StartSound, so a later change of era leaves the running clips as
    // they are.
    bool future = EraManager::CurrentEra() == EraType::Future && !Owner().CompareTag("AKIRA");
    highAccelClip = future ? data->SE_CAR_AccelHigh_SF : data->SE_CAR_AccelHigh;
    lowAccelClip = future ? data->SE_CAR_AccelLow_SF : data->SE_CAR_AccelLow;
    highDecelClip = future ? data->SE_CAR_DecelHigh_SF : data->SE_CAR_DecelHigh;
    lowDecelClip = future ? data->SE_CAR_DecelLow_SF : data->SE_CAR_DecelLow;
  }
  controller_ = GetComponent<Tallridge::Lanecraft::SolidController>();
}

void CarAudio2::StartSound() {
  // Must come first: the sources below are given their clip as they are made.
  ChooseClips();
  highAccel_ = SetUpEngineAudioSource(highAccelClip);
  AudioSource* hit = Owner().AddComponent<AudioSource>();
  hit->SetClip(hitClip);
  hit->minDistance = 0;
  hit->maxDistance = maxRolloffDistance;
  hit->spatialBlend = 1;
  hit_ = hit;
  // In the Simple style the other three references stay empty, and Mix uses only the high
  // accelerating source.
  if (engineSoundStyle == EngineAudioOptions::FourChannel) {
    lowAccel_ = SetUpEngineAudioSource(lowAccelClip);
    lowDecel_ = SetUpEngineAudioSource(lowDecelClip);
    highDecel_ = SetUpEngineAudioSource(highDecelClip);
  }
  started_ = true;
}

AudioSource* CarAudio2::SetUpEngineAudioSource(const std::string& clip) {
  // An unset clip gives no source: nothing to loop.
  if (clip.empty()) return nullptr;
  AudioSource* source = Owner().AddComponent<AudioSource>();
  source->SetClip(clip);
  // Silent until the first Mix sets a level, so the loop does not sound at full volume before the
  // speed is known.
  source->SetVolume(0);
  source->SetLoop(true);
  source->minDistance = 0;
  source->maxDistance = maxRolloffDistance;
  source->spatialBlend = 1;
  SoundManager::SetAudioMixer(source);
  source->Play();
  return source;
}

void CarAudio2::StopSound() {
  for (AudioSource* source : Owner().GetComponents<AudioSource>()) World::DestroyImmediate(source);
  lowAccel_ = lowDecel_ = highAccel_ = highDecel_ = hit_ = nullptr;
  started_ = false;
}

// Without a controller Mix is not reached, and the sources stay at the zero volume they were made
// with.
void CarAudio2::UpdateMe() {
  Tallridge::Lanecraft::SolidController* controller = controller_.Get();
  if (!controller) return;
  Mix(controller->Speed(), controller->FullThrottleVelocity);
}

void CarAudio2::Mix(float speed, float fullSpeed) {
  // A full speed of zero counts as standing still instead of dividing by zero. The ratio is not
  // clamped and keeps its sign.
  Accel = fullSpeed != 0 ? speed / fullSpeed : 0;
  Revs = Accel * lowPitchMax * test;
  if (!started_) return;
  // ULerp can overshoot, so the top is capped. With the defaults, Revs 0.6 gives 0.6 × 6 + 0.4 × 1
  // = 4, while Revs 2 would give 11 and is held at 6.
  float pitch = std::min(lowPitchMax, ULerp(lowPitchMin, lowPitchMax, Revs));
  auto set = [](AudioSource* source, float sourcePitch, float volume) {
    if (!source) return;
    source->pitch = sourcePitch;
    source->SetVolume(volume);
  };
  if (engineSoundStyle == EngineAudioOptions::Simple) {
    set(highAccel_.Get(), pitch * pitchMultiplier * highPitchMultiplier, 1);
    return;
  }
  // The low pair fades out as the high pair fades in. Revs 0.5 gives h = 0.5 and both fades 0.75,
  // so the middle of the band does not dip to half volume.
  float h = math::InverseLerp(kRevFadeLow, kRevFadeHigh, Revs);
  float lowFade = 1 - h * h;
  float highFade = 1 - (1 - h) * (1 - h);
  // Load is judged by the speed ratio, not by the throttle. Accel 0 plays only the decelerating
  // pair, 1 only the accelerating pair, and 0.5 gives both a factor of 0.75.
  float a = 1 - std::abs(Accel);
  float accelFactor = 1 - a * a;
  float decelFactor = 1 - (1 - a) * (1 - a);
  float low = pitch * pitchMultiplier;
  float high = pitch * highPitchMultiplier * pitchMultiplier;
  set(lowAccel_.Get(), low, accelFactor * lowFade);
  set(lowDecel_.Get(), low, decelFactor * lowFade);
  set(highAccel_.Get(), high, accelFactor * highFade);
  set(highDecel_.Get(), high, decelFactor * highFade);
}

void CarAudioBySpeed::Describe(Type<CarAudioBySpeed>& type) {
  // The clips are the base's, set in the scene here.
  auto Clip = [](std::string CarAudio2::*clip) { return static_cast<std::string CarAudioBySpeed::*>(clip); };
  type.Extends<CarAudio2>();
  type.Field("fullVelocity", &CarAudioBySpeed::fullVelocity)
      .Field("rig", &CarAudioBySpeed::rig)
      .Field("lowAccelClip", Clip(&CarAudio2::lowAccelClip))
      .Field("lowDecelClip", Clip(&CarAudio2::lowDecelClip))
      .Field("highAccelClip", Clip(&CarAudio2::highAccelClip))
      .Field("highDecelClip", Clip(&CarAudio2::highDecelClip));
}

void CarAudioBySpeed::UpdateMe() {
  Rigidbody* body = rig.Get();
  // A missing body counts as speed 0. The length includes vertical motion, so falling raises the
  // revs too.
  Mix(body ? glm::length(body->Velocity()) : 0.0f, fullVelocity);
}

void CarAudio2::OnCollisionEnter(const Collision& collision) {
  AudioSource* hit = hit_.Get();
  // Comparing squares avoids a root: 8000 corresponds to an impulse of about 89.4.
  if (hit && glm::dot(collision.impulse, collision.impulse) > kHitImpulseSquared) hit->Play();
}

}  // namespace stagor
