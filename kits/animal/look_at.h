#pragma once
// Turns a chain of bones (a neck and head) toward a target after the animation has posed them, each
// bone taking a share of the turn, never further than `maxAngle` from where the body faces.
//
//   {"type": "LookAt", "target": "../Camera Rig/Aim/Far End", "skeleton": "Meshes",
//    "boneNames": ["Neck3", "Neck5", "Head"], "weight": 0.7}
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace stagor {

class Transform;

class LookAt : public Behaviour {
 public:
  static void Describe(Type<LookAt>& type);

  Ref<Transform> target;
  Ref<Transform> skeleton;  // where the bones are looked up by name
  std::vector<std::string> boneNames;
  float weight = 0.7f;     // 0 leaves the animation, 1 turns all the way
  float maxAngle = 60;     // degrees from the body's facing
  float blendTime = 0.3f;  // seconds to fade in or out when the target comes or goes

  void OnStart() override;
  void OnLateFrame() override;

 private:
  std::vector<Ref<Transform>> bones_;
  float blend_ = 0;
};

}  // namespace stagor
