/*
 * Holds the scene's era and performs the jump to another one. GoTo() and GoToBossDeer start the
 * sound, the music and their wormhole, then pass a scene name to GoTo(sceneName), which freezes
 * the game and leaves LoadLater to wait and load. The static accessors go through the singleton:
 * without one, reads give Normal or false and writes are dropped.
 */
#include "game/world/era/era_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/platform/save_file.h"
#include "game/framework/bgm_manager.h"
#include "game/framework/player_link.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/framework/sound_manager.h"
#include "game/framework/time_scale_manager.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void EraManager::Describe(Type<EraManager>& type) {
  // GoTo is overloaded, so the cast selects the form without parameters.
  type.Extends<Behaviour>()
      .Field("_CurrentEra", &EraManager::_CurrentEra)
      .Field("_IsTravering", &EraManager::_IsTravering)
      .Field("animator", &EraManager::animator)
      .Field("wormhole", &EraManager::wormhole)
      .Field("wormhole2", &EraManager::wormhole2)
      .Method("GoTo", static_cast<void (EraManager::*)()>(&EraManager::GoTo))
      .Method("GoToBossDeer", &EraManager::GoToBossDeer);
}

EraType EraManager::CurrentEra() {
  EraManager* manager = Instance();
  return manager ? manager->_CurrentEra : EraType::Normal;
}

void EraManager::CurrentEra(EraType era) {
  if (EraManager* manager = Instance()) manager->_CurrentEra = era;
}

bool EraManager::IsTravering() {
  EraManager* manager = Instance();
  return manager && manager->_IsTravering;
}

void EraManager::IsTravering(bool travelling) {
  if (EraManager* manager = Instance()) manager->_IsTravering = travelling;
}

void EraManager::GoTo() {
  SoundManager::PlaySound(kWarpSound);
  BGMManager::PlayBGM_WARP();
  if (wormhole) wormhole->SetActive(true);
  if (_CurrentEra == EraType::Future) GoTo("City");
  if (_CurrentEra == EraType::Normal) GoTo("City Future");
}

void EraManager::GoToBossDeer() {
  SoundManager::PlaySound(kWarpSound);
  BGMManager::PlayBGM_WARP();
  if (wormhole2) wormhole2->SetActive(true);
  GoTo("City Future BossDeer");
}

void EraManager::GoTo(const std::string& sceneName) {
  TimeScaleManager::ToZero();
  SaveFile::Main().Set<bool>(SaveKeyUtility::TimeTraveled, true);
  if (animator) animator->speed = 0;
  PlayerLink::EnableInput(false);
  UIManager::CanvasEnabled(false);
  _IsTravering = true;
  StartRoutine(LoadLater(sceneName));
}

// Takes the name by value because the coroutine outlives the caller's string.
Routine EraManager::LoadLater(std::string sceneName) {
  // The time scale has been set to zero by now, so a wait in game time would not end.
  co_await RealSeconds(kTravelSeconds);
  SceneChanger::Load(sceneName);
}

}  // namespace stagor
