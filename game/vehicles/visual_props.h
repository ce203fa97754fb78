#pragma once
// Components that change how scene objects look: a turning four-dimensional cube drawn with lines, a
// mesh that fades as the camera comes close, the zebra's scrolling stripes, the robot's speed gauge, an
// animator's flying flag, the raccoon's second body, a rope whose length scene events switch, and the
// settings of one tweened move.
#include <array>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/ease.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Animator;
namespace ui {
class Image;
}
class LineRenderer;
class Material;
class MaterialAsset;
class MeshRenderer;
class RopeCursor;
class SkinnedMeshRenderer;
class Transform;

/// A hypercube turning in the x-w plane, projected along `cameraRay` and drawn edge by edge.
class HyperCubeProjector : public Behaviour {
 public:
  static constexpr int kVertexCount = 16, kEdgeCount = 32;
  static void Describe(Type<HyperCubeProjector>& type);

  float k = 16;
  Vec4 cameraRay{1, 0, 0, 1};
  Vec4 cubePosition{4, 0, 0, 0};
  std::vector<Ref<LineRenderer>> Lines;
  std::array<Vec4, kVertexCount> v = Corners();
  std::array<Vec3, kVertexCount> vertices{};
  int currentIndex = 0;

  /// Corner i has -1 where its bits 3, 2, 1, 0 are set, for x, y, z, w.
  static std::array<Vec4, kVertexCount> Corners();
  /// The edges in drawing order.
  static const std::array<std::pair<int, int>, kEdgeCount>& Edges();
  /// Projects the corners turned by `angle` radians, around `origin`.
  void Project(float angle, const Vec3& origin);
  void OnFrame() override;
};

/// Fades the mesh as the camera comes nearer than `tStartDistance`.
class TransparentShaderController : public UpdateFromEx {
 public:
  static void Describe(Type<TransparentShaderController>& type);

  Ref<SkinnedMeshRenderer> smeshRenderer;
  float tStartDistance = 1;
  Ref<Transform> camTransform;

  /// The colour at a distance from the camera.
  Color ColorAt(float distance) const;
  void OnStart() override;
  void UpdateMe() override;
};

/// The zebra's stripes, scrolling along its body: slowly when it stands, with the stick while ridden.
class ZebraSkin : public UpdateFromEx {
 public:
  static constexpr float kNormalSpeed = -0.005f, kRunSpeedScale = -0.1f;
  static void Describe(Type<ZebraSkin>& type);

  float loopOffset = 0.35f;
  float speed = kNormalSpeed;
  float currentOffset = 0;
  AssetRef<MaterialAsset> skin;  // the striped material put on the body, when set

  void SpeedChange_Run();
  void SpeedChange_Normal();
  /// Moves the offset on by `dt` seconds, wrapping at both ends.
  void Advance(float dt);
  void OnStart() override;
  void UpdateMe() override;

 private:
  Material* mat_ = nullptr;
};

/// Fills the robot's gauge with the player's speed.
class RoboSpeedMeter : public UpdateFromEx {
 public:
  static void Describe(Type<RoboSpeedMeter>& type);

  Ref<ui::Image> speedMeter;
  float maxSpeed = 30;

  void UpdateMe() override;
};

/// Sets its animator flying when it starts.
class Fly : public UpdateFromEx {
 public:
  static void Describe(Type<Fly>&) {}
  void OnStart() override;
};

/// The raccoon's second body: scene events swap it in on mounting and out on dismounting.
class RaccoonRoll : public Behaviour {
 public:
  static void Describe(Type<RaccoonRoll>& type);

  Ref<Transform> humanTransform;
  Ref<Animator> humanAnimator;

  void Mounted();
  void DisMounted();
  void OnFrame() override;

 private:
  Routine ShowLater();
  void ShowChildren(bool shown);
};

/// Switches its rope between the lengths of `Lengths`, on scene events.
class RopeLengthChanger : public Behaviour {
 public:
  static void Describe(Type<RopeLengthChanger>& type);

  std::vector<float> Lengths;

  void OnCreate() override;
  void ChnageDistance(float d);
  void ChnageDistance_Short();
  void ChnageDistance_Middle();
  void ChnageDistance_Long();
  void MeshOn();
  void MeshOff();

 private:
  void ChangeTo(size_t index);
  Ref<RopeCursor> cursor_;
};

/// Where a timeline's move tween takes its object, over how long and with which ease.
class TwixerTarget : public Behaviour {
 public:
  static void Describe(Type<TwixerTarget>& type);

  Vec3 ToMovePosision{0};
  float ToMoveDuration = 1;
  Ease EasingType = Ease::Linear;
};

}  // namespace stagor
