/*
 * Links the wheels to the city's power. A SlaveRotator turns while its parent transform has
 * children; once there are none, it stops and passes its cables to PowerPlant::OFF, which lowers
 * powerCount. The cut that uses up the last source calls LightDown, which changes the dark flag,
 * the feed lines' emission, the sky's glow and Saru together.
 */
#include "game/world/switches/power_plant.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "game/npc/enemy_controller.h"
#include "game/world/time/time_manager.h"
#include "kits/sky/sky_cycle.h"

namespace stagor {

namespace {
const Color kNoGlow{0, 0, 0, 1};
}  // namespace

void PowerPlant::Describe(Type<PowerPlant>& type) {
  type.Extends<Behaviour>()
      .Field("powerCount", &PowerPlant::powerCount)
      .Field("CableOFF", &PowerPlant::CableOFF)
      .Field("Building", &PowerPlant::Building)
      .Field("Saru", &PowerPlant::Saru)
      .Method("LightUp", &PowerPlant::LightUp)
      .Method("LightDown", &PowerPlant::LightDown);
}

void PowerPlant::OnCreate() {
  SingletonBehaver<PowerPlant>::OnCreate();
  // A duplicate leaves before it claims the plant or touches the shared material.
  if (Instance() != this) return;
  claimed_ = true;
  // Must be read before LightUp, which writes litEmission_ back to the material.
  if (Building) litEmission_ = Building->material->GetColor("_EmissionColor");
  LightUp();
}

// The feed lines' material is a shared asset: the next scene finds it lit.
void PowerPlant::OnDestroy() {
  // A duplicate still holds the default black in litEmission_; claimed_ keeps it from writing that
  // over the shared colour.
  if (Building && claimed_) Building->material->SetColor("_EmissionColor", litEmission_);
}

bool PowerPlant::IsDark() {
  PowerPlant* plant = Instance();
  return plant && plant->dark_;
}

void PowerPlant::OFF(const std::vector<Ref<MeshRenderer>>& meshRenderers) {
  if (CableOFF)
    for (const Ref<MeshRenderer>& cable : meshRenderers)
      if (cable) cable->SetMaterial(0, CableOFF->material);
  // Tests the count before the cut: starting from 3, the calls see 3, 2 and 1, and the third
  // darkens the city. Later calls see 0 or less and don't repeat it.
  const int before = powerCount--;
  if (before == 1) LightDown();
}

void PowerPlant::Glow(float share) {
  if (auto* sky = World::FindObjectOfType<DayNightCycle>()) sky->glowScale = share;
  // The lamps and signs follow the night switch, which asks the plant whether there is power.
  if (auto* night = World::FindObjectOfType<CityNight>()) night->ChangeNight(night->isNight);
}

void PowerPlant::LightUp() {
  dark_ = false;
  if (Building) Building->material->SetColor("_EmissionColor", litEmission_);
  Glow(1);
  if (Saru) Saru->SetActive(false);
}

void PowerPlant::LightDown() {
  dark_ = true;
  if (Building) Building->material->SetColor("_EmissionColor", kNoGlow);
  Glow(0);
  if (Saru) Saru->SetActive(true);
}

void SlaveRotator::Describe(Type<SlaveRotator>& type) {
  type.Extends<Behaviour>()
      .Field("RotationSpeed", &SlaveRotator::RotationSpeed)
      .Field("CurrentSpeed", &SlaveRotator::CurrentSpeed)
      .Field("SlaveParent", &SlaveRotator::SlaveParent)
      .Field("isStoped", &SlaveRotator::isStoped)
      .Field("Cables", &SlaveRotator::Cables);
}

void SlaveRotator::OnStart() {
  if (!SlaveParent) return;
  for (size_t i = 0; i < SlaveParent->ChildCount(); ++i)
    if (auto* enemy = SlaveParent->Child(i)->Owner().GetComponent<EnemyController>())
      enemy->SetIsPushing(true);
}

void SlaveRotator::UpdateMe() {
  if (isStoped) return;
  // Counts children, whether or not they carry an EnemyController. Without a SlaveParent the count
  // is 0, so the wheel stops on its first update.
  const size_t pushers = SlaveParent ? SlaveParent->ChildCount() : 0;
  if (pushers > 0) {
    // Four pushers at 10 degrees a second each give 40.
    CurrentSpeed = RotationSpeed * float(pushers);
    GetTransform().Rotate(CurrentSpeed * Time::Delta(), true);
    return;
  }
  // Set once and checked first, so each wheel cuts its source a single time.
  isStoped = true;
  CurrentSpeed = Vec3(0);
  if (PowerPlant* plant = PowerPlant::Instance()) plant->OFF(Cables);
}

}  // namespace stagor
