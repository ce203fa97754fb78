#pragma once
// What an Animator is playing: parameter values, each layer's states and cross-fade, the bones and
// properties it writes, and the IK goals of the current update. Private to the animator's files.
#include <map>
#include <set>
#include <unordered_map>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"

namespace stagor {

struct FieldInfo;

/// One state being played.
struct StatePlay {
  int state = -1;
  float time = 0;      // normalised
  float previous = 0;  // before this update's advance
  bool fresh = true;   // the next advance includes `previous`, so an event at the start fires
  bool entered = false;
  bool valid() const { return state >= 0; }
};

struct LayerPlay {
  StatePlay current, next;  // next: the target of the cross-fade, if any
  float fadeElapsed = 0, fadeDuration = 0;
  bool sourceFires = false;  // the source keeps firing events (a fade at its exit time, not an interruption)
  float weight = 1;
  uint64_t changes = 0;  // counts state changes, so that a handler's jump stops the events of the old one
  bool Fading() const { return next.valid(); }
};

struct BoneBinding {
  Ref<Transform> bone;
  BonePose rest;
  std::vector<bool> inMask;  // per layer
};

struct PropertyBinding {
  Ref<Component> component;
  const TypeInfo* owner = nullptr;  // the type declaring the field
  const FieldInfo* field = nullptr;
  int part = -1;  // x, y, z, w of a vector; -1 for a whole value
  float sum = 0, weight = 0;
};

struct IkGoalState {
  Vec3 position{0}, hint{0};
  float weight = 0;
  bool hasHint = false;
  Quat rotation{1, 0, 0, 0};  // of the limb's end bone, in the world
  float rotationWeight = 0;
};

class AnimatorPlayer {
 public:
  AnimatorPlayer(Animator& animator, std::shared_ptr<const AnimatorGraph> graph);

  void Start();  // every layer at its default state, parameters at their defaults
  void Stop();   // plays nothing; the bones found stay bound
  void Update(float seconds);
  bool Jump(int layer, int state, float normalizedTime);
  bool Fade(int layer, int state, float seconds, float normalizedTime);
  AnimatorStateInfo Info(int layer, const StatePlay& play) const;
  void Rebind();
  Transform* BodyBone() const {
    return bound_ && bodyBone >= 0 ? bones_[size_t(bodyBone)].bone.Get() : nullptr;
  }

  std::shared_ptr<const AnimatorGraph> source;  // kept while an update runs, even if the animator goes
  const AnimatorGraph& graph;
  std::vector<float> values;      // parameter values (bools and triggers as 0 or 1)
  std::vector<float> velocities;  // of damped floats
  std::vector<LayerPlay> layers;
  std::vector<std::vector<std::vector<std::shared_ptr<StateBehaviour>>>> behaviours;  // [layer][state]

  IkGoalState goals[4];
  float lookWeight = 0, lookBodyWeight = 0, lookHeadWeight = 1;
  Vec3 lookAt{0};
  bool bodySet = false;
  Vec3 bodyPosition{0};
  int bodyBone = -1;
  std::vector<std::pair<int, Quat>> localRotations;  // bone goals of this IK pass, applied before the limbs

  /// The bone of a role (see IkSkeleton::roles), or none; finds the bones first if need be.
  Transform* RoleBone(const std::string& role);
  /// The index of a role's bone among the bound bones, or -1.
  int RoleIndex(const std::string& role);

 private:
  void Bind();
  enum class BehaviourHook { Enter, Update, Exit };
  void Notify(int layer, const StatePlay& play, BehaviourHook hook);
  void Enter(int layer, StatePlay& play);
  void Exit(int layer, StatePlay& play);
  void Replace(int layer, StatePlay& play, int state, float normalizedTime);
  float StateLength(const AnimatorState& state, const std::vector<float>& weights) const;
  float StateSpeed(const AnimatorState& state) const;
  void ChildWeights(const AnimatorState& state, std::vector<float>& weights) const;
  void Advance(int layer, StatePlay& play, float seconds, bool fire);
  void FireEvents(int layer, const StatePlay& play);
  void TakeTransition(int layer);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void Accumulate(int layer, const StatePlay& play, float weight);
  void RootMotion(const StatePlay& play, float weight, Vec3& delta, float& yaw);
  void WritePose();
  void WriteProperties();
  void RunIk();
  bool Alive() const;

  Animator& animator_;
  Ref<Animator> self_;
  bool bound_ = false;
  std::vector<BoneBinding> bones_;
  std::unordered_map<const AnimationClip*, std::vector<int>> trackBones_;       // track -> bone, -1: none
  std::unordered_map<const AnimationClip*, std::vector<int>> trackProperties_;  // property -> binding
  std::vector<PropertyBinding> properties_;
  int rootBone_ = -1;
  std::vector<int> limbBones_[4];
  std::vector<int> lookBones_;

  // Scratch of one update, kept to avoid allocating every frame.
  struct Accum {
    Vec3 position{0}, scale{0};
    Vec4 rotation{0};
    float weight = 0;
  };
  std::vector<std::vector<Accum>> accum_;  // [layer][bone]
  std::vector<float> weights_;
};

}  // namespace stagor
