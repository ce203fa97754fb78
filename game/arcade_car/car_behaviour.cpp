/*
 * Turns the arcade controller's state into wheel and body angles, particle settings and sounds,
 * and writes nothing back to the controller. OnStart stores the authored smoke, rock and pitch
 * values once as bases; UpdateMe scales from those bases, so an effect does not compound from one
 * update to the next. Sounds go through the scene's SoundManager, which puts each on an object of
 * its own. The car keeps a reference to its engine loop and removes it in OnDestroy.
 */
#include "game/arcade_car/car_behaviour.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "game/arcade_car/car_controller.h"

namespace stagor::Tallridge::Lanecraft {

namespace {
constexpr const char* kSkidmarks = "Particles/Skidmarks";
constexpr float kUnknownClipSeconds = 2;
// A layer index, compared with an object's layer. The controller's constant of the same name is a
// bit mask for ray casts, so the two are not interchangeable.
constexpr int kGroundLayer = 29;
}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Extends<Behaviour>()
      .Field("EffectsVolume", &SoundManager::EffectsVolume)
      .Field("EffectsOn", &SoundManager::EffectsOn);
}

// Returns null when effects are off or the clip name is empty, so callers test the result before
// touching the source. The volume is taken once here: a later change of EffectsVolume reaches only
// sounds started after it.
AudioSource* SoundManager::Play(const std::string& clip, const Vec3& position, bool loop) {
  if (!EffectsOn || clip.empty()) return nullptr;
  SceneObject& temp = World::CreateObject("TempAudio");
  temp.GetTransform().SetPosition(position);
  auto* source = temp.AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetLoop(loop);
  source->SetVolume(EffectsVolume);
  source->spatialBlend = 1;
  source->Play();
  return source;
}

AudioSource* SoundManager::PlayLoop(const std::string& clip, const Vec3& position) {
  return Play(clip, position, true);
}

void SoundManager::PlaySound(const std::string& clip, const Vec3& position, bool destroyAfter) {
  AudioSource* source = Play(clip, position, false);
  if (!source || !destroyAfter) return;
  std::shared_ptr<const AudioClip> sound = Audio::Clip(clip);
  // When no clip comes back there is no length to wait for, and the object goes after 2 seconds
  // instead.
  World::Destroy(&source->Owner(), sound ? float(sound->Length()) : kUnknownClipSeconds);
}

void CarBehaviour::Describe(Type<CarBehaviour>& type) {
  type.Extends<Behaviour>()
      .Field("MaximumWheelSteeringAngle", &CarBehaviour::MaximumWheelSteeringAngle)
      .Field("MaximumCarBodyRollAngle", &CarBehaviour::MaximumCarBodyRollAngle)
      .Field("StartsLeavingSkidmarksAt", &CarBehaviour::StartsLeavingSkidmarksAt)
      .Field("EmitRocksOnlyOffRoad", &CarBehaviour::EmitRocksOnlyOffRoad)
      .Field("StartsEmittingRocksAt", &CarBehaviour::StartsEmittingRocksAt)
      .Field("SmokesMultiplier", &CarBehaviour::SmokesMultiplier)
      .Field("SmokeLeft", &CarBehaviour::SmokeLeft)
      .Field("SmokeRight", &CarBehaviour::SmokeRight)
      .Field("RocksLeft", &CarBehaviour::RocksLeft)
      .Field("RocksRight", &CarBehaviour::RocksRight)
      .Field("FrontRightWheel", &CarBehaviour::FrontRightWheel)
      .Field("FrontLeftWheel", &CarBehaviour::FrontLeftWheel)
      .Field("BackRightWheel", &CarBehaviour::BackRightWheel)
      .Field("BackLeftWheel", &CarBehaviour::BackLeftWheel)
      .Field("CarBody", &CarBehaviour::CarBody)
      .Field("EngineSound", &CarBehaviour::EngineSound)
      .Field("CrashSound", &CarBehaviour::CrashSound)
      .Field("MinimalCrashSpeed", &CarBehaviour::MinimalCrashSpeed);
}

void CarBehaviour::OnStart() {
  car_ = GetComponent<CarController>();
  sounds_ = World::FindObjectOfType<SoundManager>();
  if (!car_) Log::Warn("{}: no arcade car controller to show", Path());
  if (ParticleSystem* smoke = SmokeLeft.Get()) {
    smokeAngle_ = smoke->angle;
    smokeSizeLeft_ = smoke->startSize;
  }
  if (ParticleSystem* smoke = SmokeRight.Get()) smokeSizeRight_ = smoke->startSize;
  if (RocksLeft) rockRateLeft_ = RocksLeft->rateOverTime;
  if (RocksRight) rockRateRight_ = RocksRight->rateOverTime;
  // Has to follow the two reads above: it sets both rates to 0, and reading them afterwards would
  // store 0 as the authored rate.
  Rocks(false);
  if (TemplateLibrary::Exists(kSkidmarks)) {
    SceneObject& marks = TemplateLibrary::Get(kSkidmarks);
    auto place = [&](ParticleSystem* smoke) -> SceneObject* {
      if (!smoke) return nullptr;
      Transform& at = smoke->GetTransform();
      return &World::Instantiate(marks, at.Position(), at.Rotation(), &at);
    };
    skidLeft_ = place(SmokeLeft.Get());
    skidRight_ = place(SmokeRight.Get());
  } else {
    Log::Warn("{}: no template \"{}\"", Path(), kSkidmarks);
  }
  if (!EngineSound.empty() && sounds_) {
    if (AudioSource* source = sounds_->PlayLoop(EngineSound, GetTransform().Position())) {
      // As a child of the car the source moves with it. It stays mute until UpdateMe first sets a
      // volume from speed and steering.
      source->GetTransform().SetParent(&GetTransform());
      enginePitch_ = source->pitch;
      source->SetVolume(0);
      engineSource_ = source;
    }
  }
}

