/*
 * Reads a recipe in a fixed order, each step using what the earlier ones left: materials look
 * their colours up in the palette, parts get the materials and skeleton through the model, and
 * clips need the bones. The steps share one Fields object, so its Finish may run only after the
 * last of them, when a field still unread is surely unknown.
 */
#include "tools/bake_models/build.h"

#include <fmt/core.h>

#include "tools/bake_models/clips.h"
#include "tools/bake_models/palette.h"
#include "tools/bake_models/parts.h"
#include "tools/bake_models/rig.h"

namespace stagor::bake {

namespace {
std::vector<Material> ReadMaterials(Fields& recipe, const Palette& palette) {
  std::vector<Material> materials;
  for (const auto& [name, value] : recipe.Entries("materials")) {
    Fields fields(*value, recipe.Where("materials") + "." + name);
    Material material;
    material.name = name;
    if (fields.Has("color"))
      material.color = glm::vec4(palette.Color(fields.Raw("color"), fields.Where("color")), 1);
    if (fields.Has("emissive"))
      material.emissive = palette.Color(fields.Raw("emissive"), fields.Where("emissive"));
    if (fields.Has("glow")) material.glow = palette.Color(fields.Raw("glow"), fields.Where("glow"));
    // Set after the colour, since a palette colour replaces the whole vector with alpha 1. An
    // alpha of 0.5 turns blending on; without the field it is 1 and the material stays opaque.
    material.color.a = fields.Number("alpha", 1);
    if (material.color.a < 0 || material.color.a > 1) fields.Fail("alpha", "needs to lie in 0..1");
    material.blend = material.color.a < 1;
    material.doubleSided = fields.Flag("doubleSided", false);
    material.sideUv = fields.Number("sideUv", 0);
    if (material.sideUv < 0) fields.Fail("sideUv", "needs to be 0 or more");
    fields.Finish();
    materials.push_back(material);
  }
  if (materials.empty()) recipe.Fail("materials", "needs at least one material");
  return materials;
}
}  // namespace

Model BuildModel(const Json& recipe, const Detail& detail) {
  Fields fields(recipe, "");
  Model model;
  Palette palette;
  palette.Read(fields, "palette");
  model.materials = ReadMaterials(fields, palette);
  model.skeleton = ReadSkeleton(fields);
  PartDefaults defaults;
  // Taking the first material as the default relies on ReadMaterials having thrown for an empty
  // list.
  defaults.material = fields.Text("material", model.materials.front().name);
  defaults.mesh = fields.Text("mesh", "Body");
  defaults.jitter = fields.Number("jitter", 0);
  BuildParts(fields, palette, defaults, detail, model);
  if (model.skeleton.skinned) {
    ReadClips(fields, model);
  } else if (fields.Has("clips")) {
    fields.Fail("clips", "only a model with bones has clips");
  }
  fields.Finish();
  // Only a bake that leaves no part out for its size has to make triangles; from far away every
  // part may be too small.
  if (detail.smallest == 0 && TriangleCount(model) == 0) fields.Fail("parts", "makes no triangles");
  // The engine finds a skinned model's bones by node name, so a mesh node named as a bone would be
  // animated in the bone's place.
  if (model.skeleton.skinned) {
    for (const Mesh& mesh : model.meshes)
      if (model.skeleton.Find(mesh.name) >= 0)
        fields.Fail("mesh", fmt::format("mesh '{}' has the name of a bone; name it otherwise", mesh.name));
  }
  return model;
}

size_t TriangleCount(const Model& model) {
  size_t count = 0;
  for (const Mesh& mesh : model.meshes) {
    for (const Primitive& primitive : mesh.primitives) count += primitive.triangles.size();
  }
  return count;
}

}  // namespace stagor::bake
