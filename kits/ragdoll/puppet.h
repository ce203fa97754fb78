#pragma once
// An animated skeleton with a physical double. Each muscle pairs a bone of the animated skeleton with a
// rigid body of the puppet. While the puppet is alive or kinematic its bodies are carried along with the
// bones; once it is dead (and active) they are simulated, and the bones follow them by the mapping weight:
// 0 shows the animation, 1 the bodies.
//
//   {"type": "Puppet", "muscles": [{"target": "../Deer/Hips", "body": "Hips"}], "mappingWeight": 0}
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_table.h"
#include "engine/core/type.h"

namespace stagor {

class Rigidbody;
class Transform;

/// Alive bodies ride on the animation, dead ones fall (while active), frozen ones stay where they are.
enum class PuppetState { Alive, Dead, Frozen };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<PuppetState> kPuppetStateNames[] = {
    {PuppetState::Alive, "Alive"}, {PuppetState::Dead, "Dead"}, {PuppetState::Frozen, "Frozen"}};
static_assert(EnumRowsDense(kPuppetStateNames));
/// Kinematic bodies are never simulated; disabled ones also lose their colliders.
enum class PuppetMode { Active, Kinematic, Disabled };
/// The names of its values, for content and dumps.
inline constexpr EnumRow<PuppetMode> kPuppetModeNames[] = {
    {PuppetMode::Active, "Active"}, {PuppetMode::Kinematic, "Kinematic"}, {PuppetMode::Disabled, "Disabled"}};
static_assert(EnumRowsDense(kPuppetModeNames));

struct Muscle {
  static void Describe(Type<Muscle>& type);
  Ref<Transform> target;  // the animated bone
  std::string bone;       // or its name, looked up below the puppet's skeleton at start
  Ref<Rigidbody> body;    // its physical double
};

class Puppet : public Behaviour {
 public:
  static void Describe(Type<Puppet>& type);

  std::vector<Muscle> muscles;
  /// Where bones named by the muscles are looked up (a model makes its bones only at run time).
  Ref<Transform> skeleton;
  /// 0 shows the animation, 1 the physics; in between the bones blend.
  float mappingWeight = 0;
  PuppetState state = PuppetState::Alive;
  PuppetMode mode = PuppetMode::Active;

  /// True when the bodies are simulated this step (dead and active).
  bool Simulated() const;
  /// Puts every body on its bone at once, at rest.
  void SnapToAnimation();

  void OnStart() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

 private:
  void ApplyMode();
  bool Carried() const;
  bool simulated_ = false;
  bool collidersOff_ = false;
};

}  // namespace stagor
