/*
 * Lets the player address civilians in view and fades the music when no police have been near for
 * a while. DCivilChecker casts a ray each frame, keeps the civilian it finds as the current
 * target, shows the command panel over it and turns keys or panel buttons into mode changes. Its
 * Friends list outlives the target, so followers answer the player's gestures without being looked
 * at. DEnemyChecker runs a timer that police entering its trigger or a change of music restarts.
 */
#include "game/player/civil_checker.h"

#include <algorithm>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_components.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_projection.h"
#include "game/controls/button_panel.h"
#include "game/controls/input_utility.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/data_assets.h"
#include "game/framework/game_links.h"
#include "game/framework/sound_manager.h"
#include "game/npc/civilians.h"
#include "game/npc/enemy_controller.h"
#include "game/player/human_form.h"
#include "game/player/stagor_manager.h"
#include "game/screens/ui_manager.h"

namespace stagor {
namespace {

constexpr int kEnemyHitColliderLayer = 19;

/// Reads and clears a one-shot flag of the control panel.
bool TakePanelFlag(bool ButtonPanelManngers::*flag) {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (!panel || !(panel->*flag)) return false;
  // Cleared as it is read, so one tap gives one command although the flags are polled every frame.
  panel->*flag = false;
  return true;
}

void ShowChangeButtons(bool shown) {
  ButtonPanelManngers* panel = ButtonPanelManngers::Instance();
  if (panel && panel->Change) panel->Change->SetActive(shown);
}

}  // namespace

void DCivilChecker::Describe(Type<DCivilChecker>& type) {
  type.Extends<RaycastDraw>().Field("ignoreLayer", &DCivilChecker::ignoreLayer);
}

void DCivilChecker::OnStart() { IgnoreLayer = ignoreLayer; }

bool DCivilChecker::IsFriend(EnemyController* who) const {
  return std::any_of(Friends.begin(), Friends.end(), [&](const Ref<EnemyController>& f) { return f == who; });
}

void DCivilChecker::UpdateMe() {
  if (Time::Scale() == 0) return;
  StagorManager* hub = StagorManager::Instance();
  DHuman* human = hub ? hub->DHumanScript.Get() : nullptr;
  std::optional<AgentMode> gesture;
  if (InputUtility::GetKeyDown("Left")) {
    if (human) human->Greet();
    gesture = AgentMode::Greet;
  } else if (InputUtility::GetKeyDown("Right")) {
    if (human) human->Dance();
    gesture = AgentMode::Dance;
  }
  // Friends are told before the ray test, so they copy the gesture even when no civilian is in
  // view. With both keys down in one frame, Left wins.
  if (gesture)
    for (Ref<EnemyController>& friendOf : Friends)
      if (friendOf) friendOf->ModeChange(*gesture);

  // The health test concerns the target kept from earlier frames, so a civilian who dies while
  // being looked at is let go here.
  if (!RayCheck() || !Hit.collider || (enemyController && enemyController->HP <= 0)) {
    Reset();
    return;
  }
  Collider& hit = *Hit.collider;
  if (!hit.CompareTag(ConstantScriptable::Tag_Civil)) {
    // Walls keep the current target, as long as it is still within the look's reach.
    if (currentEnemyCivil && glm::length(currentEnemyCivil->GetTransform().Position() -
                                         GetTransform().Position()) > startDistance + distance)
      Reset();
    // Returns before Commands, so a target kept behind a wall takes no orders until the ray meets
    // a civilian again.
    return;
  }
  // The components are looked up only when the ray lands on a different object; on the same one
  // the stored target is used.
  if (!currentEnemyCivil || &currentEnemyCivil->Owner() != &hit.Owner()) {
    auto* civil = hit.GetComponent<EnemyCivil>();
    if (!civil) return;
    currentEnemyCivil = civil;
    enemyController = civil->EnemyControllerScript();
    if (!enemyController || enemyController->HP <= 0) {
      Reset();
      return;
    }
  }
  Target(hit);
  Commands();
}

void DCivilChecker::Target(Collider& hit) {
  if (auto* control = hit.GetComponent<HuManControl>()) control->SetEnabled(true);
  UIManager* ui = UIManager::Instance();
  if (ui && ui->CivilPanel) {
    ui::RectTransform& panel = *ui->CivilPanel;
    panel.Owner().SetActive(true);
    Vec2 screen = ui::UiSystem::Get().ScreenSize();
    // The panel sits 2.1 above the civilian's position. When the projection yields nothing, it
    // keeps its last place.
    if (auto at = ui::ProjectToScreen(hit.GetTransform().Position() + Vec3(0, 2.1f, 0), screen)) {
      float scale = panel.PixelScale() > 0 ? panel.PixelScale() : 1;
      panel.SetAnchors(Vec2(0), Vec2(0));
      // Flips Y, because the anchors are at zero and the projected point counts from the opposite
      // edge: on a screen 1080 high, 300 becomes 780, and a scale of 2 makes it 390. The fallback
      // to 1 above prevents division by zero.
      panel.anchoredPosition = Vec2(at->screen.x, screen.y - at->screen.y) / scale;
    }
  }
  ShowChangeButtons(true);
}

void DCivilChecker::Commands() {
  EnemyController* who = enemyController.Get();
  if (!who) return;
  Vec3 at = who->GetTransform().Position();
  if (InputUtility::GetKeyDown("Left") || TakePanelFlag(&ButtonPanelManngers::IsLeftArrow)) {
    SoundManager::PlaySound_PitchRandom(6, 50, at);
    who->ModeChange(AgentMode::Greet);
  }
  if (InputUtility::GetKeyDown("Up") || TakePanelFlag(&ButtonPanelManngers::IsUpArrow)) {
    // Up is a toggle: a friend is sent off and a stranger joins. Adding only those not yet listed
    // keeps each civilian in Friends once.
    if (IsFriend(who)) {
      std::erase_if(Friends, [&](const Ref<EnemyController>& f) { return f == who; });
      SoundManager::PlaySound_PitchRandom(8, 50, at);
      who->ModeChange(AgentMode::Escape);
    } else {
      Friends.push_back(who);
      SoundManager::PlaySound_PitchRandom(3, 50, at);
      who->ModeChange(AgentMode::Follow);
    }
  }
  if (InputUtility::GetKeyDown("Right") || TakePanelFlag(&ButtonPanelManngers::IsRightArrow))
    who->ModeChange(AgentMode::Dance);
}

// Runs every frame while nothing is targeted, so its steps must bear repeating. Friends is left
// alone, so looking away does not dismiss followers.
void DCivilChecker::Reset() {
  currentEnemyCivil = nullptr;
  enemyController = nullptr;
  if (UIManager* ui = UIManager::Instance(); ui && ui->CivilPanel) ui->CivilPanel->Owner().SetActive(false);
  if (HuManContorl::instace) HuManContorl::instace->CloseHuman();
  ShowChangeButtons(false);
}

void DEnemyChecker::Describe(Type<DEnemyChecker>& type) { type.Field("waitTime", &DEnemyChecker::waitTime); }

// With waitTime 10 and the last contact at 100 s, the result at 104 s is 6; past 110 s it turns
// negative.
float DEnemyChecker::RemainTime() const { return waitTime - (Time::Now() - lastEnemyInTime); }

void DEnemyChecker::OnEnable() {
  UpdateFromEx::OnEnable();
  // Time spent disabled does not count towards the wait.
  lastEnemyInTime = Time::Now();
  if (BGMManager* music = BGMManager::Instance())
    music->BGMChanged.Connect(this, &DEnemyChecker::MusicChanged);
}

void DEnemyChecker::OnDisable() {
  UpdateFromEx::OnDisable();
  if (BGMManager* music = BGMManager::Instance())
    music->BGMChanged.Disconnect(this, &DEnemyChecker::MusicChanged);
}

void DEnemyChecker::MusicChanged() {
  // A new track gets a full wait of its own and may be faded again, even if the one before was
  // already silenced.
  lastEnemyInTime = Time::Now();
  canFadeBGM = true;
}

void DEnemyChecker::UpdateMe() {
  std::optional<DisasterLevel> level =
      GameLinks::currentDisasterLevel ? GameLinks::currentDisasterLevel() : std::nullopt;
  // Level A holds the music up. An empty level does not equal A, so without one the timer decides
  // as usual.
  if (level == DisasterLevel::A) return;
  if (RemainTime() > 0 || !canFadeBGM) return;
  // The fade is requested once; EnemyIn or MusicChanged has to set the flag before it can happen
  // again.
  canFadeBGM = false;
  if (BGMManager* music = BGMManager::Instance()) music->ChangeBGMVolume_Silent();
}

void DEnemyChecker::OnTriggerEnter(Collider& other) {
  if (other.Owner().layer != kEnemyHitColliderLayer) return;
  auto* hitBox = other.GetComponent<EnemyHitBox>();
  EnemyController* enemy = hitBox ? hitBox->EnemyControllerScript() : nullptr;
  // Other kinds of enemy neither restart the timer nor bring the music back.
  if (enemy && EnemyController::IsPolice(enemy->enemyType)) EnemyIn();
}

void DEnemyChecker::EnemyIn() {
  lastEnemyInTime = Time::Now();
  canFadeBGM = true;
  if (BGMManager* music = BGMManager::Instance()) music->ChangeBGMVolume_Original();
}

}  // namespace stagor
