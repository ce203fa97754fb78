/*
 * Registers the scene components' fields under fixed names and does the progress bar's arithmetic.
 * Apart from UpdateBar, the methods here only describe types.
 */
#include "game/framework/scene_components.h"

#include "engine/core/scene_object.h"

namespace stagor {

void EventScript::Describe(Type<EventScript>& type) {
  type.Field("event_Awake", &EventScript::event_Awake)
      .Field("event_Start", &EventScript::event_Start)
      .Field("event_OnEnable", &EventScript::event_OnEnable);
}

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Field("ForegroundBar", &ProgressBar::ForegroundBar).Field("PlayerID", &ProgressBar::PlayerID);
}

void ProgressBar::UpdateBar(float currentValue, float minValue, float maxValue) {
  // A value of 30 between 10 and 50 gives 20 / 40 = 0.5. The two limits must differ, as their
  // distance is the divisor.
  float percent = (currentValue - minValue) / (maxValue - minValue);
  _newPercent = percent;
  // Only x follows the value; y and z come from _newLocalScale, 1 by default, and replace the
  // bar's own scale on those axes.
  _newLocalScale.x = percent;
  if (Transform* bar = ForegroundBar.Get()) bar->SetLocalScale(_newLocalScale);
}

void PhysicsCutter::Describe(Type<PhysicsCutter>& type) {
  type.Field("root", &PhysicsCutter::root)
      .Field("cameraPos", &PhysicsCutter::cameraPos)
      .Field("movePhysics", &PhysicsCutter::movePhysics)
      .Field("visible", &PhysicsCutter::visible)
      .Field("nearDistance", &PhysicsCutter::nearDistance);
}

void PhysicsManager::ConnectBone::Describe(Type<ConnectBone>& type) {
  type.Field("joint", &ConnectBone::joint).Field("parent", &ConnectBone::parent);
}

void PhysicsManager::Describe(Type<PhysicsManager>& type) {
  type.Field("connect_bone_list", &PhysicsManager::connect_bone_list);
}

}  // namespace stagor
