#pragma once
// Parts: shapes placed on the model, coloured and bound to bones.
//   "parts": {"neck": {"shape": "loft", ...shape fields...,
//             "position": [x, y, z], "rotation": [x, y, z], "scale": s | [x, y, z],
//             "attach": "Head",          position is relative to this bone's head; rigid on it
//             "bone": "Head",            rigid on this bone
//             "skin": ["Neck1", ...],    smooth: weights from the distance to these bones
//             "falloff": 4,              how quickly a bone's pull fades with distance
//             "node": "Wheel_FL",        props: the node whose mesh it joins
//             "mesh": "Deer", "material": "Deer1", "color": "coat", "under": "belly",
//             "jitter": 0.04, "mirror": true}}
//   "repeat": {"count": [nx, ny, nz], "step": [dx, dy, dz]} copies a placed shape along a grid.
//   {"shape": "spots", "on": "body", "at": [[along, angle, radius], ...], "sides": 6, "lift": 0.01}
//   puts small domes on a lofted part's surface (along 0..1 over its rings, angle in degrees from the
//   side axis).
// A mirrored part also appears on the other side of x = 0 with left and right bone names swapped.
#include <map>
#include <string>

#include "tools/bake_models/detail.h"
#include "tools/bake_models/loft.h"
#include "tools/bake_models/model.h"
#include "tools/bake_models/palette.h"

namespace stagor::bake {

struct PartDefaults {
  std::string mesh;
  std::string material;
  float jitter = 0;
};

/// Adds every part's triangles to the model's meshes at `detail`; materials must already be known.
void BuildParts(Fields& recipe, const Palette& palette, const PartDefaults& defaults, const Detail& detail,
                Model& model);

}  // namespace stagor::bake
