/*
 * Throws colliding objects through a portal, scrolls a tunnel's texture and lets sound shape a
 * spiral; the three behaviours share no state. The portal swaps textures on a copy of the skybox
 * that its OnStart puts in place. The spiral driver records its mesh's start values in OnStart,
 * and OnFrame scales those instead of the values it has changed itself. A missing renderer, spiral
 * or listener is logged at start, and the frame methods then return without doing anything.
 */
#include "game/samples/wormhole.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/render/scene_view.h"

namespace stagor {

// ---- WormholeDemo -----------------------------------------------------------------------------------

void WormholeDemo::Describe(Type<WormholeDemo>& type) {
  type.Field("fudge", &WormholeDemo::fudge)
      .Field("wormhole", &WormholeDemo::wormhole)
      .Field("SkyboxA", &WormholeDemo::SkyboxA)
      .Field("SkyboxB", &WormholeDemo::SkyboxB)
      .Field("CubemapA", &WormholeDemo::CubemapA)
      .Field("CubemapB", &WormholeDemo::CubemapB)
      .Field("swaps", &WormholeDemo::swaps);
}

void WormholeDemo::OnStart() {
  // The swaps below change the scene's own copy, never the material asset.
  RenderEnvironment* environment = RenderEnvironment::Current();
  if (!environment || !environment->Skybox()) {
    Log::Warn("WormholeDemo: \"{}\" finds no skybox to swap", Owner().Path());
    return;
  }
  environment->SetSkybox(environment->Skybox()->Clone());
}

void WormholeDemo::OnCollisionEnter(const Collision& collision) {
  Transform& other = collision.Other().GetTransform();
  const Vec3 at = other.Position();
  // The factor 2 mirrors the object through the portal's centre and fudge carries it on a little.
  // With fudge 0.1, an object 3 units before the centre moves 6.3 units and lands 3.3 behind it.
  // This comes before the checks below, so the throw works without a sky or tunnel.
  other.SetPosition(at + (GetTransform().Position() - at) * (fudge + 2));
  RenderEnvironment* environment = RenderEnvironment::Current();
  Material* sky = environment ? environment->Skybox() : nullptr;
  Material* tunnel = wormhole ? wormhole->OwnMaterial(0) : nullptr;
  if (!sky || !tunnel) {
    Log::Warn("WormholeDemo: \"{}\" has no sky or tunnel to swap", Owner().Path());
    return;
  }
  // Held here because the next call overwrites it. The swap undoes itself: a second collision
  // brings the earlier sky back.
  const Texture* skyTexture = sky->GetTexture("_Tex");
  sky->SetTexture("_Tex", tunnel->GetTexture("_Exit"));
  tunnel->SetTexture("_Exit", skyTexture);
  ++swaps;
}

// ---- Wormhole ---------------------------------------------------------------------------------------

void Wormhole::Describe(Type<Wormhole>& type) {
  type.Field("tunnelTextureTwist", &Wormhole::tunnelTextureTwist)
      .Field("tunnelTextureSpeed", &Wormhole::tunnelTextureSpeed)
      .Field("tunnelMeshAnimSpeed", &Wormhole::tunnelMeshAnimSpeed)
      .Field("tunnel", &Wormhole::tunnel)
      .Field("_myRenderer", &Wormhole::_myRenderer)
      .Field("scroll", &Wormhole::scroll);
}

void Wormhole::OnStart() {
  _myRenderer = GetComponent<MeshRenderer>();
  if (!_myRenderer) {
    Log::Warn("Wormhole: \"{}\" has no renderer and switches itself off", Owner().Path());
    SetEnabled(false);
    return;
  }
  Animator* animator = tunnel ? tunnel->GetComponent<Animator>() : nullptr;
  // Only the mesh's own movement needs the animator; the texture scrolls without one.
  if (animator)
    animator->speed = tunnelMeshAnimSpeed;
  else
    Log::Warn("Wormhole: \"{}\" has no tunnel animator", Owner().Path());
}

void Wormhole::UpdateMe() {
  if (!_myRenderer) return;
  // Real time: the tunnel goes on turning while the game's time is slowed or stopped.
  const float r = Time::RealNow();
  // The first two components tile the texture and the last two shift it. The shift is worked out
  // from the clock instead of summed, so uneven frames cause no drift: with the default speeds, r
  // = 10 gives (-1, -10).
  _myRenderer->OwnMaterial(0)->SetVector("_MainTex_ST",
                                         Vec4(1, 1, r * tunnelTextureTwist, r * tunnelTextureSpeed));
}

// ---- uSpectrumData ----------------------------------------------------------------------------------

void uSpectrumData::Describe(Type<uSpectrumData>& type) {
  type.Field("growSpeed", &uSpectrumData::growSpeed)
      .Field("useFrequency", &uSpectrumData::useFrequency)
      .Field("growFrequency", &uSpectrumData::growFrequency)
      .Field("growFrequencySpeed", &uSpectrumData::growFrequencySpeed)
      .Field("channel", &uSpectrumData::channel)
      .Field("numSamples", &uSpectrumData::numSamples)
      .Field("freq", &uSpectrumData::freq)
      .Field("_audio", &uSpectrumData::_audio)
      .Field("_spiral", &uSpectrumData::_spiral)
      .Field("multiBuffer", &uSpectrumData::multiBuffer)
      .Field("heightBuffer", &uSpectrumData::heightBuffer)
      .Field("depthBuffer", &uSpectrumData::depthBuffer)
      .Field("level", &uSpectrumData::level);
}

void uSpectrumData::OnStart() {
  _spiral = GetComponent<SpiralMesh>();
  if (_spiral) {
    multiBuffer = _spiral->sineGrowMultiplier;
    heightBuffer = _spiral->sineHeightFrequency;
    depthBuffer = _spiral->sineDepthFrequency;
  } else {
    Log::Warn("uSpectrumData: \"{}\" has no spiral to drive", Owner().Path());
  }
  Camera* camera = Camera::Main();
  _audio = camera ? camera->GetComponent<AudioListener>() : nullptr;
  if (!_audio) Log::Warn("uSpectrumData: \"{}\" finds no listener on the main camera", Owner().Path());
}

void uSpectrumData::OnFrame() {
  // A positive numSamples also keeps the clamp below valid, whose upper bound is numSamples - 1.
  if (!_spiral || !_audio || numSamples <= 0) return;
  bins_.resize(size_t(numSamples));
  _audio->GetSpectrumData(bins_, channel);
  // With 256 samples, a freq of 300 reads bin 255 and a negative one reads bin 0.
  level = bins_[size_t(std::clamp(freq, 0, numSamples - 1))];
  const float dt = Time::Delta();
  float& g = _spiral->sineGrowMultiplier;
  // Closes a part of the gap to the target each frame: growSpeed 10 at 60 frames a second closes a
  // sixth. A level of 0.1 aims at the start value, and silence lets the sine sink towards 0.
  g += growSpeed * dt * (multiBuffer * level * 10 - g);
  if (!useFrequency) return;
  float& h = _spiral->sineHeightFrequency;
  float& d = _spiral->sineDepthFrequency;
  // Without the factor 10 used above, growFrequency 5 makes a level of 0.2 the one that holds the
  // start value.
  h += growFrequencySpeed * dt * (growFrequency * heightBuffer * level - h);
  d += growFrequencySpeed * dt * (growFrequency * depthBuffer * level - d);
}

}  // namespace stagor
