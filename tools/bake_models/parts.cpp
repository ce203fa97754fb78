/*
 * Builds the recipe's parts in order: each gets its colour and bones, then its faces, which are
 * placed, recoloured and appended to the model's meshes as triangles. Lofted surfaces are kept by
 * part name while the loop runs, so spots can sit only on a part listed before them. The skeleton
 * and the materials must be in the model beforehand, because names are checked against both.
 */
#include "tools/bake_models/parts.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake_models/rig.h"
#include "tools/bake_models/shapes.h"

namespace stagor::bake {

namespace {
// Faces that lean down more steeply than this take the part's "under" colour.
constexpr float kUnderSlope = -0.35f;
constexpr float kDefaultFalloff = 4;

Faces Spots(Fields& part, const std::map<std::string, LoftSurface>& surfaces, glm::vec3 color,
            const Detail& detail) {
  std::string on = part.Text("on");
  auto found = surfaces.find(on);
  if (found == surfaces.end()) part.Fail("on", fmt::format("no earlier lofted part '{}'", on));
  int sides = detail.Coarser(std::max(3, part.Integer("sides", 6)), 3);
  float lift = part.Number("lift", 0.01f);
  const Json& list = part.Raw("at");
  if (!list.is_array()) part.Fail("at", "needs a list of [along, angle, radius]");
  Faces faces;
  for (size_t i = 0; i < list.size(); ++i) {
    glm::vec3 spot = ReadVec3(list[i], fmt::format("{}[{}]", part.Where("at"), i));
    glm::vec3 point, normal;
    found->second.At(spot.x, spot.y, point, normal);
    // `across` and `other` span the plane that touches the surface at the spot. A normal close to
    // the Y axis would make a cross product with Y nearly zero, which cannot be normalised, so X
    // takes over from a normal.y of 0.9 up.
    glm::vec3 across = glm::normalize(
        glm::cross(normal, std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    glm::vec3 other = glm::cross(normal, across);
    // A shallow dome whose rim sinks into the surface, so it hugs curved bodies without gaps.
    glm::vec3 top = point + normal * lift;
    float radius = spot.z;
    // Compares the diameter: a spot of radius 0.01 is 0.02 across and is skipped when `smallest`
    // is 0.03.
    if (2 * radius < detail.smallest) continue;
    for (int k = 0; k < sides; ++k) {
      float a0 = 6.2831853f * float(k) / float(sides), a1 = 6.2831853f * float(k + 1) / float(sides);
      glm::vec3 rim = point - normal * (0.2f * radius);
      // Since `other` is normal x across, corners in the order top, a0, a1 give a cross product on
      // the normal's side, so the dome faces outwards. At radius 0.05 the rim lies 0.01 below the
      // surface point.
      AddTriangle(faces, top, rim + radius * (std::cos(a0) * across + std::sin(a0) * other),
                  rim + radius * (std::cos(a1) * across + std::sin(a1) * other), color);
    }
  }
  return faces;
}

std::vector<int> Bones(const Skeleton& skeleton, Fields& part, const std::string& key,
                       const std::vector<std::string>& names, bool mirrored) {
  std::vector<int> bones;
  for (const std::string& name : names) {
    // A name without a side suffix comes back unchanged, so the mirrored half of a part on a
    // central bone stays on that bone.
    std::string wanted = mirrored ? MirrorName(name) : name;
    int bone = skeleton.Find(wanted);
    if (bone < 0) part.Fail(key, fmt::format("no bone '{}'", wanted));
    bones.push_back(bone);
  }
  return bones;
}

// Copies a placed shape along a grid: "repeat": {"count": [nx, ny, nz], "step": [dx, dy, dz]}, the first
// copy where the part was placed. Facades use it for rows of windows.
Faces Repeat(Fields& part, const Faces& faces) {
  Fields repeat = part.Object("repeat");
  glm::vec3 count = repeat.Vec3("count", glm::vec3(1));
  glm::vec3 step = repeat.Vec3("step");
  repeat.Finish();
  if (count.x < 1 || count.y < 1 || count.z < 1) repeat.Fail("count", "needs at least 1 on each axis");
  Faces copies;
  for (int z = 0; z < int(count.z); ++z)
    for (int y = 0; y < int(count.y); ++y)
      for (int x = 0; x < int(count.x); ++x) {
        // The step is added to faces already placed, so it runs along the model's axes whatever
        // the part's rotation or scale. A count of [3, 2, 1] with a step of [1.5, 3, 0] makes 6
        // copies, the last one moved by (3, 3, 0).
        glm::vec3 offset = step * glm::vec3(x, y, z);
        // The face is taken by value, so that offsets do not add up from one copy to the next.
        for (Face face : faces) {
          for (glm::vec3& corner : face.corners) corner += offset;
          copies.push_back(face);
        }
      }
  return copies;
}

/// The longest side of the box round the faces, metres.
float Across(const Faces& faces) {
  if (faces.empty()) return 0;
  // The box starts from a real corner and not from zero, or a small shape far from the origin
  // would measure as large.
  glm::vec3 low = faces[0].corners[0], high = low;
  for (const Face& face : faces)
    for (const glm::vec3& corner : face.corners) low = glm::min(low, corner), high = glm::max(high, corner);
  glm::vec3 size = high - low;
  return std::max({size.x, size.y, size.z});
}

struct Binding {
  std::vector<std::string> bones;  // one bone for rigid binding, several for smooth skinning
  std::string key;                 // the field they came from, for messages
  float falloff = kDefaultFalloff;
};

// Appends the faces to one primitive. Skinned models group them under `meshName`; for props that
// name is ignored and the mesh takes the name of the node that carries it.
void Emit(Model& model, Fields& part, const Faces& faces, const Binding& binding, bool mirrored,
          const std::string& meshName, const std::string& material) {
  const Skeleton& skeleton = model.skeleton;
  std::vector<int> bones = Bones(skeleton, part, binding.key, binding.bones, mirrored);
  Mesh* mesh;
  glm::vec3 origin(0);
  if (skeleton.skinned) {
    mesh = &model.MeshNamed(meshName);
  } else {
    mesh = &model.MeshNamed(skeleton.bones[bones[0]].name);
    mesh->node = bones[0];
    origin = skeleton.bones[bones[0]].head;
  }
  Primitive& primitive = mesh->PrimitiveFor(material);
  for (const Face& face : faces) {
    Triangle triangle;
    for (int c = 0; c < 3; ++c) {
      Vertex& vertex = triangle.corners[c];
      // Nodes rest as pure translations, so subtracting the node's head is enough to bring a
      // corner into node space. For skinned meshes the origin is zero and the corner stays in
      // model space.
      vertex.position = face.corners[c] - origin;
      vertex.color = face.color;
      if (bones.size() > 1) {
        EnvelopeWeights(skeleton, bones, face.corners[c], binding.falloff, vertex);
      } else {
        vertex.joints = {bones[0], 0, 0, 0};
        vertex.weights = glm::vec4(1, 0, 0, 0);
      }
    }
    primitive.triangles.push_back(triangle);
  }
}
}  // namespace

void BuildParts(Fields& recipe, const Palette& palette, const PartDefaults& defaults, const Detail& detail,
                Model& model) {
  std::map<std::string, LoftSurface> surfaces;
  const Skeleton& skeleton = model.skeleton;
  int index = 0;
  for (const auto& [name, value] : recipe.Entries("parts")) {
    Fields part(*value, recipe.Where("parts") + "." + name);
    ++index;
    std::string shape = part.Text("shape");
    glm::vec3 color =
        part.Has("color") ? palette.Color(part.Raw("color"), part.Where("color")) : glm::vec3(1);

    Binding binding;
    glm::vec3 origin(0);
    if (part.Has("attach")) {
      std::string attach = part.Text("attach");
      int bone = skeleton.Find(attach);
      if (bone < 0) part.Fail("attach", fmt::format("no bone '{}'", attach));
      origin = skeleton.bones[bone].head;
      binding = {{attach}, "attach"};
    }
    std::string bindKey = skeleton.skinned ? (part.Has("skin") ? "skin" : "bone") : "node";
    // An explicit binding replaces the one from "attach" but leaves `origin` alone, so a part can
    // be positioned from one bone and follow others.
    if (part.Has(bindKey)) binding = {part.Texts(bindKey), bindKey};
    if (binding.bones.empty()) binding = {{skeleton.bones[0].name}, bindKey};
    if (!skeleton.skinned && binding.bones.size() != 1) part.Fail("node", "needs one node");
    // Set last, because the assignments to `binding` above put the falloff back to its default.
    binding.falloff = part.Number("falloff", kDefaultFalloff);

    LoftSurface surface;
    Faces faces;
    if (shape == "spots") {
      faces = Spots(part, surfaces, color, detail);
    } else {
      faces = MakeShape(shape, part, palette, color, detail, &surface);
      // The move to the attached bone's head stands leftmost and so applies last, which keeps the
      // part's own position relative to that joint.
      glm::mat4 placement = glm::translate(glm::mat4(1), origin) *
                            Placement(part.Vec3("position", glm::vec3(0)),
                                      part.Vec3("rotation", glm::vec3(0)), part.Scale("scale", glm::vec3(1)));
      Transform(faces, placement);
      surface.Transform(placement);
      // Kept before the size test, so spots still find their surface when the part's own faces are
      // dropped. It describes the first copy on the unmirrored side only.
      if (!surface.Empty()) surfaces[name] = surface;
      // Measured before it is repeated: each copy stands alone on the screen.
      if (Across(faces) < detail.smallest) faces.clear();
      if (part.Has("repeat")) faces = Repeat(part, faces);
    }
    if (part.Has("under")) {
      glm::vec3 under = palette.Color(part.Raw("under"), part.Where("under"));
      for (Face& face : faces) {
        // Tested after placement, so down means the model's down and not the shape's. A unit
        // normal with y = -0.35 points about 20 degrees below the horizontal, so upright walls
        // keep the main colour.
        if (Normal(face).y < kUnderSlope) face.color = under;
      }
    }
    float jitter = part.Number("jitter", defaults.jitter);
    // One factor scales all three channels, which changes brightness and keeps the hue. The hash
    // takes the part's number in the recipe, so inserting a part gives other inputs to those after
    // it. A mirrored half reuses these colours.
    for (size_t i = 0; i < faces.size(); ++i) faces[i].color *= 1.0f + jitter * Hash(index, int(i));

    std::string mesh = skeleton.skinned ? part.Text("mesh", defaults.mesh) : "";
    std::string material = part.Text("material", defaults.material);
    // PrimitiveFor would create a primitive for an unknown material, so a misspelt name has to be
    // caught here.
    if (std::none_of(model.materials.begin(), model.materials.end(),
                     [&](const Material& m) { return m.name == material; }))
      part.Fail("material", fmt::format("no material '{}'", material));
    bool mirror = part.Flag("mirror", false);
    part.Finish();

    Emit(model, part, faces, binding, false, mesh, material);
    if (mirror) {
      // The faces are mirrored in place, so the original side must be emitted first.
      Transform(faces, MirrorX());
      Emit(model, part, faces, binding, true, mesh, material);
    }
  }
}

}  // namespace stagor::bake
