#include "game/framework/scene_helpers.h"

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace stagor {

namespace {
constexpr int kChangeSenceFrameRate = 45;
}

void ChangeSence::OnCreate() {
  Log::SetEnabled(false);
  App::SetTargetFrameRate(kChangeSenceFrameRate);
}

void JumpScene::Describe(Type<JumpScene>& type) {
  type.Field("scene_index", &JumpScene::scene_index).Method("ChangeScene", &JumpScene::ChangeScene);
}

void JumpScene::ChangeScene() {
  Log::Info("SceneChange:{}", scene_index);
  World::LoadScene(scene_index);
}

}  // namespace stagor
