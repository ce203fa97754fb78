#include "game/player/d_status.h"

#include "engine/core/log.h"
#include "game/controls/button_panel.h"
#include "game/framework/scene_changer.h"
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
  if (ButtonPanelManngers::Flag(&ButtonPanelManngers::CoverWuDi) || StagorManager::StateEquals(DSTATE::Dead))
    return;
  DeerHP += changeValue / Durability;
  if (DeerHP <= 0) {
    Log::Info("DeerHP ran out");
    DeerHP = 0;
    // No revive panel is offered yet, so running out is giving up: the creature dies where it stands and
    // the scene starts again a moment later.
    DeerDie();
    StartRoutine(ReloadLater());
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

Routine DStatus::ReloadLater() {
  co_await RealSeconds(kGiveUpSeconds);
  SceneChanger::Reload();
}

Routine DStatus::BlowOffAtEndOfFrame() {
  co_await EndOfFrame();
  if (StagorManager* hub = StagorManager::Instance())
    if (hub->HeadControllerScript) hub->HeadControllerScript->BlowPelvis(GetTransform().Up(), false);
}

}  // namespace stagor
