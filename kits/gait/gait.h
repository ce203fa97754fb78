#pragma once
// Gait maths shared by the model baker (which bakes walk cycles into clips) and by the walkers that step
// at run time: where a foot is in its cycle, the path it follows relative to the body, and two-bone
// inverse kinematics in a leg's side plane. Plain GLM, no engine: the baker links it before the engine
// has compiled.
//
// Frame: the leg's side plane is (y, z), with +Z the way the body walks and +Y up; the bend turns about X.
// Angles are radians.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stagor::gait {

/// Smooth step s²(3 − 2s) on [0, 1]: how a swinging foot eases off and lands.
float Ease(float s);

/// The leg's place in its cycle, 0 ≤ u < 1: `cycle` less the leg's `phase`, wrapped.
float LegPhase(float cycle, float phase);

/// Where a foot is against its rest contact point, relative to the body, on a straight gait.
struct FootStep {
  glm::vec3 offset{0};  // added to the rest contact point
  float tilt = 0;       // foot angle about X, radians
  bool planted = false;
};

/// A foot on the ground for the share `duty` of the cycle slides back by `stanceReach` (so that it stays
/// put in the world while the body goes on); in the rest it swings forward, `lift` up at mid-swing and
/// tilted by up to `curl` radians.
FootStep StraightStep(float u, float duty, float stanceReach, float lift, float curl);

/// Where a foot planted at `touchdown` (body frame) lies `cycles` later in the body's frame of then, while
/// the body goes forward `stride` a cycle and turns `turn` degrees a cycle about y.
glm::vec3 Planted(glm::vec3 touchdown, float cycles, float stride, float turn);

/// The same for a turning gait: the planted foot keeps where and as it touched down while the body turns
/// on, then swings to the next touchdown. `contact` is the rest contact point; `yaw` is the foot's turn
/// about y against the body.
struct TurningStep {
  glm::vec3 contact{0};
  float tilt = 0, yaw = 0;
  bool planted = false;
};
TurningStep TurnStep(glm::vec3 contact, float u, float duty, float stride, float turn, float lift,
                     float curl);

/// A leg of two bones from `hip`: `upper` and `lower` are the bones' rest vectors (hip to knee, knee to
/// ankle), in the frame where the solve happens.
struct LegSolve {
  glm::quat upper{1, 0, 0, 0}, lower{1, 0, 0, 0};  // the bones' turns from rest, in that frame
  glm::vec3 knee{0};
  float shortfall = 0;  // how far the ankle stays short of its goal, metres
};

/// Bends the leg so that its ankle reaches `ankle`; `kneeForward` puts the knee ahead of the hip-ankle
/// line. With `sideways` the whole leg first swings out about the forward axis through the hip, and the
/// bend is solved in the swung plane.
LegSolve SolveLeg(glm::vec3 hip, glm::vec3 upper, glm::vec3 lower, glm::vec3 ankle, bool kneeForward,
                  bool sideways);

}  // namespace stagor::gait
