#pragma once
// The wander AI's scene services: seat spawning (one villager at a time, sent to a chair), the pool of
// positional sound players, the sound clips an animal's clips call, and the body's tilt to the ground.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/framework/update_manager.h"

namespace stagor {
class AudioSource;
}

namespace Fauncraft {

using stagor::Behaviour;
using stagor::Ref;
using stagor::Routine;
using stagor::SceneObject;
using stagor::Transform;
using stagor::Type;

/// Who is spawned where and which chair each arrival takes.
class CharacterConfig : public stagor::UpdateFromEx {
 public:
  struct Character {
    static void Describe(Type<Character>& type);
    Ref<SceneObject> stencil;
    Ref<Transform> chair, home;
  };
  static void Describe(Type<CharacterConfig>& type);
  std::vector<Character> characters;
};

class AnimalManager : public Behaviour {
 public:
  static void Describe(Type<AnimalManager>& type);
  static inline Ref<AnimalManager> instance;
  static AnimalManager* Instance() { return instance.Get(); }
  static constexpr int MinSpawnGap = 5, MaxSpawnGap = 9;  // whole seconds between arrivals

  Ref<CharacterConfig> config;

  /// Kills every animal of the wander AI, in registry order.
  void Nuke();
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Spawn();
};

/// The wander AI's positional sound players: a clip plays once at a point and the player returns to the
/// pool when the clip has ended. The pool grows when every player is busy.
class AudioManager : public Behaviour {
 public:
  static void Describe(Type<AudioManager>& type);
  static inline Ref<AudioManager> instance;

  bool muteSound = false;
  int objectPoolLength = 20;
  float soundDistance = 7;  // metres within which a clip plays at full volume
  bool logSounds = false;
  std::vector<Ref<stagor::AudioSource>> pool;

  /// Plays `clip` (a sound's content path) once at `pos`.
  static void PlaySound(const std::string& clip, const stagor::Vec3& pos);
  void OnCreate() override;

 private:
  stagor::AudioSource* MakePlayer();
  Routine Return(Ref<stagor::AudioSource> player, float seconds);
};

/// The sounds an animal's clips call through animation events.
class PlaySound : public Behaviour {
 public:
  static void Describe(Type<PlaySound>& type);
  std::string animalSound, walking, eating, running, attacking, death, sleeping;
  void AnimalSound();
  void Walking();
  void Eating();
  void Running();
  void Attacking();
  void Death();
  void Sleeping();

 private:
  void Play(const std::string& clip);
};

/// On a child of the animal's body: tilts it to the slope of the ground below while the animal is seen.
class SurfaceRotation : public Behaviour {
 public:
  static void Describe(Type<SurfaceRotation>& type);
  std::string terrainLayer = "Ground";
  int layer = 0;
  bool rotate = true;
  stagor::Quat targetRotation{1, 0, 0, 0};
  float rotationSpeed = 2;

  void SetRotationSpeed(float speed);
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  bool Probe();
  bool found_ = false;
};

}  // namespace Fauncraft
