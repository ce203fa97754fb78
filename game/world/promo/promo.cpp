/*
 * Swaps between the city and the reel. The checker stamps the time of the last input and loads the
 * reel's scene once the allowance runs out; the script in that scene waits for the menu button,
 * stores the zone and loads the city.
 */
#include "game/world/promo/promo.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/platform/save_file.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/controls/input_utility.h"
#include "game/framework/save_keys.h"
#include "game/framework/scene_changer.h"
#include "game/screens/ui_manager.h"

namespace stagor {

void PVTimeChecker::Describe(Type<PVTimeChecker>& type) {
  type.Extends<Behaviour>()
      .Field("loadPVTime", &PVTimeChecker::loadPVTime)
      .Field("lastInputTime", &PVTimeChecker::lastInputTime)
      .Field("sceneStartedTime", &PVTimeChecker::sceneStartedTime)
      .Field("pvRemainingTimeText", &PVTimeChecker::pvRemainingTimeText)
      .Field("isSceneChanging", &PVTimeChecker::isSceneChanging);
}

void PVTimeChecker::OnStart() { lastInputTime = sceneStartedTime = Time::RealNow(); }

// Held sticks and buttons count on each call, not just fresh presses, so holding one keeps the
// reel away.
bool PVTimeChecker::AnyInput() {
  if (InputUtility::RightStick() != Vec2(0)) return true;
  Gamepad& pad = Gamepad::Current();
  if (pad.RightStick() != Vec2(0) || Input::AnyKey()) return true;
  for (int control = int(PadControl::South); control <= int(PadControl::DpadRight); ++control)
    if (pad.Control(PadControl(control)).IsPressed()) return true;
  return false;
}

bool PVTimeChecker::Check_PVTime() {
  // Once the load is asked for, later updates stop here and cannot ask again.
  if (isSceneChanging) return false;
  const float now = Time::RealNow();
  if (AnyInput()) lastInputTime = now;
  // With loadPVTime 60 and the last input at 100, 30 seconds are left at 130 and the reel loads at
  // 160.
  const float left = loadPVTime - (now - lastInputTime);
  if (left <= 0) {
    isSceneChanging = true;
    Log::Info("指定秒数経過の為PV再生");
    SceneChanger::Load(kReelScene);
    return true;
  }
  if (pvRemainingTimeText) pvRemainingTimeText->SetText(fmt::format("{}", left));
  return false;
}

void PVScript::Describe(Type<PVScript>& type) {
  type.Extends<Behaviour>().Field("videoPlayer", &PVScript::videoPlayer);
}

void PVScript::OnFrame() {
  if (!InputUtility::GetButtonDown("Menu")) return;
  if (videoPlayer) videoPlayer->Stop();
  // Stored before the load is requested, so the zone is already set when the city starts.
  SaveFile::Main().Set<int>(SaveKeyUtility::CurrentZoneType, int(ZoneType::Other));
  SceneChanger::Load("City");
}

}  // namespace stagor
