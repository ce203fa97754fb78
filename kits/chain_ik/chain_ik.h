#pragma once
// A chain of bones that bends, after the animation of the frame, so that its tip reaches a target: cyclic
// coordinate descent, each joint from the tip's parent up to the root turned in turn to bring the tip
// toward the target, over a few passes. Bone lengths never change; a target out of reach straightens the
// chain toward it. Owners retarget it by writing `target`.
#include <vector>

#include "engine/core/component.h"

namespace stagor {

class ChainIK : public Behaviour {
 public:
  static void Describe(Type<ChainIK>& type);
  Ref<Transform> tip;       // the chain's last bone
  int chainLength = 2;      // joints above the tip that bend
  Ref<Transform> target;    // the solver target; none leaves the pose alone
  int iterations = 10;      // passes a frame at most
  float tolerance = 0.01f;  // metres: near enough
  float weight = 1;         // 0 leaves the pose, 1 turns each joint the whole way

  void OnLateFrame() override { Solve(); }
  /// One solve toward `target`; false when there is no chain or no target.
  bool Solve();
  /// The joints that bend, tip's parent first.
  std::vector<Transform*> Joints() const;
};

}  // namespace stagor
