#pragma once
// An animated skeleton with a physical double. Each muscle pairs a bone of the animated skeleton with a
// rigid body of the puppet. The mapping weight blends what the bones show: 0 is the animation, 1 the
// bodies. While the puppet is kinematic, or alive and fully animated, its bodies are carried along with
// the bones; otherwise they are simulated and the bones follow them by the weight.
//
//   {"type": "Puppet", "muscles": [{"target": "../Deer/Hips", "body": "Hips"}], "mappingWeight": 0}
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type.h"

namespace stagor {

class Rigidbody;
class Transform;

enum class PuppetState { Alive, Dead };
enum class PuppetMode { Active, Kinematic };

struct Muscle {
  static void Describe(Type<Muscle>& type);
  Ref<Transform> target;  // the animated bone
  Ref<Rigidbody> body;    // its physical double
};

class Puppet : public Behaviour {
 public:
  static void Describe(Type<Puppet>& type);

  std::vector<Muscle> muscles;
  /// 0 shows the animation, 1 the physics; in between the bones blend.
  float mappingWeight = 0;
  PuppetState state = PuppetState::Alive;
  PuppetMode mode = PuppetMode::Active;

  /// True when the bodies are simulated this step (dead or mapped to physics, and active).
  bool Simulated() const;
  /// Puts every body on its bone at once, at rest.
  void SnapToAnimation();

  void OnStart() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

 private:
  void ApplyMode();
  bool simulated_ = false;
};

}  // namespace stagor
