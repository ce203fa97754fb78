/*
 * Turns contacts in the saw's hit zone into single hits, with sparks, sound and a scrolling chain
 * texture. Enter and exit events keep a list of touched colliders, while stay events try the hit.
 * The first hit the router accepts sets is_cutting, which blocks further hits until the list
 * empties or the saw is disabled. OnStart has to run first, because it finds the child components
 * and connects the zone. DEquip_ChainSaw maps the start and end of use to Enable and Disable.
 */
#include "game/combat/chainsaw.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_components.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "game/combat/damage_manager.h"
#include "game/framework/physics_helpers.h"
#include "game/framework/sound_manager.h"

namespace stagor {

namespace {
// Null when either the path or the component is absent, so the code below tests each reference
// before using it.
template <class T>
T* ChildComponent(Transform& root, const char* path) {
  Transform* found = root.Find(path);
  return found ? found->Owner().GetComponent<T>() : nullptr;
}
}  // namespace

void ChainSaw_Controller::Describe(Type<ChainSaw_Controller>& type) {
  type.Field("chain_speed", &ChainSaw_Controller::chain_speed)
      .Field("clip_start", &ChainSaw_Controller::clip_start)
      .Field("clip_cut", &ChainSaw_Controller::clip_cut)
      .Field("clip_idle", &ChainSaw_Controller::clip_idle)
      .Field("clip_end", &ChainSaw_Controller::clip_end)
      .Method("Enable", &ChainSaw_Controller::Enable)
      .Method("Disable", &ChainSaw_Controller::Disable);
}

void ChainSaw_Controller::OnStart() {
  Transform& self = GetTransform();
  a_source = ChildComponent<AudioSource>(self, "FX/Audio");
  ps_sparks = ChildComponent<ParticleSystem>(self, "FX/Spark_Particle");
  ps_smoke = ChildComponent<ParticleSystem>(self, "FX/Smoke_Particle");
  rend_chain = ChildComponent<MeshRenderer>(self, "Mesh/chain");
  coll_assist = ChildComponent<Collider_Assistant>(self, "hitZone");
  if (a_source) SoundManager::SetAudioMixer(a_source.Get());
  if (coll_assist) {
    coll_assist->OnTrigEnter.Connect(this, &ChainSaw_Controller::OnZoneEnter);
    coll_assist->OnTrigStay.Connect(this, &ChainSaw_Controller::OnZoneStay);
    coll_assist->OnTrigExit.Connect(this, &ChainSaw_Controller::OnZoneExit);
  }
  collider_list.clear();
  is_cutting = is_ready = false;
}

void ChainSaw_Controller::UpdateMe() {
  // Enter and exit are still recorded while disarmed, so something already in the zone can be cut
  // as soon as the saw is armed.
  if (!is_ready) return;
  // Pruning comes first so that a cut ended here no longer scrolls the chain in this update.
  DropGone();
  if (is_cutting) {
    // An accumulated offset, not a speed: at chain_speed 5, a frame of 0.02 s adds 0.1. It is not
    // reset between cuts, so the chain continues from where it stopped.
    uvSpeedX += Time::Delta() * chain_speed;
    uvOffset = Vec2(uvSpeedX, 0);
    if (rend_chain)
      if (Material* material = rend_chain->OwnMaterial(0))
        material->SetVector("_MainTex_ST", Vec4(1, 1, uvOffset));
  } else if (a_source && !a_source->IsPlaying()) {
    a_source->SetClip(clip_idle);
    a_source->Stop();
    a_source->Play();
  }
}

void ChainSaw_Controller::DropGone() {
  std::erase_if(collider_list,
                [](const Ref<Collider>& collider) { return !collider || !collider->IsActiveAndEnabled(); });
  if (collider_list.empty()) End_Cutting();
}

void ChainSaw_Controller::OnZoneEnter(Collider& other) { collider_list.emplace_back(&other); }

void ChainSaw_Controller::OnZoneStay(Collider& other) {
  // An accepted hit locks out the next ones; a refused hit leaves is_cutting false, so the next
  // stay event tries again.
  if (!is_ready || is_cutting) return;
  Vec3 point = other.ClosestPoint(GetTransform().Position());
  if (!DamageManager::DamageFromDeer(other, DAttackType::ChainSaw, point)) return;
  if (ps_sparks) ps_sparks->GetTransform().SetPosition(point);
  Start_Cutting();
}

void ChainSaw_Controller::OnZoneExit(Collider& other) {
  auto found = std::find_if(collider_list.begin(), collider_list.end(),
                            [&](const Ref<Collider>& collider) { return collider.Get() == &other; });
  // DropGone may already have removed this collider.
  if (found == collider_list.end()) return;
  collider_list.erase(found);
  if (collider_list.empty()) End_Cutting();
}

void ChainSaw_Controller::Start_Cutting() {
  is_cutting = true;
  if (ps_sparks && !ps_sparks->IsPlaying()) ps_sparks->Play();
  if (a_source && !a_source->IsPlaying()) {
    a_source->SetClip(clip_cut);
    a_source->Play();
  }
}

void ChainSaw_Controller::End_Cutting() {
  // DropGone calls this on every armed update with an empty zone; without this test it would keep
  // stopping the idle sound.
  if (!is_cutting) return;
  if (ps_sparks && ps_sparks->IsPlaying()) ps_sparks->StopEmitting(true);
  if (a_source) a_source->Stop();
  is_cutting = false;
}

void ChainSaw_Controller::Enable() {
  is_ready = true;
  if (a_source) a_source->PlayOneShot(clip_start);
  if (ps_smoke) ps_smoke->Play();
}

void ChainSaw_Controller::Disable() {
  // Ends the cut first, because that stops the audio source and would come too late after clip_end
  // has started.
  End_Cutting();
  is_ready = false;
  if (a_source) a_source->PlayOneShot(clip_end);
  if (ps_smoke) ps_smoke->StopEmitting(true);
  if (ps_sparks) ps_sparks->StopEmitting(true);
}

ChainSaw_Controller* DEquip_ChainSaw::Saw() {
  if (!chainSaw_Controller) chainSaw_Controller = GetComponent<ChainSaw_Controller>();
  return chainSaw_Controller.Get();
}

void DEquip_ChainSaw::Use_Start() {
  if (ChainSaw_Controller* saw = Saw()) saw->Enable();
}

void DEquip_ChainSaw::Use_Finish() {
  if (ChainSaw_Controller* saw = Saw()) saw->Disable();
}

void DEquip_ChainSaw::OnUnequip() {
  // The is_ready test keeps the end sound from playing for a saw that was never armed. The stop
  // comes before the base call, which deactivates the object.
  if (ChainSaw_Controller* saw = Saw(); saw && saw->is_ready) saw->Disable();
  DEquipment::OnUnequip();
}

}  // namespace stagor
