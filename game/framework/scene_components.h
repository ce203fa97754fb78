#pragma once
// Small scene components: events raised by the life cycle, a progress bar, the hit-shake settings, and
// components that only mark objects for the scenes' data.
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/transform.h"
#include "game/framework/update_manager.h"

namespace stagor {

/// Raises scene-configured events: when created, once before the first frame, and at every enable.
class EventScript : public Behaviour {
 public:
  static void Describe(Type<EventScript>& type);
  void OnCreate() override { event_Awake.Invoke(); }
  void OnStart() override { event_Start.Invoke(); }
  void OnEnable() override { event_OnEnable.Invoke(); }

  EventList event_Awake;
  EventList event_Start;
  EventList event_OnEnable;
};

/// Scales the width of its filled part with a value between a minimum and a maximum (not clamped).
class ProgressBar : public Behaviour {
 public:
  static void Describe(Type<ProgressBar>& type);
  void UpdateBar(float currentValue, float minValue, float maxValue);

  Ref<Transform> ForegroundBar;
  std::string PlayerID;  // set in the scene; not read
  Vec3 _newLocalScale{1, 1, 1};
  float _newPercent = 0;
};

/// The scale shake of a destructible that is hit.
struct ShakeSetting {
  static inline float duration = 0.1f;  // seconds
  static inline float strength = 0.1f;
};

/// Registers with the update loop and does nothing each frame; its fields are scene data.
class PhysicsCutter : public UpdateFromEx {
 public:
  static void Describe(Type<PhysicsCutter>& type);
  static inline float PhysicsDistance = 20;  // metres

  Ref<SceneObject> root;  // the NPC it belongs to
  Ref<Transform> cameraPos;
  bool movePhysics = true;
  bool visible = false;
  bool nearDistance = false;
};

/// A list of joined bones, cleared before the first frame; nothing reads it.
class PhysicsManager : public Behaviour {
 public:
  struct ConnectBone {
    static void Describe(Type<ConnectBone>& type);
    Ref<SceneObject> joint;
    Ref<SceneObject> parent;
  };
  static void Describe(Type<PhysicsManager>& type);
  void OnStart() override { connect_bone_list.clear(); }

  std::vector<ConnectBone> connect_bone_list;
};

class ShakeManager : public Behaviour {};
class Scaler : public Behaviour {};

}  // namespace stagor
