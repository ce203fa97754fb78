/*
 * Holds independent pieces for the animals: a spawner, a pooled sound player, a component that
 * forwards its named sounds to that player, and one that tilts an object to the ground.
 * AnimalManager takes its list from a CharacterConfig on its own object and brings the characters
 * on from a routine. AudioManager is reached through a static instance, so a sound requested
 * before its OnCreate is logged and dropped. A pool player counts as free while its object is
 * inactive, and a timed routine makes it so again.
 */
#include "game/npc/animals/animal_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_queries.h"
#include "game/npc/animals/wander_script.h"

namespace Fauncraft {

using namespace stagor;

namespace {
constexpr int kShuffleKeys = 10000;
constexpr float kGroundProbe = 50;  // metres below the body searched for ground
}  // namespace

// ---- CharacterConfig and AnimalManager -----------------------------------------------------------------

void CharacterConfig::Character::Describe(Type<Character>& type) {
  type.Field("stencil", &Character::stencil)
      .Field("chair", &Character::chair)
      .Field("home", &Character::home);
}

void CharacterConfig::Describe(Type<CharacterConfig>& type) {
  type.Field("characters", &CharacterConfig::characters);
}

void AnimalManager::Describe(Type<AnimalManager>& type) {
  type.Field("config", &AnimalManager::config).Method("Nuke", &AnimalManager::Nuke);
}

void AnimalManager::OnCreate() {
  // The first manager stays; a later one destroys its whole object and returns before it can take
  // over the instance.
  if (instance && instance.Get() != this) {
    World::Destroy(&Owner());
    return;
  }
  instance = this;
}

void AnimalManager::OnStart() {
  // This replaces whatever the field held, so the config has to be on the same object.
  config = GetComponent<CharacterConfig>();
  if (!config) {
    Log::Warn("{}: no CharacterConfig, nobody is spawned", Owner().name);
    return;
  }
  StartRoutine(Spawn());
}

Routine AnimalManager::Spawn() {
  // A copy, because the routine is suspended between arrivals and its indices must stay valid if
  // the config changes meanwhile.
  const std::vector<CharacterConfig::Character> list = config->characters;
  // Arrivals in random order; equal keys keep the list's order.
  std::vector<std::pair<int, size_t>> keys;
  for (size_t i = 0; i < list.size(); ++i) keys.push_back({Random::Range(0, kShuffleKeys), i});
  // Keys 700, 20 and 300 give the arrival order 1, 2, 0; character 1 then gets chair 0, character
  // 2 chair 1 and character 0 chair 2.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < keys.size(); ++k) {
    const CharacterConfig::Character& who = list[keys[k].second];
    SceneObject* stencil = who.stencil.Get();
    Transform* home = who.home.Get();
    // An entry without a template or home still uses up its chair and its wait.
    if (stencil && home) {
      SceneObject& made = World::Instantiate(*stencil, home->Position(), Quat(1, 0, 0, 0));
      // The chairs fill in list order, one per arrival, whoever arrives.
      if (WanderScript* brain = made.GetComponentInChildren<WanderScript>(true))
        brain->destination = list[k].chair;
      else
        Log::Warn("{}: {} has no WanderScript to send to its chair", Owner().name, made.name);
    }
    // The upper bound of the integer Range is exclusive, so the + 1 lets MaxSpawnGap itself be
    // drawn.
    co_await Seconds(float(Random::Range(MinSpawnGap, MaxSpawnGap + 1)));
  }
}

void AnimalManager::Nuke() {
  // Works on its own list of Refs and checks each one at its turn, as an earlier death may have
  // changed what is alive.
  std::vector<Ref<WanderScript>> animals = WanderScript::AllAnimals();
  for (const Ref<WanderScript>& animal : animals)
    if (WanderScript* live = animal.Get()) live->Die();
}

// ---- AudioManager --------------------------------------------------------------------------------------

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Field("muteSound", &AudioManager::muteSound)
      .Field("objectPoolLength", &AudioManager::objectPoolLength)
      .Field("soundDistance", &AudioManager::soundDistance)
      .Field("logSounds", &AudioManager::logSounds);
}

// The newest manager takes over the instance. objectPoolLength is only the starting size, since
// PlaySound adds players when none is free.
void AudioManager::OnCreate() {
  Log::Info("audiomanager awake");
  instance = this;
  for (int i = 0; i < objectPoolLength; ++i) MakePlayer()->Owner().SetActive(false);
}

// The player is returned with its object still active, which means taken; OnCreate switches it off
// to make it free.
AudioSource* AudioManager::MakePlayer() {
  SceneObject& made = World::CreateObject("Sound Effect", &GetTransform());
  AudioSource* player = made.AddComponent<AudioSource>();
  player->spatialBlend = 1;
  player->minDistance = soundDistance;
  player->group = "SE";
  pool.push_back(player);
  return player;
}

