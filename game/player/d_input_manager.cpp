#include "game/player/d_input_manager.h"

#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "game/player/d_attack.h"
#include "game/player/d_status.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"

namespace stagor {

namespace {
constexpr float kMenuDelaySeconds = 2;
}

void DInputManager::Describe(Type<DInputManager>& type) {
  type.Field("IsGameFinished", &DInputManager::IsGameFinished)
      .Field("IsEnableInput", &DInputManager::IsEnableInput);
}

void DInputManager::Vibrate(float leftIntensity, float rightIntensity) {
  Gamepad::Current().SetMotorSpeeds(leftIntensity, rightIntensity);
}

void DInputManager::Vibrate(float leftIntensity, float rightIntensity, float time) {
  Vibrate(leftIntensity, rightIntensity);
  DInputManager* self = Instance();
  if (!self) return;
  self->tween.Kill();
  self->tween = Tween::DelayedCall(self, time, [] { Vibrate(0, 0); }).SetUpdate(true);
}

void DInputManager::InputStopMoment() {
  if (DInputManager* self = Instance()) self->StartRoutine(self->StopMoment());
}

Routine DInputManager::StopMoment() {
  if (!StagorManager::Instance() || !IsEnableInput) co_return;
  IsEnableInput = false;
  co_await RealSeconds(kInputPauseSeconds);
  IsEnableInput = true;
}

void DInputManager::OnStart() {
  Vibrate(0, 0, 0);
  StartRoutine(EnableMenuLater());
  d = StagorManager::Instance();
}

Routine DInputManager::EnableMenuLater() {
  co_await RealSeconds(kMenuDelaySeconds);
  isEnableMenu = true;
}

void DInputManager::UpdateInput() {
  if (!IsEnableInput || !d) return;
  // A dead creature, or one out of HP, takes no input.
  if (d->CurrentSTATE.Value() == DSTATE::Dead) return;
  if (d->DStatusScript && d->DStatusScript->DeerHP <= 0) return;

  // The attack latch: a press is remembered until the button is let go, then the attack ends.
  if (!isAttacking) {
    if (Input::GetButton("Attack")) isAttacking = true;
  } else if (!Input::GetButton("Attack")) {
    isAttacking = false;
    d->AttackFinish();
  }
  if (Time::Scale() == 0) return;
  Check_STAGOR();
}

void DInputManager::Check_STAGOR() {
  if (Input::GetButtonDown("Jump")) {
    if (d->HeadControllerScript) d->HeadControllerScript->GetButtonDown_Jump();
    if (d->DAttackScript) d->DAttackScript->GetButtonUp_Attack();
  }
  switch (d->CurrentSTATE.Value()) {
    // Worn equipment, when there is some, takes the press first in the deer forms.
    case DSTATE::Human:
    case DSTATE::Normal:
    case DSTATE::Ragdoll:
      IsRobo = false;
      if (Input::GetButtonDown("Attack") && d->DAttackScript) d->DAttackScript->GetButtonDown_Attack();
      break;
    default:
      break;
  }
}

}  // namespace stagor
