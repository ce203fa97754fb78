#pragma once
// Components that move or turn their own object every frame: followers of a target, constant movers and
// spinners, random and scripted motion, and models turned by dragging or by a finger.
#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Transform;
class Projector;

/// A damped spring toward `m_target`. The spring term is not scaled by time, as tuned.
class SmoothTracker : public UpdateFromEx {
 public:
  static void Describe(Type<SmoothTracker>& type);
  void UpdateMe() override;
  Ref<Transform> m_target;
  float m_speed = 5;
  float m_attenuation = 0.5f;
  Vec3 m_velocity{0};
};

/// Copies the world x of `t`; y and z stay.
class FollowX : public Behaviour {
 public:
  static void Describe(Type<FollowX>& type);
  void OnFrame() override;
  Ref<Transform> t;
};

/// Keeps the world offset it had from `target` when created, in physics steps (rotation untouched).
class RelativePosition : public Behaviour {
 public:
  static void Describe(Type<RelativePosition>& type);
  void OnCreate() override;
  void OnFixedStep() override;
  Ref<Transform> target;
  Vec3 offset{0};
};

/// Holds a projector at its starting world offset from the parent and at its starting world rotation,
/// whatever the parent does (a blob under a tumbling player).
class ProjectorsDirection : public UpdateFromEx {
 public:
  static void Describe(Type<ProjectorsDirection>& type);
  void OnStart() override;
  void UpdateMe() override;
  Quat r{1, 0, 0, 0};
  Vec3 buffer{0};
  int ignoreLayers = 0;
};

/// Faces 90 degrees left of the main camera's heading, in the late pass.
class RoboTargetRotate : public UpdateFromEx {
 public:
  void LateUpdateMe() override;
};

/// Moves by `speed` per second in its own axes.
class SimpleForward : public UpdateFromEx {
 public:
  static void Describe(Type<SimpleForward>& type);
  void UpdateMe() override;
  Vec3 speed{0};
};

/// Turns by `rotation` degrees per second, in its own axes when `local`; `randomize` keeps the speed and
/// picks a random axis once.
class Rotate : public UpdateFromEx {
 public:
  static void Describe(Type<Rotate>& type);
  void OnStart() override;
  void UpdateMe() override;
  Vec3 rotation{0};
  bool local = false;
  bool randomize = false;
};

/// Turns by `angle` x `speed` degrees per second in its own axes.
class IronRod : public UpdateFromEx {
 public:
  static void Describe(Type<IronRod>& type);
  void UpdateMe() override;
  Vec3 angle{1, 1, 1};
  float speed = 180;
};

/// Turns by `rotateVector` degrees per second in its own axes.
class HeliRotor : public UpdateFromEx {
 public:
  static void Describe(Type<HeliRotor>& type);
  void UpdateMe() override;
  Vec3 rotateVector{0, 300, 0};
};

/// Sets its local pitch to a growing angle: -25 degrees per second at speed 1.
class BucketWheelRotation : public Behaviour {
 public:
  static void Describe(Type<BucketWheelRotation>& type);
  void OnStart() override;
  void OnFrame() override;
  float speed = 1;
  float angle = 0;
};

/// Spins about its z axis by a step that grows by `add_rot` every frame, without limit.
class RandomRotate : public Behaviour {
 public:
  static void Describe(Type<RandomRotate>& type);
  void OnStart() override;
  void OnFrame() override;
  float rot = 0;
  float add_rot = 0;
};

/// Circles the world origin about the vertical axis and looks at it, in the late pass.
class RandomCameraRotation : public Behaviour {
 public:
  static void Describe(Type<RandomCameraRotation>& type);
  void OnLateFrame() override;
  float speed = 0;  // degrees per second
};

/// Bobs up and down by up to 80 m about its starting height; one bob takes 6 s.
class ObstacleMove : public Behaviour {
 public:
  static void Describe(Type<ObstacleMove>& type);
  void OnStart() override;
  void OnFrame() override;
  float m_time = 0;  // degrees
  float m_initPosY = 0;
  float m_rand = 0;
};

/// Turns `target` by dragging with the left mouse button or the on-screen attack controls.
class ScenodeRotator : public Behaviour {
 public:
  static void Describe(Type<ScenodeRotator>& type);
  void OnFrame() override;
  void DirectionChange() { reverse = !reverse; }
  Ref<SceneObject> target;
  Vec2 rotationSpeed{1, 1};
  bool reverse = false;
  Vec2 lastMousePosition{0};
  Vec2 newAngle{0};
};

/// Turns about its own y axis as the first touch moves sideways.
class xz : public Behaviour {
 public:
  void OnFrame() override;
};

}  // namespace stagor
