/*
 * Changes scenes by build index: in its late-frame hook SceneMaster looks through the character
 * controller's hits, and the first tagged collider hands over to the JumpScene on its object.
 * ChangeSence is separate and only sets the run-wide log and frame-rate state.
 */
#include "game/framework/scene_helpers.h"

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/controller_component.h"
#include "engine/physics/physics_system.h"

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

void SceneMaster::OnLateFrame() {
  auto* controller = GetComponent<CharacterController>();
  if (!controller || detected_) return;
  for (const ControllerHit& hit : controller->Hits()) {
    Collider* collider = PhysicsSystem::Get().ColliderOf(hit.collider);
    if (!collider || !collider->CompareTag(kTag)) continue;
    Log::Info("SceneChanger_Detected");
    // Set before the jump and even when the object has no JumpScene, so this component reacts to
    // one tagged contact only.
    detected_ = true;
    if (auto* jump = collider->GetComponent<JumpScene>()) jump->ChangeScene();
    return;
  }
}

}  // namespace stagor
