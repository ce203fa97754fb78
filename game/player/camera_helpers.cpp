/*
 * Places the player camera, shakes and zooms it, and clears walls from its view.
 * CamTargetController pairs an anchor with a field of view for each form and glides to both by
 * tweens. CameraShake writes its own local position each frame, either jittering it or easing it
 * back to a rest point set by the zoom distance. SCCameraCoverTransparent compares this frame's
 * hits with the last frame's to decide which renderers to hide or show.
 */
#include "game/player/camera_helpers.h"

#include <algorithm>

#include "engine/core/content.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider_components.h"
#include "engine/physics/physics_queries.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/tween/tween.h"

namespace stagor {

uint32_t LayerMaskOf(const std::vector<std::string>& names) {
  uint32_t mask = 0;
  for (const std::string& name : names) {
    int layer = Layers::NameToLayer(name);
    // Layers 0 and 3 give 1 | 8 = 9. A negative index means the name was not found, and shifting
    // by it would be undefined.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

// ---- CamTargetController -------------------------------------------------------------------------

void CamTargetController::Describe(Type<CamTargetController>& type) {
  type.Field("camTarget", &CamTargetController::camTarget)
      .Field("camPivot", &CamTargetController::camPivot)
      .Field("VCam", &CamTargetController::VCam)
      .Field("inNormalCamTargetParent", &CamTargetController::inNormalCamTargetParent)
      .Field("inPuppetCamTargetParent", &CamTargetController::inPuppetCamTargetParent)
      .Field("inRideCamTargetParent", &CamTargetController::inRideCamTargetParent)
      .Field("inHumanCamTargetParent", &CamTargetController::inHumanCamTargetParent)
      .Field("FOVChangeSpeed", &CamTargetController::FOVChangeSpeed)
      .Field("FOV_Normal", &CamTargetController::FOV_Normal)
      .Field("FOV_Ragdoll", &CamTargetController::FOV_Ragdoll)
      .Field("FOV_Ride", &CamTargetController::FOV_Ride)
      .Field("FOV_Human", &CamTargetController::FOV_Human)
      .Field("distance", &CamTargetController::distance)
      .Method("ChangeCamZ", &CamTargetController::ChangeCamZ);
}

void CamTargetController::OnStart() { ChangeCamPosi_Normal(); }

void CamTargetController::ChangeCamPosi_Normal() {
  CamTargetParentChange(inNormalCamTargetParent.Get());
  FOVChange(FOV_Normal);
}
void CamTargetController::ChangeCamPosi_Ragdoll() {
  CamTargetParentChange(inPuppetCamTargetParent.Get());
  FOVChange(FOV_Ragdoll);
}
void CamTargetController::ChangeCamPosi_Ride() {
  CamTargetParentChange(inRideCamTargetParent.Get());
  FOVChange(FOV_Ride);
}
void CamTargetController::ChangeCamPosi_Human() {
  CamTargetParentChange(inHumanCamTargetParent.Get());
  FOVChange(FOV_Human);
}

void CamTargetController::CamTargetParentChange(Transform* parent) {
  // Without a parent the target stays on its old anchor, yet the calling ChangeCamPosi method
  // still changes the field of view.
  if (!camTarget || !parent) return;
  camTarget->SetParent(parent);
  // Local zero is the new parent's origin, so this has to follow SetParent; before it, the target
  // would glide to the old anchor.
  Tween::LocalMove(camTarget, Vec3(0), kGlideSeconds);
}

void CamTargetController::FOVChange(float fov, float camZ) {
  // The distance is set before the lens check, so the pivot still moves when no camera is
  // assigned.
  ChangeCamZ(camZ);
  if (!VCam) return;
  Ref<Camera> camera = VCam;
  // The callbacks copy the reference and test it on each call, so the tween copes with a camera
  // that goes away. FOVChangeSpeed is passed as the tween's duration: 2 takes twice as long as 1.
  Tween::Float(
      this, [camera] { return camera ? camera->fieldOfView : 0.0f; },
      [camera](float value) {
        if (camera) camera->fieldOfView = value;
      },
      fov, FOVChangeSpeed);
}

void CamTargetController::ChangeCamZ(float camZ) {
  // The distance is negated: 1 puts the pivot at local Z -1, further back along its parent's axis.
  if (camPivot) Tween::LocalZ(camPivot, -camZ, kGlideSeconds);
}

// ---- CameraShake ---------------------------------------------------------------------------------

void CameraShake::Describe(Type<CameraShake>& type) {
  type.Field("duration", &CameraShake::duration)
      .Field("magnitude", &CameraShake::magnitude)
      .Field("returnSpeed", &CameraShake::returnSpeed)
      .Field("cameraDistance", &CameraShake::cameraDistance)
      .Field("UITime", &CameraShake::UITime)
      .Method("Shake", &CameraShake::Shake);
}

void CameraShake::OnStart() {
  // Taken once as the rest point that zoom and shake return to, so the object has to be in its
  // intended place when this runs.
  originalPos = GetTransform().LocalPosition();
  remainUITime = UITime;
  lastCameraDistance = cameraDistance;
}

// Repeated calls refresh the shake instead of adding up: with 0.1 s left and a duration of 0.3,
// the result is 0.3 s, not 0.4.
void CameraShake::Shake() { remainShakeTime = std::max(duration, remainShakeTime); }

void CameraShake::UpdateMe() {
  Transform& self = GetTransform();
  // While paused a shake would walk on for ever with no time passing: it waits for the clock instead.
  if (Time::Scale() != 0) {
    if (remainShakeTime > 0) {
      remainShakeTime -= Time::Delta();
      Vec3 r(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
      // Each offset adds to the last position, so the camera wanders during a shake instead of
      // jittering round one point; the easing below brings it back afterwards.
      self.SetLocalPosition(self.LocalPosition() + r * magnitude);
    } else {
      Vec3 rest = originalPos - Vec3(0, 0, cameraDistance);
      // Covers a fraction of the remaining way each frame: returnSpeed 5 at 0.02 s closes a tenth
      // of it. Zoom changes arrive through this same easing, so they wait until a shake is over.
      self.SetLocalPosition(math::Lerp(self.LocalPosition(), rest, returnSpeed * Time::Delta()));
    }
  }
  if (Time::Scale() == 0) return;
  float wheel = Input::GetAxis("Mouse ScrollWheel");
  cameraDistance = std::clamp(cameraDistance + wheel, kMinDistance, kMaxDistance);
  // Compared after clamping, so scrolling further at a limit is no change: at 5, a wheel step of
  // +0.1 stays at 5 and the timer keeps running down.
  if (cameraDistance != lastCameraDistance) {
    lastCameraDistance = cameraDistance;
    remainUITime = UITime;
  } else {
    remainUITime -= Time::Delta();
    if (remainUITime < 0) remainUITime = 100;
  }
}

// ---- SCCameraCoverTransparent --------------------------------------------------------------------

void SCCameraCoverTransparent::Describe(Type<SCCameraCoverTransparent>& type) {
  type.Field("subject_", &SCCameraCoverTransparent::subject_)
      .Field("coverLayerNameList_", &SCCameraCoverTransparent::coverLayerNameList_);
}

void SCCameraCoverTransparent::OnStart() { layerMask_ = LayerMaskOf(coverLayerNameList_); }

void SCCameraCoverTransparent::UpdateMe() {
  if (!subject_) return;
  Vec3 from = GetTransform().Position();
  Vec3 to = subject_->Position();
  float gap = glm::length(to - from);
  rendererHitsPrevs_ = std::move(rendererHitsList_);
  // A moved-from vector has no guaranteed contents, so it is emptied before this frame's hits go
  // in.
  rendererHitsList_.clear();
  if (gap > 0) {
    // A ray ignores the collider it starts in, so a camera pushed inside a wall would see the wall's
    // inside; the ray back from the subject finds that wall too.
    Vec3 toward = (to - from) / gap;
    auto hits = Physics::RaycastAll(from, toward, gap, layerMask_);
    auto back = Physics::RaycastAll(to, -toward, gap, layerMask_);
    hits.insert(hits.end(), back.begin(), back.end());
    for (const PhysicsHit& hit : hits) {
      SceneObject& object = hit.collider->Owner();
      if (&object == &subject_->Owner()) continue;
      for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        // The two rays often hit the same wall, and objects can share child renderers; this keeps
        // each renderer in the list once.
        if (std::find(rendererHitsList_.begin(), rendererHitsList_.end(), renderer) !=
            rendererHitsList_.end())
          continue;
        renderer->SetEnabled(false);
        rendererHitsList_.push_back(renderer);
      }
    }
  }
  // Showing comes after hiding and skips whatever was hit again, so a wall that stays in the way
  // is not switched on in between. With a gap of 0 the new list is empty and everything hidden
  // before is shown.
  for (Ref<MeshRenderer>& previous : rendererHitsPrevs_)
    if (previous &&
        std::find(rendererHitsList_.begin(), rendererHitsList_.end(), previous) == rendererHitsList_.end())
      previous->SetEnabled(true);
}

// ---- CamQ ----------------------------------------------------------------------------------------

void CamQ::Describe(Type<CamQ>& type) {
  type.Field("CamEffectList", &CamQ::CamEffectList)
      .Method("OnClick_HighQ", &CamQ::OnClick_HighQ)
      .Method("OnClick_Low", &CamQ::OnClick_Low);
}

void CamQ::OnClick_HighQ() {
  // Sets the whole list at once and passes over empty entries; OnClick_Low is its exact opposite.
  for (auto& effect : CamEffectList)
    if (effect) effect->SetEnabled(true);
}

void CamQ::OnClick_Low() {
  for (auto& effect : CamEffectList)
    if (effect) effect->SetEnabled(false);
}

}  // namespace stagor
