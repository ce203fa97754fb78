#pragma once
// The scene camera and mover samples: a touch-orbit camera, a camera that follows its target and orbits
// by the mouse, movers driven by keys, axes and the mouse, a random model picker and one-line start-up
// tweaks.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class SceneObject;
class Transform;

class ChangeName : public Behaviour {
 public:
  static void Describe(Type<ChangeName>& type);
  void OnStart() override;
};

class ModelSwitcher : public UpdateFromEx {
 public:
  static void Describe(Type<ModelSwitcher>& type);
  void OnStart() override;
};

class MouseLookOmni2 : public Behaviour {
 public:
  static void Describe(Type<MouseLookOmni2>& type);
  float speed = 10;  // degrees per unit of raw axis
  int key = 0;       // a legacy key code; 0 is none
  void OnStart() override;
  void OnFrame() override;
};

class MouseTgt : public Behaviour {
 public:
  static void Describe(Type<MouseTgt>& type);
  static constexpr float kReach = 16;  // metres along the pointer's ray
  void OnFrame() override;
};

class Move2 : public Behaviour {
 public:
  static void Describe(Type<Move2>& type);
  float speed = 1.5f;  // metres per second
  float spacing = 1;   // metres per key press
  Vec3 pos{0};
  void OnStart() override;
  void OnFrame() override;
};

class Move3D2 : public Behaviour {
 public:
  static void Describe(Type<Move3D2>& type);
  float speed = 1;
  std::string AxisX = "Horizontal", AxisY = "Jump", AxisZ = "Vertical";
  bool detectCollisions = false;
  void OnFrame() override;
};

class AddForceScript : public Behaviour {
 public:
  static void Describe(Type<AddForceScript>& type);
  Vec3 force{0};
  void OnStart() override;
};

class AnimSpeed : public Behaviour {
 public:
  static void Describe(Type<AnimSpeed>& type);
  static constexpr float kSpeed = 0.2f;
  void OnStart() override;
};

class camer : public UpdateFromEx {
 public:
  static void Describe(Type<camer>& type);
  static constexpr float kFollow = 0.8f;  // share of the way to the wanted position each frame
  static constexpr float kLowest = -35, kHighest = 5;
  static inline float camerY = 0;

  Ref<Transform> target;
  float distance = 4;
  float xSpeed = 6;
  float x = 0, y = 0;  // orbit yaw and pitch, degrees
  Vec2 a{0};           // the last touch delta
  Quat rotation{1, 0, 0, 0};
  Vec3 position{0};
  Ref<Transform> m_Target;
  Transform* Target() const { return m_Target.Get(); }

  void OnStart() override;
  void UpdateMe() override;

 private:
  Vec3 Pivot() const;
  void Orbit(const Vec2& delta, bool atOnce);
  Vec3 pivot_{0};  // the orbit's centre without a target
};

class camera_move : public Behaviour {
 public:
  static void Describe(Type<camera_move>& type);
  static constexpr float kOrbitSpeed = 200;  // degrees per unit of axis per second
  Ref<SceneObject> targetObj;
  Vec3 targetPos{0};
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace stagor
