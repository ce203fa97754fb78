#pragma once
// State behaviours: small described objects named on a state of an animator graph. Each animator plays
// its own copies, made from the graph's prototypes with their authored fields.
//   class Dust : public StateBehaviour { void OnStateEnter(Animator&, const AnimatorStateInfo&, int)
//   override; };
//   // in the folder's register.cpp:  Types::Register<Dust>("Dust");
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace stagor {

class Animator;
class TypeInfo;

/// What a layer is playing: a state and how far into it.
struct AnimatorStateInfo {
  std::string name;       // full dotted name within its layer
  std::string shortName;  // after the last dot
  std::string layerName;
  std::string tag;
  float normalizedTime = 0;  // 0 at the start, 1 at the end of the first cycle, then on upward
  float length = 0;          // seconds of one cycle at speed 1
  float speed = 1;           // the state's speed times its speed parameter
  bool loop = false;
  bool valid = false;  // false when the layer plays nothing (GetNextStateInfo outside a cross-fade)

  /// True for the full name, the short name, or "Layer.Full.Name".
  bool IsName(const std::string& other) const;
  bool IsTag(const std::string& other) const { return tag == other; }
};

class StateBehaviour : public Object {
 public:
  const TypeInfo* GetType() const override { return type_; }

  /// When the state starts playing (also as the target of a cross-fade).
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  /// Every frame while the state plays, after the animator's update.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
  /// When the state stops: a cross-fade away from it ends, or code plays another state.
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}

  /// A new behaviour of a registered type, or nullptr when the type is not a state behaviour.
  static std::shared_ptr<StateBehaviour> Create(const TypeInfo& type);
  /// A new behaviour of the same type with the same field values.
  std::shared_ptr<StateBehaviour> Clone() const;

 private:
  const TypeInfo* type_ = nullptr;
};

}  // namespace stagor
