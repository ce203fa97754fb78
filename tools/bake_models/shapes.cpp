/*
 * Turns a part's recipe fields into coloured faces. MakeShape picks a builder by shape name. Loft
 * reads its rings from the recipe, while box, cylinder, ellipsoid and torus compute theirs, and
 * all five hand the rings to Loft for skinning. Extrude instead adds its own side quads and closes
 * the ends through Triangulate. Detail lowers the side, band and segment counts towards the floors
 * below and can switch bevels off. Just loft and ellipsoid pass `surface` on; the other shapes
 * leave it untouched.
 */
#include "tools/bake_models/shapes.h"

#include <cmath>

#include <fmt/core.h>

namespace stagor::bake {

namespace {
// A coarser bake keeps round shapes at least this round: a lofted limb four sides, a wheel or a trunk
// six, a ball or a crown six sides and four bands (fewer reads as a diamond), a ring six segments.
constexpr int kFewestSides = 4, kFewestRoundSides = 6, kFewestBands = 4, kFewestSegments = 6;

// Used by the shapes that can be open-ended: loft, cylinder and ellipsoid. An absent "caps" closes
// both ends, and "bulge" is read whatever the caps are.
void ReadCaps(Fields& part, LoftOptions& options) {
  std::string caps = part.Text("caps", "both");
  if (caps != "both" && caps != "start" && caps != "end" && caps != "none")
    part.Fail("caps", "needs both, start, end or none");
  options.capStart = caps == "both" || caps == "start";
  options.capEnd = caps == "both" || caps == "end";
  options.capBulge = part.Number("bulge", 0);
}

Faces LoftShape(Fields& part, const Palette& palette, glm::vec3 color, const Detail& detail,
                LoftSurface* surface) {
  LoftOptions options;
  options.sides = detail.Coarser(part.Integer("sides", 8), kFewestSides);
  options.closed = part.Flag("closed", false);
  options.wobble = part.Number("wobble", 0);
  options.seed = part.Integer("seed", 0);
  options.up = part.Vec3("up", options.up);
  ReadCaps(part, options);
  int smooth = detail.Coarser(part.Integer("smooth", 1), 1);
  const Json& list = part.Raw("rings");
  if (!list.is_array() || list.size() < 2) part.Fail("rings", "needs a list of at least two rings");
  std::vector<Ring> rings;
  Ring previous;
  previous.color = color;
  for (size_t i = 0; i < list.size(); ++i) {
    Fields fields(list[i], fmt::format("{}[{}]", part.Where("rings"), i));
    // Radius, squareness and colour carry over from the ring before, so a ring states just what
    // changes; the first starts from the part's colour. If ring 0 has r 0.3 and ring 1 only "at",
    // ring 1 is 0.3 wide too.
    Ring ring = previous;
    ring.centre = fields.Vec3("at");
    if (fields.Has("r")) ring.radius = glm::vec2(fields.Number("r"));
    // "r" sets both axes and then serves as the default here, so "size" wins when a ring gives
    // both.
    ring.radius = fields.Vec2("size", ring.radius);
    ring.square = fields.Number("square", ring.square);
    if (fields.Has("color")) ring.color = palette.Color(fields.Raw("color"), fields.Where("color"));
    fields.Finish();
    rings.push_back(ring);
    previous = ring;
  }
  if (options.sides < 3) part.Fail("sides", "needs at least 3");
  return Loft(Smooth(rings, smooth, options.closed), options, surface);
}

// Corners run counter-clockwise from the right side: four without a bevel, eight with one. For
// half (1, 0.5) and bevel 0.1 the list starts (1, -0.4), (1, 0.4), (0.9, 0.5). BoxShape relies on
// this order when it matches its end rings to the full ones.
std::vector<glm::vec2> ChamferedRectangle(glm::vec2 half, float bevel) {
  if (bevel <= 0) return {{half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}};
  float b = std::min({bevel, half.x, half.y});
  return {{half.x, -half.y + b}, {half.x, half.y - b},   {half.x - b, half.y},   {-half.x + b, half.y},
          {-half.x, half.y - b}, {-half.x, -half.y + b}, {-half.x + b, -half.y}, {half.x - b, -half.y}};
}

Faces BoxShape(Fields& part, glm::vec3 color, const Detail& detail) {
  glm::vec3 size = part.Vec3("size");
  // Capped at half the smallest side, so the two bevel levels can meet in the middle but not
  // cross.
  float bevel = std::min(part.Number("bevel", 0), 0.5f * std::min({size.x, size.y, size.z}));
  if (!detail.bevels) bevel = 0;
  glm::vec2 taper = part.Vec2("taper", {1, 1});
  glm::vec2 shift = part.Vec2("shift", {0, 0});
  // Each ring: height share and whether it is inset by the bevel (the top and bottom faces).
  std::vector<std::pair<float, bool>> levels = {{0, false}, {1, false}};
  // For a height of 2 and a bevel of 0.2 the shares are 0, 0.1, 0.9 and 1: the end rings are inset
  // and the middle two have full width.
  if (bevel > 0) levels = {{0, true}, {bevel / size.y, false}, {1 - bevel / size.y, false}, {1, true}};
  std::vector<Ring> rings;
  for (auto [share, inset] : levels) {
    // The taper grows linearly with height: width 2 and taper 0.5 give a half width of 1 at the
    // bottom, 0.75 midway and 0.5 at the top.
    glm::vec2 half = 0.5f * glm::vec2(size.x, size.z) * glm::mix(glm::vec2(1), taper, share);
    Ring ring;
    ring.centre = glm::vec3(0, size.y * (share - 0.5f), 0);
    ring.outline = ChamferedRectangle(inset ? half - glm::vec2(bevel) : half, inset ? 0 : bevel);
    if (inset && bevel > 0) {
      // Same point count as the full rings; the repeated corners close into corner triangles.
      std::vector<glm::vec2> repeated;
      for (glm::vec2 corner : ring.outline) repeated.insert(repeated.end(), {corner, corner});
      // The chamfered outline passes its corners as c0 c1 c1 c2 c2 c3 c3 c0, while the doubled
      // list reads c0 c0 c1 c1 and so on. Turning it by one pairs each point with its own corner;
      // without that the bevel strips would run to the wrong corners.
      std::rotate(repeated.begin(), repeated.begin() + 1, repeated.end());
      ring.outline = repeated;
    }
    ring.color = color;
    ring.radius = half;
    rings.push_back(ring);
  }
  LoftOptions options;
  options.up = glm::vec3(0, 0, 1);
  Faces faces = Loft(rings, options);
  // A box whose edges are less than a pixel wide at the level's distance is a panel from afar.
  int thin = int(std::min_element(&size.x, &size.x + 3) - &size.x);
  if (size[thin] < detail.smallest && bevel <= 0) {
    // Keeps the faces that look along the thin axis. For size (2, 1, 0.01) the two facing along Z
    // stay and the four narrow edges go. This has to run before the shear, which tilts normals.
    std::erase_if(faces, [thin](const Face& face) { return std::abs(Normal(face)[thin]) < 0.5f; });
  }
  // The shift shears the box, so that its top and bottom stay level; lofting along a slanted path would
  // tilt them.
  for (Face& face : faces) {
    for (glm::vec3& corner : face.corners) {
      // 0 at the bottom and 1 at the top, so the base stays in place and the top moves by the
      // whole shift.
      float share = corner.y / size.y + 0.5f;
      corner.x += shift.x * share;
      corner.z += shift.y * share;
    }
  }
  return faces;
}

Faces CylinderShape(Fields& part, glm::vec3 color, const Detail& detail) {
  glm::vec2 radii = part.Has("radius") ? glm::vec2(part.Number("radius")) : part.Vec2("radii", {0.5f, 0.5f});
  float height = part.Number("height");
  float bevel = part.Number("bevel", 0);
  if (!detail.bevels) bevel = 0;
  float square = part.Number("square", 0);
  LoftOptions options;
  options.sides = detail.Coarser(part.Integer("sides", 12), kFewestRoundSides);
  options.up = glm::vec3(0, 0, 1);
  ReadCaps(part, options);
  std::vector<std::pair<float, float>> levels = {{0, 0}, {1, 0}};  // height share, inset
  // Radii 1 and 0.5, height 2 and bevel 0.1 give shares 0, 0.05, 0.95, 1 with radii 0.9, 0.975,
  // 0.525, 0.4.
  if (bevel > 0) levels = {{0, bevel}, {bevel / height, 0}, {1 - bevel / height, 0}, {1, bevel}};
  std::vector<Ring> rings;
  for (auto [share, inset] : levels) {
    Ring ring;
    ring.centre = glm::vec3(0, height * (share - 0.5f), 0);
    // An inset larger than the radius closes the end to a point instead of turning the ring inside
    // out.
    ring.radius = glm::vec2(std::max(0.0f, glm::mix(radii.x, radii.y, share) - inset));
    ring.square = square;
    ring.color = color;
    rings.push_back(ring);
  }
  return Loft(rings, options);
}

Faces EllipsoidShape(Fields& part, glm::vec3 color, const Detail& detail, LoftSurface* surface) {
  glm::vec3 radius = part.Scale("radius", glm::vec3(0.5f));
  glm::vec2 latitudes = glm::radians(part.Vec2("latitudes", {-90, 90}));
  int bands = detail.Coarser(std::max(2, part.Integer("rings", 6)), kFewestBands);
  float square = part.Number("square", 0);
  LoftOptions options;
  options.sides = detail.Coarser(part.Integer("sides", 8), kFewestRoundSides);
  options.wobble = part.Number("wobble", 0);
  options.seed = part.Integer("seed", 0);
  options.up = glm::vec3(0, 0, 1);
  ReadCaps(part, options);
  std::vector<Ring> rings;
  for (int i = 0; i <= bands; ++i) {
    // Rings are spaced evenly by angle, not height. The default six bands make seven rings 30
    // degrees apart, and latitudes from 0 to 90 make a dome.
    float latitude = glm::mix(latitudes.x, latitudes.y, float(i) / float(bands));
    Ring ring;
    ring.centre = glm::vec3(0, radius.y * std::sin(latitude), 0);
    // At a pole the cosine can round to slightly below zero, which would give a negative radius.
    ring.radius = glm::vec2(radius.x, radius.z) * std::max(0.0f, std::cos(latitude));
    ring.square = square;
    ring.color = color;
    rings.push_back(ring);
  }
  return Loft(rings, options, surface);
}

Faces TorusShape(Fields& part, glm::vec3 color, const Detail& detail) {
  float radius = part.Number("radius");
  glm::vec2 tube = part.Has("tube") && part.Raw("tube").is_number() ? glm::vec2(part.Number("tube"))
                                                                    : part.Vec2("tube", {0.1f, 0.1f});
  int segments = detail.Coarser(part.Integer("segments", 16), kFewestSegments);
  LoftOptions options;
  options.sides = detail.Coarser(part.Integer("sides", 6), 3);
  options.closed = true;
  std::vector<Ring> rings;
  // Stops short of the full turn: `closed` joins the last ring to the first, so a ring at 360
  // degrees would double the one at 0.
  for (int i = 0; i < segments; ++i) {
    float angle = 6.28318530718f * float(i) / float(segments);
    Ring ring;
    ring.centre = glm::vec3(radius * std::sin(angle), 0, radius * std::cos(angle));
    ring.radius = tube;
    ring.color = color;
    rings.push_back(ring);
  }
  return Loft(rings, options);
}

Faces ExtrudeShape(Fields& part, glm::vec3 color) {
  const Json& list = part.Raw("outline");
  std::vector<glm::vec2> outline;
  if (list.is_array()) {
    for (size_t i = 0; i < list.size(); ++i)
      outline.push_back(ReadVec2(list[i], fmt::format("{}[{}]", part.Where("outline"), i)));
  }
  // Also catches an outline that is not a list, since that leaves the points empty.
  if (outline.size() < 3) part.Fail("outline", "needs at least three points");
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The shoelace sum is negative for a clockwise outline. Reversing it makes the side quads below
  // face outwards and must come before Triangulate, whose indices refer to this list.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  float half = 0.5f * part.Number("depth");
  Faces faces;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    AddQuad(faces, {a, -half}, {b, -half}, {b, half}, {a, half}, color);
  }
  for (auto [i, j, k] : Triangulate(outline)) {
    AddTriangle(faces, {outline[i], half}, {outline[j], half}, {outline[k], half}, color);
    // The back cap swaps two corners so that it faces -Z, away from the front cap.
    AddTriangle(faces, {outline[i], -half}, {outline[k], -half}, {outline[j], -half}, color);
  }
  return faces;
}
}  // namespace

