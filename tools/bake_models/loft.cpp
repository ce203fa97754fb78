/*
 * Sweeps cross-sections along a path and skins them with triangles. Loft finds a tangent at each
 * ring, carries an up vector from ring to ring, places the outline points in that frame, joins
 * neighbouring rings with quads and caps open ends. Smooth makes a denser list of rings that Loft
 * can take. On request Loft also hands its points to a LoftSurface, whose At finds points and
 * normals on the skin; At relies on the same point order and angle offset that Loft used.
 */
#include "tools/bake_models/loft.h"

#include <cmath>

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

namespace stagor::bake {

namespace {
constexpr float kTau = 6.28318530718f;
// Squareness 1 gives this superellipse exponent; 2 is an ellipse.
constexpr float kSquareExponent = 10.0f;

// Scales the direction onto |x|^e + |y|^e = 1, then stretches it by the radii. At 45 degrees with
// square 1, e is 10 and the scale 1.32, so the corner lies at 0.93 of each radius, against 0.71 on
// an ellipse.
glm::vec2 SuperellipsePoint(float angle, glm::vec2 radius, float square) {
  float c = std::cos(angle), s = std::sin(angle);
  float exponent = 2.0f + square * (kSquareExponent - 2.0f);
  float scale = std::pow(std::pow(std::abs(c), exponent) + std::pow(std::abs(s), exponent), -1.0f / exponent);
  return {c * scale * radius.x, s * scale * radius.y};
}

// Takes away the candidate's part along the tangent, which must have unit length. A hint parallel
// to the path leaves nothing, so the z axis and then the x axis are tried.
glm::vec3 Perpendicular(glm::vec3 hint, glm::vec3 tangent) {
  for (glm::vec3 candidate : {hint, glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)}) {
    glm::vec3 up = candidate - tangent * glm::dot(candidate, tangent);
    if (glm::length(up) > 1e-3f) return glm::normalize(up);
  }
  return glm::vec3(0, 1, 0);
}

// Uses the direction between a ring's two neighbours. At an open end the ring stands in for the
// missing neighbour; a closed path wraps round. Where the two centres coincide, +z is used.
std::vector<glm::vec3> Tangents(const std::vector<Ring>& rings, bool closed) {
  size_t n = rings.size();
  std::vector<glm::vec3> tangents(n);
  for (size_t i = 0; i < n; ++i) {
    size_t previous = i > 0 ? i - 1 : (closed ? n - 1 : 0);
    size_t next = i + 1 < n ? i + 1 : (closed ? 0 : n - 1);
    glm::vec3 d = rings[next].centre - rings[previous].centre;
    tangents[i] = glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0, 0, 1);
  }
  return tangents;
}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace

Faces Loft(const std::vector<Ring>& rings, const LoftOptions& options, LoftSurface* surface) {
  Faces faces;
  size_t n = rings.size();
  // One ring encloses nothing; `surface` is left untouched.
  if (n < 2) return faces;
  std::vector<glm::vec3> tangents = Tangents(rings, options.closed);
  glm::vec3 up = Perpendicular(options.up, tangents[0]);
  float angleOffset = kTau / float(options.sides) * 0.5f;  // a flat face on top rather than a ridge

  std::vector<std::vector<glm::vec3>> points(n);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) {
      // Parallel transport keeps the rings from twisting where the path bends.
      up = glm::rotation(tangents[i - 1], tangents[i]) * up;
      up = Perpendicular(up, tangents[i]);
    }
    // For a path along +z with up +y, side is +x. Outlines must run from side towards up, or the
    // quads below would face inward.
    glm::vec3 side = glm::normalize(glm::cross(up, tangents[i]));
    const Ring& ring = rings[i];
    int count = ring.outline.empty() ? options.sides : int(ring.outline.size());
    for (int k = 0; k < count; ++k) {
      glm::vec2 p = ring.outline.empty() ? SuperellipsePoint(angleOffset + kTau * float(k) / float(count),
                                                             ring.radius, ring.square)
                                         : ring.outline[k];
      // Keyed by seed, ring and point, so a bake can be repeated exactly. The factor 977 keeps the
      // ring numbers of different seeds apart for up to 977 rings.
      if (options.wobble > 0) p *= 1.0f + options.wobble * Hash(options.seed * 977 + int(i), k);
      points[i].push_back(ring.centre + side * p.x + up * p.y);
    }
  }

  size_t bands = options.closed ? n : n - 1;
  for (size_t i = 0; i < bands; ++i) {
    const std::vector<glm::vec3>& a = points[i];
    const std::vector<glm::vec3>& b = points[(i + 1) % n];
    size_t count = std::min(a.size(), b.size());
    for (size_t k = 0; k < count; ++k) {
      size_t next = (k + 1) % count;
      // A band takes the colour of the ring it starts from, which is why the end cap below uses
      // the last but one.
      AddQuad(faces, a[k], a[next], b[next], b[k], rings[i].color);
    }
  }

  // Fans triangles round a centre pushed outward along the path: radii 0.2 and 0.4 with capBulge
  // 0.5 move it by 0.15. The start cap turns its corners round to face backwards.
  auto cap = [&](size_t i, float direction) {
    const std::vector<glm::vec3>& ring = points[i];
    float meanRadius = 0.5f * (rings[i].radius.x + rings[i].radius.y);
    glm::vec3 centre = rings[i].centre + tangents[i] * (direction * options.capBulge * meanRadius);
    glm::vec3 color = rings[direction < 0 ? i : (i > 0 ? i - 1 : i)].color;
    for (size_t k = 0; k < ring.size(); ++k) {
      size_t next = (k + 1) % ring.size();
      if (direction < 0) {
        AddTriangle(faces, centre, ring[next], ring[k], color);
      } else {
        AddTriangle(faces, centre, ring[k], ring[next], color);
      }
    }
  };
  if (!options.closed && options.capStart) cap(0, -1);
  if (!options.closed && options.capEnd) cap(n - 1, 1);

  if (surface) {
    // The points are moved out, so this must come after the bands and caps, which read them.
    surface->rings = std::move(points);
    surface->angleOffset = angleOffset;
  }
  return faces;
}

