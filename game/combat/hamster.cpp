/*
 * Plays out the break of the hamster in two stages: Destroy does the one-time part at once and
 * starts FallLater, which waits the same StopTime that the wheel is given, so the body comes loose
 * as the wheel comes to rest.
 */
#include "game/combat/hamster.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "game/combat/auto_rotate.h"
#include "game/framework/data_assets.h"
#include "game/framework/sound_manager.h"
#include "game/world/switches/power_plant.h"

namespace stagor {

void HamsterHasHealthBar::Describe(Type<HamsterHasHealthBar>& type) {
  type.Extends<ObjectHasHealthBar>()
      .Field("autoRotate", &HamsterHasHealthBar::autoRotate)
      .Field("StopTime", &HamsterHasHealthBar::StopTime)
      .Field("Cables", &HamsterHasHealthBar::Cables)
      .Field("animator", &HamsterHasHealthBar::animator);
}

void HamsterHasHealthBar::Destroy() {
  // A direct break (fire, a second caller) must not stop the wheel or cut the cables again.
  if (!BreakOnce()) return;
  // Hung on the wheel before DoStop, so that it turns along while the wheel slows.
  if (autoRotate) GetTransform().SetParent(&autoRotate->GetTransform());
  if (!animator) animator = GetComponent<Animator>();
  if (animator) animator->SetTrigger("Dead");
  SoundManager::PlaySound(kBreakSound);
  if (autoRotate) autoRotate->DoStop(StopTime);
  StartRoutine(FallLater());
  if (PowerPlant* plant = PowerPlant::Instance()) plant->OFF(Cables);
}

Routine HamsterHasHealthBar::FallLater() {
  co_await Seconds(StopTime);
  // A body that is already there is kept; the tag follows, so the hamster is marked grabbable with
  // a body in place.
  if (!GetComponent<Rigidbody>()) Owner().AddComponent<Rigidbody>();
  Owner().tag = ConstantScriptable::Tag_Grabbable;
}

}  // namespace stagor
