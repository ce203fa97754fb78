/*
 * Applies HP changes, draws them on the bar and runs the sequence when HP is used up. ChangeHP
 * scales and clamps the value, and ShowHP then redraws the bar from it. At zero it stops time and
 * opens the revive panel, and it goes on to DeerDie only when the panel's IsNoCover flag is set.
 * DeerDie moves the shared state to Dead, after which ChangeHP ignores further calls, and leaves
 * the push on the body to a routine at the end of the frame.
 */
#include "game/player/d_status.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ads/ad_hub.h"
#include "game/ads/ad_mgr_helper.h"
#include "game/controls/button_panel.h"
#include "game/framework/time_scale_manager.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_manager.h"
#include "kits/bars/value_bar.h"

namespace stagor {

void DStatus::Describe(Type<DStatus>& type) {
  type.Field("DeerHP", &DStatus::DeerHP)
      .Field("Durability", &DStatus::Durability)
      .Method("ChangeHP", &DStatus::ChangeHP)
      .Method("KillDeer", &DStatus::KillDeer)
      .Method("OpenCoverMask", &DStatus::OpenCoverMask)
      .Method("CloseCover", &DStatus::CloseCover);
}

// The handler is connected before the video is requested, so an end that is reported at once is
// still heard.
void DStatus::OpenCoverMask() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (panel && Alive(panel->CoverMask)) panel->CoverMask->SetActive(true);
  if (ADMgr* hub = ADMgr::Instance()) hub->OnADComplete.Connect(this, &DStatus::ChangeOther);
  AdMgrHelper::ShowReward(0);
}

// Disconnects itself first, so one request is answered once. Neither argument is read: the first
// completion to arrive hides the mask.
void DStatus::ChangeOther(EADSDKType, const std::string&) {
  if (ADMgr* hub = ADMgr::Instance()) hub->OnADComplete.Disconnect(this, &DStatus::ChangeOther);
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (panel && Alive(panel->CoverMask)) panel->CoverMask->SetActive(false);
}

void DStatus::CloseCover() {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (panel && Alive(panel->NoCover)) panel->NoCover->Owner().SetActive(true);
}

void DStatus::OnStart() {
  if (UIManager* hud = UIManager::Instance()) hpBar = hud->HPBar;
  ShowHP();
}

void DStatus::ChangeHP(float changeValue) {
  Log::Info("changeValue  {}", changeValue);
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if ((panel && panel->CoverWuDi) || StagorManager::StateEquals(DSTATE::Dead)) return;
  // Healing is divided as well: at durability 2, -30 takes 15 HP and +30 gives back 15.
  DeerHP += changeValue / Durability;
  if (DeerHP <= 0) {
    // Out of HP: the game stops and offers the revive panel; giving up there reloads the scene.
    AdMgrHelper::ShowAD(kOutOfHPAdPoint);
    Log::Info("DeerHP ran out");
    DeerHP = 0;
    TimeScaleManager::ToZero();
    if (panel && Alive(panel->CoverPanel)) panel->CoverPanel->SetActive(true);
    if (panel && panel->IsNoCover) DeerDie();
  }
  if (DeerHP > kMaxHP) DeerHP = kMaxHP;
  ShowHP();
}

void DStatus::ShowHP() {
  if (!Alive(hpBar)) return;
  const int shown = int(DeerHP);
  // The bar is full at the most HP the deer has had in this scene (100 without armour); the number tells
  // the rest.
  barFull_ = std::max(barFull_, float(shown));
  // The fraction is cut to a whole number, so 0.6 HP shows as 0. After a peak of 150, a deer at 75
  // shows half a bar.
  hpBar->SetFraction(float(shown), barFull_);
  if (Transform* value = hpBar->GetTransform().Find("Value"))
    if (ui::Text* text = value->Owner().GetComponent<ui::Text>()) text->SetText(std::to_string(shown));
}

// The product cancels the division in ChangeHP: at durability 4 it passes -400, which becomes
// -100, so 250 HP drops to 150.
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
  // The hub is looked up again because it may have gone during the wait.
  if (StagorManager* hub = StagorManager::Instance())
    if (hub->HeadControllerScript) hub->HeadControllerScript->BlowPelvis(GetTransform().Up(), false);
}

}  // namespace stagor
