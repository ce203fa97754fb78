/*
 * Asks the platform's activity for a login and handles its answer, which comes later as a separate
 * call: GameEnter loads the target scene, while GameTip only logs.
 */
#include "game/framework/login_gate.h"

#include "engine/core/log.h"
#include "game/framework/platform_calls.h"
#include "game/framework/scene_changer.h"
#include "game/framework/startup.h"

namespace stagor {

void RealName::Describe(Type<RealName>& type) {
  type.Method("RealNameInit", &RealName::RealNameInit)
      .Method("GameEnter", &RealName::GameEnter)
      .Method("GameTip", &RealName::GameTip)
      .Method("CallGameComing", &RealName::CallGameComing);
}

void RealName::OnCreate() { StartUp::KeepFirst(instance, this); }

void RealName::RealNameInit() { Bridge::CallStatic(PlatformClasses::kActivity, "GameDL", {std::string()}); }

// The target scene is read from StartUp when the answer arrives, not when the login was asked for.
void RealName::GameEnter() {
  Log::Info("认证成功");
  SceneChanger::Load(StartUp::TargetScene());
}

void RealName::GameTip() { Log::Info("认证失败"); }

void RealName::CallGameComing(const std::string& str) { Log::Info("返回什么结果++{}", str); }

}  // namespace stagor
