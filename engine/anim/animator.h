#pragma once
// The Animator plays an animator graph on the bones below its object (the scene objects a Model made
// from a model's nodes, found by name). Every frame, after the frame hooks, it advances each layer,
// takes transitions, fires clip events, rewrites every bone it animates, hands root motion to
// OnAnimatorMove (or applies it), drives keyed properties and runs the IK pass (OnAnimatorIK).
// It runs whether or not anything sees it. Disabling it stops all that, fires no state exit and
// leaves the bones to code; enabling it again starts each layer at its default state.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_graph.h"
#include "engine/anim/state_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/enum_table.h"

namespace stagor {

class Transform;
class AnimatorPlayer;

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<IkGoal> kIkGoalNames[] = {{IkGoal::LeftFoot, "LeftFoot"},
                                                   {IkGoal::RightFoot, "RightFoot"},
                                                   {IkGoal::LeftHand, "LeftHand"},
                                                   {IkGoal::RightHand, "RightHand"}};
static_assert(EnumRowsDense(kIkGoalNames));

class Animator final : public Component {
 public:
  static constexpr float kNoTime = std::numeric_limits<float>::quiet_NaN();

  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;
  void OnEnable() override;
  void OnDisable() override;

  AssetRef<AnimatorGraph> graph;
  float speed = 1;               // multiplies every layer's time
  bool applyRootMotion = false;  // move this transform by the clips' root motion
  bool unscaledTime = false;     // play on real time, also while the game is paused (menus)

  // Parameters. An unknown name, or one of another kind, logs a warning and changes nothing.
  void SetFloat(const std::string& name, float value);
  /// Moves toward `value`, settling in about `dampTime` seconds, by `deltaTime` (called every frame).
  void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  /// A trigger stays set until a transition uses it, or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  /// Jumps to a state (by its dotted name, "Layer.Name" or short name). Without a time, playing the
  /// state that is already current does nothing; with one, it starts there (0..1 of a cycle). A layer of
  /// -1 searches every layer. Returns false when no state has that name.
  bool Play(const std::string& state, int layer = -1, float normalizedTime = kNoTime);
  /// Cross-fades to a state over `seconds`; the current state stays current until the fade ends.
  bool CrossFade(const std::string& state, float seconds, int layer = -1, float normalizedTime = kNoTime);

  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  /// The target of the cross-fade under way; `valid` is false when none is.
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int LayerCount() const;
  int GetLayerIndex(const std::string& name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// Root motion of the last update, in world space.
  Vec3 DeltaPosition() const { return deltaPosition_; }
  Quat DeltaRotation() const { return deltaRotation_; }
  /// Applies this update's root motion to the transform (for an OnAnimatorMove that also wants it).
  void ApplyBuiltinRootMotion();

  // The IK pass: set inside OnAnimatorIK(layer); goals and weights start at zero every update.
  void SetIKPosition(IkGoal goal, const Vec3& position);
  void SetIKPositionWeight(IkGoal goal, float weight);
  void SetIKHintPosition(IkGoal goal, const Vec3& position);
  Vec3 GetIKPosition(IkGoal goal) const;
  void SetLookAtPosition(const Vec3& position);
  /// How much the look-at turns the chain: overall, and the share of the body and of the head.
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1);
  /// The body bone's world position after the clips; setting it moves the body before the limbs reach.
  Vec3 BodyPosition() const;
  void SetBodyPosition(const Vec3& position);

  /// The state behaviour of type T on the current state of any layer, or on any state when none.
  template <class T>
  T* GetBehaviour() const {
    for (StateBehaviour* behaviour : Behaviours())
      if (auto* match = dynamic_cast<T*>(behaviour)) return match;
    return nullptr;
  }

  /// Finds the bones and properties again (after code added or replaced bones).
  void Rebind();
  /// Advances by `seconds` now; the animation system calls it every frame with the frame's time.
  void Update(float seconds);

 private:
  std::vector<StateBehaviour*> Behaviours() const;
  void PlayByName(const std::string& state);
  /// Makes the player when a graph is set (or changed) on an enabled animator.
  void EnsurePlayer();
  void CrossFadeFixed(const std::string& state);
  std::shared_ptr<AnimatorPlayer> player_;
  Vec3 deltaPosition_{0};
  Quat deltaRotation_{1, 0, 0, 0};
  friend class AnimatorPlayer;
};

/// Runs every enabled animator once a frame.
void InstallAnimationSystem();

}  // namespace stagor
