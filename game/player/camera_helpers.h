#pragma once
// Helpers around the player camera: the look target's anchor and lens per form, the shake and zoom
// distance, hiding what stands between camera and player, and the quality switch of camera effects.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/framework/update_manager.h"

namespace stagor {

class Camera;
class MeshRenderer;
class Transform;

/// The mask of the named layers; unknown names add nothing.
uint32_t LayerMaskOf(const std::vector<std::string>& names);

class CamTargetController : public UpdateFromEx {
 public:
  static constexpr float kGlideSeconds = 1;  // anchor changes and distance changes

  static void Describe(Type<CamTargetController>& type);
  void ChangeCamPosi_Normal();
  void ChangeCamPosi_Ragdoll();
  void ChangeCamPosi_Ride();
  void ChangeCamPosi_Human();
  void CamTargetParentChange(Transform* parent);
  void FOVChange(float fov) { FOVChange(fov, distance); }
  void FOVChange(float fov, float camZ);
  void ChangeCamZ(float camZ);
  void OnStart() override;

  Ref<Transform> camTarget;
  Ref<Transform> camPivot;
  Ref<Camera> VCam;
  Ref<Transform> inNormalCamTargetParent, inPuppetCamTargetParent, inRideCamTargetParent,
      inHumanCamTargetParent;
  float FOVChangeSpeed = 1;
  float FOV_Normal = 60, FOV_Ragdoll = 60, FOV_Ride = 60, FOV_Human = 60;
  float distance = 1;
};

class CameraShake : public UpdateFromEx {
 public:
  static constexpr float kMinDistance = -2.5f, kMaxDistance = 5;

  static void Describe(Type<CameraShake>& type);
  void Shake();
  void OnStart() override;
  void UpdateMe() override;

  float duration = 0.3f, magnitude = 0.3f;
  float returnSpeed = 5;
  Vec3 originalPos{0};
  float remainShakeTime = 0;
  float cameraDistance = 0;
  float remainUITime = 1;
  float UITime = 1;
  float lastCameraDistance = 0;
};

class SCCameraCoverTransparent : public UpdateFromEx {
 public:
  static void Describe(Type<SCCameraCoverTransparent>& type);
  void OnStart() override;
  void UpdateMe() override;

  Ref<Transform> subject_;
  std::vector<std::string> coverLayerNameList_;
  uint32_t layerMask_ = 0;
  std::vector<Ref<MeshRenderer>> rendererHitsList_, rendererHitsPrevs_;
};

class CamQ : public UpdateFromEx {
 public:
  static void Describe(Type<CamQ>& type);
  void OnClick_HighQ();
  void OnClick_Low();

  std::vector<Ref<UpdateFromEx>> CamEffectList;
};

}  // namespace stagor
