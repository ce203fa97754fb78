#include "game/player/d_status.h"

#include "engine/core/log.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"

namespace stagor {

void DStatus::Describe(Type<DStatus>& type) {
  type.Field("DeerHP", &DStatus::DeerHP)
      .Field("Durability", &DStatus::Durability)
      .Method("ChangeHP", &DStatus::ChangeHP)
      .Method("KillDeer", &DStatus::KillDeer);
}

void DStatus::ChangeHP(float changeValue) {
  Log::Info("changeValue  {}", changeValue);
  if (StagorManager::StateEquals(DSTATE::Dead)) return;
  DeerHP += changeValue / Durability;
  if (DeerHP <= 0) {
    Log::Info("DeerHP ran out");
    DeerHP = 0;
    // No revive is offered in this build of the game, so running out is giving up.
    DeerDie();
  }
  if (DeerHP > kMaxHP) DeerHP = kMaxHP;
}

void DStatus::KillDeer() { ChangeHP(-100 * Durability); }

void DStatus::DeerDie() {
  Log::Info("DeerDie");
  StagorManager* hub = StagorManager::Instance();
  if (!hub) return;
  hub->CurrentSTATE.SetValueIfNotEqual(DSTATE::Dead);
  StartRoutine(BlowOffAtEndOfFrame());
}

Routine DStatus::BlowOffAtEndOfFrame() {
  co_await EndOfFrame();
  if (StagorManager* hub = StagorManager::Instance())
    if (hub->HeadControllerScript) hub->HeadControllerScript->BlowPelvis(GetTransform().Up(), false);
}

}  // namespace stagor