// Scales from the stored bases: an authored angle of 25 becomes 12.5 at half speed, and a gas of
// -0.5 with a multiplier of 2 gives exactly the authored size. Both sides share the left emitter's
// angle but keep their own sizes.
void CarBehaviour::Smoke(ParticleSystem* smoke, float gas, float speed) const {
  if (!smoke) return;
  smoke->angle = speed * smokeAngle_;
  Vec2 base = smoke == SmokeLeft.Get() ? smokeSizeLeft_ : smokeSizeRight_;
  smoke->startSize = base * (std::abs(gas) * SmokesMultiplier);
}

void CarBehaviour::Rocks(bool on) {
  if (RocksLeft) RocksLeft->rateOverTime = on ? rockRateLeft_ : 0;
  if (RocksRight) RocksRight->rateOverTime = on ? rockRateRight_ : 0;
}

void CarBehaviour::UpdateMe() {
  CarController* car = car_.Get();
  if (!car) {
    if (!warned_) Log::Warn("{}: the car controller is gone", Path());
    warned_ = true;
    return;
  }
  float steering = car->CurrentSteeringAmount(), gas = car->CurrentGasPedalAmount();
  float speed = std::abs(car->NormalizedSpeed());
  // Roll needs both steering and speed: steering 0.5 at speed 0.8 rolls the body 0.5 * 12 * 0.8 =
  // 4.8 degrees. The front wheels below turn 0.5 * 30 = 15 degrees whatever the speed.
  if (CarBody)
    CarBody->GetTransform().SetLocalEulerAngles({0, 0, steering * MaximumCarBodyRollAngle * speed});
  for (const Ref<SceneObject>& wheel : {FrontLeftWheel, FrontRightWheel})
    if (wheel) wheel->GetTransform().SetLocalEulerAngles({0, steering * MaximumWheelSteeringAngle, 0});
  if (AudioSource* engine = engineSource_.Get()) {
    // At speed 0.5 and steering 0.25 the volume is 0.5 + 0.1 - 0.125 = 0.475 and the pitch is 1.5
    // + 0.5 = 2 times the base.
    engine->SetVolume(speed + 0.1f - std::abs(steering * 0.5f));
    engine->pitch = enginePitch_ * (std::abs(speed * 3) + std::abs(steering * 2));
  }
  // In the air the smoke, skid marks and rocks keep their last settings; roll, wheels and engine
  // sound above still follow the controller.
  if (!car->IsGrounded()) return;
  Smoke(SmokeLeft.Get(), gas, speed);
  Smoke(SmokeRight.Get(), gas, speed);
  bool skidding = std::abs(steering) > StartsLeavingSkidmarksAt;
  auto lay = [&](const Ref<SceneObject>& marks, const Ref<ParticleSystem>& smoke) {
    if (!marks || !smoke) return;
    // The marks are moved, not switched off: 0.15 below the smoke while skidding, 3 below it
    // otherwise.
    float drop = skidding ? kSkidmarkDrop : kSkidmarkHidden;
    marks->GetTransform().SetPosition(smoke->GetTransform().Position() - Vec3(0, drop, 0));
  };
  lay(skidLeft_, SmokeLeft);
  lay(skidRight_, SmokeRight);
  Rocks(false);
  // Rocks have their own, lower default threshold: steering 0.7 throws rocks (above 0.6) but lays
  // no marks (not above 0.8).
  if ((!EmitRocksOnlyOffRoad || car->IsOffRoad()) && std::abs(steering) > StartsEmittingRocksAt) Rocks(true);
}

void CarBehaviour::OnCollisionEnter(const Collision& collision) {
  if (CrashSound.empty() || collision.Other().layer == kGroundLayer || !sounds_) return;
  // The speed is that of the two bodies relative to each other; an impact at exactly
  // MinimalCrashSpeed still sounds.
  if (glm::length(collision.relativeVelocity) < float(MinimalCrashSpeed)) return;
  sounds_->PlaySound(CrashSound, GetTransform().Position(), true);
}

void CarBehaviour::OnDestroy() {
  // The reference is empty if no engine loop was started, for example with effects off at the
  // start.
  if (AudioSource* engine = engineSource_.Get()) {
    engine->Stop();
    World::Destroy(&engine->Owner());
  }
}

}  // namespace stagor::Tallridge::Lanecraft
