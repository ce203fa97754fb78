/*
 * Drives a biped rig each frame from ground contact and the fire buttons. PlayerMotion finds its
 * components in OnStart, then eases the rig's public weights, which the rig applies in its own IK
 * pass, and passes a layer weight and two integers to the animator. componentoff works on its own
 * and shares only FireHeld with it.
 */
#include "game/walkers/rig_drivers.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/controller_component.h"
#include "game/controls/button_panel.h"
#include "game/walkers/rigwell_biped.h"

namespace stagor {

namespace {
constexpr float kSlow = 5, kFast = 15;  // rates of the weights' approach, per second

/// `value` moved towards `target` at `rate`: a linear step of frame time × rate, at most all the way.
float Toward(float value, float target, float rate) {
  // Each call covers a share of what is left: at rate 5 and a frame of 0.02 s a weight of 0 goes
  // to 0.1, then 0.19, on its way to 1.
  return math::Lerp(value, target, Time::Delta() * rate);
}
}  // namespace

bool FireHeld() { return Input::GetButton("Fire1") || Input::GetButton("Fire2"); }

void PlayerMotion::Describe(Type<PlayerMotion>& type) {
  type.Extends<Behaviour>()
      .Field("animator", &PlayerMotion::animator)
      .Field("RigwellBiped", &PlayerMotion::RigwellBiped)
      .Field("character", &PlayerMotion::character)
      .Field("animatorLayer", &PlayerMotion::animatorLayer)
      .Field("layerweight", &PlayerMotion::layerweight);
}

void PlayerMotion::OnStart() {
  if (!animator) animator = GetComponent<Animator>();
  if (!RigwellBiped) RigwellBiped = GetComponent<stagor::RigwellBiped>();
  if (!character) character = GetComponent<CharacterController>();
}

void PlayerMotion::OnFrame() {
  stagor::RigwellBiped* rig = RigwellBiped.Get();
  if (!rig || !animator || !character) {
    if (!warned_) Log::Warn("{}: needs an animator, a biped rig and a character controller", Path());
    warned_ = true;
    return;
  }
  bool grounded = character->IsGrounded(), firing = FireHeld();
  rig->footWeight = Toward(rig->footWeight, grounded ? 1 : 0, kSlow);
  // The hands follow the rig only while standing and not firing. Leaving that state uses the
  // faster rate, so the animator layer takes over three times as fast as it gives way.
  if (grounded && !firing) {
    rig->handWeight = Toward(rig->handWeight, 1, kSlow);
    layerweight = Toward(layerweight, 0, kSlow);
  } else {
    rig->handWeight = Toward(rig->handWeight, 0, kFast);
    layerweight = Toward(layerweight, 1, kFast);
  }
  animator->SetLayerWeight(animatorLayer, layerweight);
  bool jumping = Input::GetButton("Jump") || ButtonPanelManngers::Flag(&ButtonPanelManngers::IsJump);
  animator->SetInteger("jump", jumping ? 1 : 0);
  animator->SetInteger("fire1", Input::GetButton("Fire1") ? 1 : 0);
}

void componentoff::Describe(Type<componentoff>& type) { type.Extends<Behaviour>(); }

void componentoff::OnFrame() {
  bool on = !FireHeld();
  // Set anew every frame, so a change made elsewhere is soon overwritten; a missing component is
  // passed over.
  if (auto* rig = GetComponent<RigwellBiped>()) rig->SetEnabled(on);
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(on);
}

}  // namespace stagor