void AudioManager::PlaySound(const std::string& clip, const Vec3& pos) {
  AudioManager* manager = instance.Get();
  if (!manager) {
    Log::Info("動物のAudioManagerがない");
    return;
  }
  // Comes before the clip check, so a muted manager doesn't report empty clips either.
  if (manager->muteSound) return;
  if (clip.empty()) {
    Log::Error("Clip is null");
    return;
  }
  if (manager->logSounds) Log::Info("Playing Audio: {}", clip);
  AudioSource* player = nullptr;
  for (const Ref<AudioSource>& ref : manager->pool)
    if (AudioSource* free = ref.Get(); free && !free->Owner().ActiveSelf()) {
      player = free;
      break;
    }
  if (!player) player = manager->MakePlayer();
  player->SetClip(clip);
  player->GetTransform().SetPosition(pos);
  // Activating the object also marks the player as taken for the next search of the pool.
  player->Owner().SetActive(true);
  player->Play();
  std::shared_ptr<const AudioClip> sound = Audio::Clip(clip);
  // A clip that can't be loaded counts as 0 seconds long, so its player goes back without a real
  // wait.
  float length = sound ? float(sound->Length()) : 0;
  manager->StartRoutine(manager->Return(player, length));
}

Routine AudioManager::Return(Ref<AudioSource> player, float seconds) {
  co_await Seconds(seconds);
  // The player may have been destroyed during the wait.
  if (player) player->Owner().SetActive(false);
}

// ---- PlaySound -----------------------------------------------------------------------------------------

void PlaySound::Describe(Type<PlaySound>& type) {
  type.Field("animalSound", &PlaySound::animalSound)
      .Field("walking", &PlaySound::walking)
      .Field("eating", &PlaySound::eating)
      .Field("running", &PlaySound::running)
      .Field("attacking", &PlaySound::attacking)
      .Field("death", &PlaySound::death)
      .Field("sleeping", &PlaySound::sleeping)
      .Method("AnimalSound", &PlaySound::AnimalSound)
      .Method("Walking", &PlaySound::Walking)
      .Method("Eating", &PlaySound::Eating)
      .Method("Running", &PlaySound::Running)
      .Method("Attacking", &PlaySound::Attacking)
      .Method("Death", &PlaySound::Death)
      .Method("Sleeping", &PlaySound::Sleeping);
}

void PlaySound::Play(const std::string& clip) {
  // An unset sound is skipped here, so it stays silent instead of reaching the error log in
  // AudioManager.
  if (!clip.empty()) AudioManager::PlaySound(clip, GetTransform().Position());
}
void PlaySound::AnimalSound() { Play(animalSound); }
void PlaySound::Walking() { Play(walking); }
void PlaySound::Eating() { Play(eating); }
void PlaySound::Running() { Play(running); }
void PlaySound::Attacking() { Play(attacking); }
void PlaySound::Death() { Play(death); }
void PlaySound::Sleeping() { Play(sleeping); }

// ---- SurfaceRotation -----------------------------------------------------------------------------------

void SurfaceRotation::Describe(Type<SurfaceRotation>& type) {
  type.Field("terrainLayer", &SurfaceRotation::terrainLayer)
      .Field("rotate", &SurfaceRotation::rotate)
      .Field("rotationSpeed", &SurfaceRotation::rotationSpeed)
      .Method("SetRotationSpeed", &SurfaceRotation::SetRotationSpeed);
}

void SurfaceRotation::SetRotationSpeed(float speed) {
  // Zero and negative speeds are ignored and the old one stays.
  if (speed > 0) rotationSpeed = speed;
}

void SurfaceRotation::OnCreate() {
  int index = Layers::NameToLayer(terrainLayer);
  // Turns the layer's index into a bit mask, so 8 becomes 256. An unknown name gives 0, on which
  // Probe gives up before casting.
  layer = index >= 0 ? 1 << index : 0;
}

// Casts from the parent along the parent's own down. A miss leaves targetRotation and found_
// alone, so OnFrame goes on easing towards the last ground found.
bool SurfaceRotation::Probe() {
  Transform* parent = GetTransform().Parent();
  if (!parent || layer == 0) return false;
  PhysicsHit hit;
  Vec3 down = parent->Rotation() * -math::kUp;
  if (!Physics::Raycast(parent->Position(), down, hit, kGroundProbe, uint32_t(layer), QueryTriggers::Ignore))
    return false;
  // The tilt from world up to the ground's normal is applied on top of the parent's rotation,
  // which keeps its heading; on flat ground the result is the parent's rotation itself.
  targetRotation = math::FromToRotation(math::kUp, hit.normal) * parent->Rotation();
  found_ = true;
  return true;
}

void SurfaceRotation::OnStart() {
  // The first pose is set at once; only later changes are eased.
  if (Probe()) GetTransform().SetRotation(targetRotation);
}

void SurfaceRotation::OnFrame() {
  if (!rotate) return;
  Probe();
  // Without ground ever found the rotation is left as it is.
  if (found_)
    GetTransform().SetRotation(
        math::Slerp(GetTransform().Rotation(), targetRotation, Time::Delta() * rotationSpeed));
}

// Off screen there is neither a ray nor a turn; once visible again the object eases on from its
// old rotation.
void SurfaceRotation::OnBecameVisible() { rotate = true; }
void SurfaceRotation::OnBecameInvisible() { rotate = false; }

}  // namespace Fauncraft