// Each segment gives `steps` rings, and an open path adds its last ring: 4 rings at 3 steps become
// 10, or 12 when closed.
std::vector<Ring> Smooth(const std::vector<Ring>& rings, int steps, bool closed) {
  if (steps <= 1 || rings.size() < 2) return rings;
  size_t n = rings.size();
  auto at = [&](long i) -> const Ring& {
    // The second modulo handles -1, which becomes n - 1.
    if (closed) return rings[size_t((i % long(n) + long(n)) % long(n))];
    return rings[size_t(std::clamp(i, 0L, long(n) - 1))];
  };
  std::vector<Ring> result;
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Ring &r0 = at(long(i) - 1), &r1 = at(long(i)), &r2 = at(long(i) + 1), &r3 = at(long(i) + 2);
    for (int s = 0; s < steps; ++s) {
      float t = float(s) / float(steps);
      // The copy passes on what is not blended, such as the colour and the outline.
      Ring ring = r1;
      ring.centre = CatmullRom(r0.centre, r1.centre, r2.centre, r3.centre, t);
      glm::vec3 size = CatmullRom(glm::vec3(r0.radius, r0.square), glm::vec3(r1.radius, r1.square),
                                  glm::vec3(r2.radius, r2.square), glm::vec3(r3.radius, r3.square), t);
      // The curve can overshoot between wide and narrow rings; a negative radius would turn the
      // ring inside out.
      ring.radius = glm::max(glm::vec2(size), glm::vec2(0));
      ring.square = std::clamp(size.z, 0.0f, 1.0f);
      result.push_back(ring);
    }
  }
  if (!closed) result.push_back(rings.back());
  return result;
}

void LoftSurface::At(float along, float angleDegrees, glm::vec3& point, glm::vec3& normal) const {
  // Measured in rings, not in distance: with 5 rings, 0.6 gives 2.4, that is band 2 at u = 0.4. At
  // 1 the last band is used with u = 1. Needs at least two rings.
  float position = std::clamp(along, 0.0f, 1.0f) * float(rings.size() - 1);
  size_t i = std::min(size_t(position), rings.size() - 2);
  float u = position - float(i);
  const std::vector<glm::vec3>&a = rings[i], &b = rings[i + 1];
  size_t count = std::min(a.size(), b.size());
  // Undoes Loft's offset to get a point index. With 4 sides, 90 degrees gives 0.5, midway between
  // points 0 and 1; 0 degrees gives -0.5, which the next line wraps to 3.5.
  float around = (glm::radians(angleDegrees) - angleOffset) / kTau * float(count);
  around -= std::floor(around / float(count)) * float(count);
  size_t k = size_t(around) % count, next = (k + 1) % count;
  float v = around - std::floor(around);
  glm::vec3 p00 = a[k], p01 = a[next], p10 = b[k], p11 = b[next];
  point = glm::mix(glm::mix(p00, p01, v), glm::mix(p10, p11, v), u);
  glm::vec3 dAround = glm::mix(p01 - p00, p11 - p10, u);
  glm::vec3 dAlong = glm::mix(p10 - p00, p11 - p01, v);
  // Same order as the quads' winding, so it points outward until a mirroring map reverses it.
  normal = glm::normalize(glm::cross(dAround, dAlong)) * (flipped ? -1.0f : 1.0f);
}

void LoftSurface::Transform(const glm::mat4& map) {
  for (auto& ring : rings) {
    for (glm::vec3& p : ring) p = glm::vec3(map * glm::vec4(p, 1));
  }
  // Toggled rather than set, so that two mirrorings cancel out.
  if (glm::determinant(glm::mat3(map)) < 0) flipped = !flipped;
}

}  // namespace stagor::bake