// Cuts off one ear at a time: a convex corner whose triangle holds no other remaining corner. A
// simple polygon of n points gives n - 2 triangles; a square gives {3, 0, 1} and then {1, 2, 3}.
// Fewer than three points give none.
std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline) {
  std::vector<int> left(outline.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = int(i);
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // Reverses the index list and not the points, so the triples still refer to the caller's
  // outline.
  if (area < 0) std::reverse(left.begin(), left.end());
  auto cross = [&](int a, int b, int c) {
    glm::vec2 u = outline[b] - outline[a], v = outline[c] - outline[a];
    return u.x * v.y - u.y * v.x;
  };
  std::vector<std::array<int, 3>> triangles;
  while (left.size() > 3) {
    size_t n = left.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (int p : left) {
        if (p == a || p == b || p == c) continue;
        if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      left.erase(left.begin() + long(i));
      clipped = true;
    }
    if (!clipped) break;  // not a simple polygon; what is left stays open
  }
  if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

Faces MakeShape(const std::string& shape, Fields& part, const Palette& palette, glm::vec3 color,
                const Detail& detail, LoftSurface* surface) {
  if (shape == "loft") return LoftShape(part, palette, color, detail, surface);
  if (shape == "box") return BoxShape(part, color, detail);
  if (shape == "cylinder") return CylinderShape(part, color, detail);
  if (shape == "ellipsoid") return EllipsoidShape(part, color, detail, surface);
  if (shape == "torus") return TorusShape(part, color, detail);
  if (shape == "extrude") return ExtrudeShape(part, color);
  part.Fail("shape", fmt::format("unknown shape '{}'", shape));
}

}  // namespace stagor::bake
