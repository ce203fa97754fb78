/*
 * Binds a rope to the neck and head once at start, then feeds it the wanted length on every update
 * while it is shown. Hiding sets the rope's length to 0 as well as making it invisible. If the
 * lasso setting is off, the object switches itself off and nothing is bound.
 */
#include "game/player/deer_hook.h"

#include "engine/core/scene_object.h"
#include "game/framework/stagor_setting.h"
#include "game/player/head_controller.h"
#include "game/player/stagor_manager.h"
#include "kits/rope/rope.h"

namespace stagor {

void DeerHook::Describe(Type<DeerHook>& type) {
  type.Field("hLength", &DeerHook::hLength)
      .Field("IsActive", &DeerHook::IsActive)
      .Method("ChangeLength", &DeerHook::ChangeLength)
      .Method("MeshShow", &DeerHook::MeshShow)
      .Method("MeshHide", &DeerHook::MeshHide);
}

void DeerHook::OnStart() {
  if (!StagorManager::Setting().IsLassoOn) {
    Owner().SetActive(false);
    return;
  }
  rope = GetComponent<Rope>();
  if (rope) cursor = rope->GetComponent<RopeCursor>();
  // The rope runs from the neck to the flying head, unless the scene says otherwise.
  StagorManager* hub = StagorManager::Instance();
  if (rope && hub && hub->HeadControllerScript) {
    if (!rope->start) rope->start = hub->HeadControllerScript->neckTransform;
    if (!rope->end) rope->end = hub->HeadControllerScript->headTransform;
  }
  if (cursor) cursor->ChangeLength(hLength);
  // The rope starts hidden, so the length set just above gives way to 0; hLength itself is kept.
  MeshHide();
}

void DeerHook::MeshHide() {
  IsActive = false;
  if (cursor) cursor->ChangeLength(0);
  if (rope) rope->SetVisible(false);
}

// The length is not restored here: the next UpdateMe brings the rope from 0 back to hLength.
void DeerHook::MeshShow() {
  IsActive = true;
  if (rope) rope->SetVisible(true);
}

void DeerHook::UpdateMe() {
  if (IsActive && cursor) cursor->ChangeLength(hLength);
}

}  // namespace stagor
