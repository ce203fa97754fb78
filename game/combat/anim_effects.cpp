/*
 * Effects started by name or number, and small visual components that run by themselves.
 * AnimationActions, AnimationEventEffects and AnimationEventEffectsOpt expose a method that looks
 * up an entry in an authored list and runs it; the first spawns a copy of nothing and only invokes
 * actions, the second instantiates a temporary object, the third replays particle systems that
 * already exist. AnimeDashShake and LightTimer work frame by frame from values taken when they are
 * enabled or started, and Create_MyLineMesh builds its strip once at start.
 */
#include "game/combat/anim_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "game/npc/roaming/sheep_muscle.h"

namespace stagor {

namespace {
constexpr const char* kBadEffect = "Incorrect effect number or effect is null";
constexpr float kShortestLife = 0.1f;  // seconds a light with no life of its own takes to fade
}  // namespace

// ---- AnimationActions -----------------------------------------------------------------------------------

void AnimationAction::Describe(Type<AnimationAction>& type) {
  type.Field("name", &AnimationAction::name).Field("actionEvent", &AnimationAction::actionEvent);
}

void AnimationActions::Describe(Type<AnimationActions>& type) {
  type.Field("events", &AnimationActions::events)
      .Method("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
}

// Runs every entry with this name, in list order, so duplicates all fire; a name that matches none
// does nothing and logs nothing.
void AnimationActions::InvokeAnimationAction(const std::string& name) {
  for (AnimationAction& action : events)
    if (action.name == name) action.InvokeAnimationAction();
}

// ---- AnimationEventEffects ------------------------------------------------------------------------------

void AnimationEventEffects::EffectInfo::Describe(Type<EffectInfo>& type) {
  type.Field("Effect", &EffectInfo::Effect)
      .Field("StartPositionRotation", &EffectInfo::StartPositionRotation)
      .Field("DestroyAfter", &EffectInfo::DestroyAfter)
      .Field("UseLocalPosition", &EffectInfo::UseLocalPosition);
}

void AnimationEventEffects::Describe(Type<AnimationEventEffects>& type) {
  type.Field("Effects", &AnimationEventEffects::Effects)
      .Method("InstantiateEffect", &AnimationEventEffects::InstantiateEffect);
}

void AnimationEventEffects::InstantiateEffect(int EffectNumber) {
  // The negative test must come before the cast, which would turn -1 into a huge index.
  if (EffectNumber < 0 || size_t(EffectNumber) >= Effects.size()) {
    Log::Error("{}", kBadEffect);
    return;
  }
  const EffectInfo& info = Effects[size_t(EffectNumber)];
  if (!info.Effect || !info.StartPositionRotation) {
    Log::Error("{}", kBadEffect);
    return;
  }
  Log::Info("エフェクト");
  Transform& anchor = *info.StartPositionRotation;
  SceneObject& effect = World::Instantiate(*info.Effect, anchor.Position(), anchor.Rotation());
  // The copy is already at the anchor's world pose. Parenting it and clearing its local position
  // and rotation makes it follow the anchor; otherwise it stays where it appeared while the anchor
  // moves on.
  if (info.UseLocalPosition) {
    effect.GetTransform().SetParent(&anchor);
    effect.GetTransform().SetLocalPosition(Vec3(0));
    effect.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
  }
  World::Destroy(&effect, info.DestroyAfter);
}

// ---- AnimationEventEffectsOpt ---------------------------------------------------------------------------

void AnimationEventEffectsOpt::EffectInfo::Describe(Type<EffectInfo>& type) {
  type.Field("Effect", &EffectInfo::Effect)
      .Field("Audio", &EffectInfo::Audio)
      .Field("RandomPitchPercent", &EffectInfo::RandomPitchPercent);
}

void AnimationEventEffectsOpt::Describe(Type<AnimationEventEffectsOpt>& type) {
  type.Field("Effects", &AnimationEventEffectsOpt::Effects)
      .Method("PlayEffect", &AnimationEventEffectsOpt::PlayEffect);
}

void AnimationEventEffectsOpt::OnCreate() {
  // The first one created keeps the shared `instance`; later ones leave it alone but still play
  // their own effects.
  if (!instance) instance = this;
}

void AnimationEventEffectsOpt::PlayEffect(int EffectNumber) {
  // The range tests stand first so that the list is indexed only with a valid number.
  if (EffectNumber < 0 || size_t(EffectNumber) >= Effects.size() || !Effects[size_t(EffectNumber)].Effect) {
    Log::Error("{}", kBadEffect);
    return;
  }
  EffectInfo& info = Effects[size_t(EffectNumber)];
  info.Effect->Play();
  if (info.Audio) {
    // A percentage around normal pitch: 20 gives a spread of 0.2 and a pitch between 0.8 and 1.2.
    // It is set before Play so that the sound starts with it.
    const float spread = info.RandomPitchPercent / 100;
    info.Audio->pitch = 1 + Random::Range(-spread, spread);
    info.Audio->Play();
  }
}

// ---- AnimeDashShake -------------------------------------------------------------------------------------

void AnimeDashShake::Describe(Type<AnimeDashShake>& type) {
  type.Field("Speed", &AnimeDashShake::Speed)
      .Field("Magnitude", &AnimeDashShake::Magnitude)
      .Field("pX", &AnimeDashShake::pX)
      .Field("pY", &AnimeDashShake::pY)
      .Field("pZ", &AnimeDashShake::pZ)
      .Field("rX", &AnimeDashShake::rX)
      .Field("rY", &AnimeDashShake::rY)
      .Field("rZ", &AnimeDashShake::rZ)
      .Field("sX", &AnimeDashShake::sX)
      .Field("sY", &AnimeDashShake::sY)
      .Field("sZ", &AnimeDashShake::sZ)
      .Field("randomStart", &AnimeDashShake::randomStart)
      .Field("Target", &AnimeDashShake::Target);
}

void AnimeDashShake::OnEnable() {
  // A new random start on each enable sends shakers with equal settings along different stretches
  // of the noise.
  randomStart = Random::Range(-1000.f, 1000.f);
  if (!Target) Target = &GetTransform();
}

void AnimeDashShake::OnFrame() {
  if (!Target) return;
  const float t = randomStart + Speed * Time::Now();
  // PerlinNoise repeats every 256 units; the start is folded into that span so both axes stay smooth.
  const float a = (2 * PerlinNoise(t, 0) - 1) * Magnitude;
  // Moving along the other noise axis gives a second track beside `a`. 2n - 1 maps noise from 0..1
  // to -1..1, so 0.75 becomes half of Magnitude. `b` drives both y and z, which therefore move
  // together.
  const float b = (2 * PerlinNoise(0, t) - 1) * Magnitude;
  // The local position is overwritten, not offset, and axes that are switched off are set to 0. A
  // target with a resting place of its own needs a parent to hold it.
  Target->SetLocalPosition(Vec3(pX ? a : 0, pY ? b : 0, pZ ? b : 0));
  Target->SetLocalEulerAngles(Vec3(rX ? a : 0, rY ? b : 0, rZ ? b : 0));
  Target->SetLocalScale(Vec3(sX ? a : 1, sY ? b : 1, sZ ? b : 1));
}

// ---- LightTimer -----------------------------------------------------------------------------------------

void LightTimer::Describe(Type<LightTimer>& type) {
  type.Field("lifetime", &LightTimer::lifetime).Field("startIntensity", &LightTimer::startIntensity);
}

void LightTimer::OnStart() {
  light_ = GetComponent<Light>();
  // The light's own intensity replaces the authored startIntensity, so the fade starts from what
  // is on screen.
  if (light_) startIntensity = light_->intensity;
}

void LightTimer::OnFrame() {
  if (!light_ || light_->intensity <= 0) return;
  // Comes before the division below, which needs a lifetime above zero.
  if (lifetime <= 0) lifetime = kShortestLife;
  // A linear fade: intensity 3 with a lifetime of 2 loses 1.5 a second. The floor at 0 stops the
  // last step from going negative, and the test above then ends the work.
  light_->intensity = std::max(0.f, light_->intensity - startIntensity * Time::Delta() / lifetime);
}

// ---- Create_MyLineMesh ----------------------------------------------------------------------------------

void Create_MyLineMesh::Describe(Type<Create_MyLineMesh>& type) {
  type.Field("SplitMesh", &Create_MyLineMesh::SplitMesh);
}

// Builds a flat strip 1 wide and `quads` long, at least one quad. Neighbouring quads share a row
// of vertices: 2 quads give 3 rows at z 0, 1 and 2, 6 vertices and 12 indices. u runs from 0 to 1
// over the whole length, so more quads make the strip longer without repeating the texture.
std::shared_ptr<MeshAsset> Create_MyLineMesh::Build(int quads) {
  quads = std::max(1, quads);
  auto asset = std::make_shared<MeshAsset>();
  asset->name = "MyLineMesh";
  MeshData& data = asset->data;
  for (int row = 0; row <= quads; ++row) {
    const float z = float(row), u = z / float(quads);
    data.positions.push_back(Vec3(-0.5f, 0, z));
    data.positions.push_back(Vec3(0.5f, 0, z));
    data.uvs.push_back(Vec2(u, 0));
    data.uvs.push_back(Vec2(u, 1));
  }
  data.normals.assign(data.positions.size(), Vec3(0, 1, 0));
  for (uint32_t k = 0; k < uint32_t(quads); ++k) {
    const uint32_t left = 2 * k, right = 2 * k + 1, nextLeft = 2 * (k + 1), nextRight = 2 * (k + 1) + 1;
    // For the first quad this gives 0, 2, 1 and 2, 3, 1. Both triangles wind the same way, in
    // keeping with the upward normals; reordering one would turn it to face down.
    data.indices.insert(data.indices.end(), {left, nextLeft, right, nextLeft, nextRight, right});
  }
  return asset;
}

void Create_MyLineMesh::OnStart() {
  // The mesh is stored even when the object has no renderer to show it.
  mesh = Build(SplitMesh);
  if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) renderer->mesh = mesh;
}

}  // namespace stagor
