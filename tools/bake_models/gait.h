#pragma once
// Gaits: walk, trot and run cycles made from a few numbers. Each leg's foot follows a path relative to
// the body: on the ground it slides back at exactly the clip's speed, so that in the world it stays
// planted while the body moves on; in the air it swings forward and up. Two-bone inverse kinematics in
// the leg's side plane then sets the upper and lower bones; the foot stays level on the ground.
//   "legs": {"Front.L": {"bones": ["Upper.L", "Lower.L", "Hoof.L"], "knee": "forward" | "back",
//            "mirror": true}}    the foot bone's tail is where it touches the ground
//   "gait": {"speed": m/s, "stride": m per cycle, "duty": share of the cycle on the ground,
//            "lift": m, "curl": foot tilt in the air in degrees, "phases": {"Front.L": 0.5, ...},
//            "body": "Hips", "lower": m, "lean": degrees, "bob": m, "bobRate": per cycle,
//            "bobPhase": cycles, "pitch": degrees, "pitchRate", "pitchPhase",
//            "swing": [{"bone": "Tail", "rot": [x, y, z], "offset": [x, y, z], "rate": 1, "phase": 0}],
//            "turn": degrees about y a cycle, "root": "Root", "sideways": false,
//            "events": "Footstep", "fps": 40}
// A turning gait keeps its planted feet where they touched down while the body turns on; it and a gait
// with "sideways" place the feet sideways as well as along, swinging each leg out at its hip.
// A gait is stored with its speed, and with an event at each footfall whose number is the leg's index.
#include <array>
#include <string>
#include <vector>

#include "tools/bake_models/fields.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

struct Leg {
  std::string name;
  std::array<int, 3> bones{};  // upper, lower, foot
  bool kneeForward = true;     // the joint between upper and lower lies ahead of the hip-ankle line
};

std::vector<Leg> ReadLegs(Fields& recipe, const Skeleton& skeleton);

/// Throws RecipeError when a foot cannot reach the ground somewhere in its stance, since it would slide.
Clip MakeGait(const std::string& name, Fields& gait, const Skeleton& skeleton, const std::vector<Leg>& legs);

}  // namespace stagor::bake
