#pragma once
// Animator graphs: parameters, layers of states and the transitions between them, loaded from
// content/animators/NAME.json (docs/formats/animator.md). A graph is shared by every animator that
// plays it; what changes while playing lives in the Animator.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace stagor {

class StateBehaviour;

enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Float;
  float defaultValue = 0;  // also an int's value, or 1 for a true bool
};

/// One clip of a blend: where it sits on the blend's parameter line or plane.
struct BlendChild {
  std::shared_ptr<AnimationClip> clip;
  float threshold = 0;  // 1D
  Vec2 position{0};     // 2D
  float timeScale = 1;
};

enum class BlendKind { Clip, Linear, Planar };

/// What a state plays: one clip, or a blend of clips by one parameter (Linear) or two (Planar).
struct Motion {
  BlendKind kind = BlendKind::Clip;
  std::shared_ptr<AnimationClip> clip;
  int parameterX = -1, parameterY = -1;
  std::vector<BlendChild> children;  // Linear: in rising threshold

  /// The weight of each clip for the parameter values x and y (one weight for a plain clip).
  void Weights(float x, float y, std::vector<float>& weights) const;
  /// Every clip the motion can play.
  std::vector<const AnimationClip*> Clips() const;
  /// The clip that weight `index` of Weights belongs to.
  const AnimationClip& ClipAt(size_t index) const {
    return kind == BlendKind::Clip ? *clip : *children[index].clip;
  }
};

struct AnimatorState {
  std::string name;       // full, dotted name within its layer: "Locomotion.Run"
  std::string shortName;  // the part after the last dot: "Run"
  std::string tag;
  Motion motion;
  float speed = 1;
  int speedParameter = -1;  // a float parameter multiplying the speed
  bool loop = false;        // from the clip unless the state says
  /// Prototypes of the state's behaviours; each animator plays its own copies.
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEquals };

struct TransitionCondition {
  int parameter = -1;
  ConditionOp op = ConditionOp::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  float duration = 0;  // seconds of cross-fade
  float offset = 0;    // normalised time the target starts at
  bool hasExitTime = false;
  float exitTime = 1;                // normalised time of the source
  bool canTransitionToSelf = false;  // any-state transitions only
  std::vector<TransitionCondition> conditions;
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  std::vector<std::string> mask;  // bones (and their descendants) the layer may move; empty: all
  bool ik = false;                // runs the IK pass of this layer
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // any-state ones first, then in authored order

  /// By full name, by "Layer.Full.Name", or by short name when only one state has it; -1 when none.
  int FindState(const std::string& name) const;
};

/// Bones the IK pass moves: limbs of three bones (upper, middle, end), the body and the look-at chain.
struct IkSkeleton {
  std::vector<std::string> leftFoot, rightFoot, leftHand, rightHand;
  std::string body;                 // the bone that body position moves (hips)
  std::vector<std::string> lookAt;  // spine bones to the head, the head last
  /// Bones by role ("Hips", "Spine", "Chest", "Neck", "Head"...) for code that poses them in the IK pass;
  /// the feet and upper arms are also known from the limbs ("LeftFoot", "RightUpperArm"...).
  std::map<std::string, std::string> roles;
};

class AnimatorGraph : public Asset {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  std::string rootMotionBone;        // empty: the clips carry no root motion
  bool rootMotionVertical = false;   // the root bone's rise and fall is root motion too, not pose
  bool rootMotionFromSpeed = false;  // gaits (clips with a ground speed) travel forward at that speed
  IkSkeleton ikSkeleton;

  int FindParameter(const std::string& name) const;
  int FindLayer(const std::string& name) const;

  /// Parses a graph; throws ContentError naming `file` and the place of anything unknown or malformed.
  static std::shared_ptr<AnimatorGraph> Parse(const std::string& text, const std::string& file);
};

void RegisterAnimatorGraphLoader();

}  // namespace stagor
