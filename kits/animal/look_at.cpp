/*
 * Bends named bones toward a target in the late frame. OnStart resolves the names once into
 * bones_, and OnLateFrame updates the blend and then turns the bones in list order, each measured
 * from its rotation at that moment.
 */
#include "kits/animal/look_at.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace stagor {

void LookAt::Describe(Type<LookAt>& type) {
  type.Field("target", &LookAt::target)
      .Field("skeleton", &LookAt::skeleton)
      .Field("boneNames", &LookAt::boneNames)
      .Field("weight", &LookAt::weight)
      .Field("maxAngle", &LookAt::maxAngle)
      .Field("blendTime", &LookAt::blendTime);
}

void LookAt::OnStart() {
  bones_.clear();
  Transform& root = skeleton ? *skeleton : GetTransform();
  // Names that are not found are left out, so the turn is shared among the found bones only.
  for (const std::string& name : boneNames)
    if (Transform* bone = root.FindDeep(name)) bones_.push_back(bone);
}

void LookAt::OnLateFrame() {
  float step = blendTime > 0 ? Time::Delta() / blendTime : 1;
  blend_ = std::clamp(blend_ + (target ? step : -step), 0.0f, 1.0f);
  if (!target || bones_.empty() || blend_ <= 0) return;
  Vec3 facing = GetTransform().Forward();
  float share = math::Clamp01(weight) * blend_ / float(bones_.size());
  for (Ref<Transform>& ref : bones_) {
    Transform* bone = ref.Get();
    if (!bone) continue;
    Vec3 wanted = math::Normalize(target->Position() - bone->Position());
    // Keep the look within reach of where the body faces.
    float off = math::Angle(facing, wanted);
    // Cuts the turn from the facing down to maxAngle: for a target 90 degrees off and a limit of
    // 60, it takes 60 / 90 of the rotation.
    if (off > maxAngle && off > 0)
      wanted = math::Slerp(Quat(1, 0, 0, 0), math::FromToRotation(facing, wanted), maxAngle / off) * facing;
    Vec3 looking = bone->Rotation() * math::kForward;
    Quat turn = math::Slerp(Quat(1, 0, 0, 0), math::FromToRotation(looking, wanted), share);
    bone->SetRotation(turn * bone->Rotation());
  }
}

}  // namespace stagor
