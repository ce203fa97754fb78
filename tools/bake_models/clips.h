#pragma once
// Animation clips, sampled into per-bone tracks. Two kinds:
//   keyed  {"duration": s, "loop": b, "curve": "smooth" | "linear", "fps": n,
//           "keys": [{"t": s, "pose": "Name", "Bone": [x, y, z] | {"rot": [x, y, z], "pos": [x, y, z]}}],
//           "events": [{"t": s, "name": "Hit", "int": n, "text": "..."}]}
//          Angles are Euler degrees, positions offsets from the rest pose in metres. "Ear.LR" keys
//          Ear.L as given and Ear.R mirrored. A bone keeps its value between the keys that name it.
//   gait   {"gait": {...}}, see gait.h.
// "poses" holds named partial poses that keys refer to.
#include <map>

#include "tools/bake_models/fields.h"
#include "tools/bake_models/model.h"

namespace stagor::bake {

/// Times from 0 to `duration` at about `fps`, both ends included.
std::vector<float> SampleTimes(float duration, float fps);

/// Reads "poses", "legs" and "clips", adds the clips to the model and then gives every clip a track
/// for each bone that any clip animates, so that blending clips never leaves a bone behind.
void ReadClips(Fields& recipe, Model& model);

}  // namespace stagor::bake
