#include "game/player/state_cues.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "game/controls/button_panel.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {

void Show(const Ref<SceneObject>& object, bool on) {
  if (Alive(object) && object->ActiveSelf() != on) object->SetActive(on);
}

}  // namespace

void ReviveShield::Describe(Type<ReviveShield>& type) {
  type.Field("shield", &ReviveShield::shield)
      .Field("glow", &ReviveShield::glow)
      .Field("pulseSpeed", &ReviveShield::pulseSpeed)
      .Field("blinkSpeed", &ReviveShield::blinkSpeed)
      .Field("coverSeconds", &ReviveShield::coverSeconds);
}

void ReviveShield::OnEnable() {
  UpdateFromEx::OnEnable();
  shownFor_ = 0;
  Show(shield, false);
}

float ReviveShield::Strength(float elapsed) const {
  float pulse = 0.75f + 0.25f * std::sin(elapsed * pulseSpeed);
  if (elapsed < coverSeconds - 1) return pulse;
  // The last second: on and off, faster than the pulse, so the end is seen coming.
  return std::fmod(elapsed * blinkSpeed, 2.0f) < 1 ? pulse : 0;
}

void ReviveShield::UpdateMe() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  // Declining the revive also sets the immunity flag, for the end of the run; no shield then.
  bool immune = panel && panel->CoverWuDi && !panel->IsNoCover;
  shownFor_ = immune ? shownFor_ + Time::Delta() : 0;
  Show(shield, immune);
  if (immune && glow) glow->tint.a = Strength(shownFor_);
}

void GetUpHint::Describe(Type<GetUpHint>& type) {
  type.Field("hint", &GetUpHint::hint).Field("delay", &GetUpHint::delay);
}

void GetUpHint::OnEnable() {
  UpdateFromEx::OnEnable();
  flatFor_ = 0;
  Show(hint, false);
}

void GetUpHint::UpdateMe() {
  flatFor_ = StagorManager::StateEquals(DSTATE::Ragdoll) ? flatFor_ + Time::Delta() : 0;
  Show(hint, flatFor_ >= delay);
}

}  // namespace stagor
