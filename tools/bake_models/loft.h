#pragma once
// Lofting: a path of rings joined into a tube. Most of a character is lofted: body, neck, legs, ears,
// antler tines; boxes, cylinders, ellipsoids and tori are lofts with generated rings.
#include <vector>

#include "tools/bake_models/geometry.h"

namespace stagor::bake {

struct Ring {
  glm::vec3 centre{0};
  glm::vec2 radius{0.1f};  // along the ring's side axis and its up axis, metres
  float square = 0;        // 0 gives an ellipse, 1 nearly a rectangle with rounded corners
  glm::vec3 color{1};      // of the band from this ring to the next
  /// An explicit outline in (side, up) metres, counter-clockwise, the same size on every ring; when
  /// empty the ring is a superellipse of `radius` and `square`.
  std::vector<glm::vec2> outline;
};

struct LoftOptions {
  int sides = 8;
  bool capStart = true;
  bool capEnd = true;
  bool closed = false;    // the last ring joins the first (no caps)
  float capBulge = 0;     // cap centres stand out by this share of the ring's mean radius
  float wobble = 0;       // each outline point's radius changes by up to this share
  int seed = 0;           // for the wobble
  glm::vec3 up{0, 1, 0};  // the first ring's up axis leans this way; later rings follow the path
};

/// The outline points of every ring, for placing things on the surface afterwards.
struct LoftSurface {
  std::vector<std::vector<glm::vec3>> rings;
  float angleOffset = 0;  // radians of the first outline point from the side axis
  bool flipped = false;   // mirrored since lofting, so the outline now runs clockwise

  bool Empty() const { return rings.size() < 2; }
  /// The point and outward normal at `along` (0 first ring .. 1 last) and `angle` degrees around the
  /// path from the side axis (the first ring's side axis is up x path direction: +X for a path along +Z).
  void At(float along, float angleDegrees, glm::vec3& point, glm::vec3& normal) const;
  void Transform(const glm::mat4& map);
};

Faces Loft(const std::vector<Ring>& rings, const LoftOptions& options, LoftSurface* surface = nullptr);

/// Adds `steps - 1` rings between each pair on a Catmull-Rom curve through centres, radii and
/// squareness, for shapely curves from a few authored rings. Colours and outlines come from the
/// ring before.
std::vector<Ring> Smooth(const std::vector<Ring>& rings, int steps, bool closed);

}  // namespace stagor::bake
