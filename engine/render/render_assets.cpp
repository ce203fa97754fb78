/*
 * Turns content paths into models, meshes, materials and textures through loaders registered with
 * Assets. Loaders build on one another by going back through Assets: a mesh path loads its model
 * first, and a material loads the textures and cube maps it names. Content problems found here are
 * thrown as ContentError with the path and, where there is one, the key at fault.
 */
#include "engine/render/render_assets.h"

#include <fmt/core.h>

#include "engine/core/content.h"
#include "engine/core/content_json.h"
#include "engine/render/cube_map.h"
#include "engine/render/model_asset.h"
#include "engine/render/shapes.h"

namespace stagor {

namespace {

std::string ResolveFile(const std::string& path) {
  auto file = Content::Resolve(path);
  if (!file) throw ContentError(path, "", "no such content file");
  return file->string();
}

Vec4 ReadVector(const Json& value, const std::string& path, const std::string& name) {
  // A lone number fills x and leaves the rest 0, while a short list keeps w at 1: 0.2 becomes
  // (0.2, 0, 0, 0), but [1, 0.5, 0.5] becomes (1, 0.5, 0.5, 1).
  if (value.is_number()) return Vec4(value.get<float>(), 0, 0, 0);
  if (!value.is_array() || value.empty() || value.size() > 4) {
    throw ContentError(path, "properties/" + name,
                       "expected a number, a list of 2 to 4 numbers or a texture path");
  }
  Vec4 result(0, 0, 0, 1);
  for (size_t i = 0; i < value.size(); ++i) result[int(i)] = value[i].get<float>();
  return result;
}

std::shared_ptr<Asset> LoadMaterial(const std::string& path) {
  Json json = ReadJsonFile(path);
  auto asset = std::make_shared<MaterialAsset>();
  std::vector<std::string> defines;
  for (auto& [key, value] : json.items()) {
    // Unknown keys are refused, so a misspelt one is reported instead of being silently ignored. A
    // new material key has to be added to this list as well.
    if (key != "shader" && key != "defines" && key != "properties" && key != "doubleSided" &&
        key != "sortOrder") {
      throw ContentError(path, key, "unknown key of a material");
    }
  }
  if (json.contains("defines")) defines = json["defines"].get<std::vector<std::string>>();
  std::string shader = json.value("shader", std::string("lit"));
  if (!Content::Exists("shaders/" + shader + ".glsl"))
    throw ContentError(path, "shader", "no shader \"" + shader + "\"");
  asset->material = std::make_shared<Material>(shader, defines);
  asset->material->name = path;
  asset->material->doubleSided = json.value("doubleSided", false);
  asset->material->sortOrder = json.value("sortOrder", 0);
  if (json.contains("properties")) {
    for (auto& [name, value] : json["properties"].items()) {
      // The ending alone decides the kind: a string ending in .json is a cube map, any other
      // string a texture.
      if (value.is_string() && value.get<std::string>().ends_with(".json")) {
        auto cube = Assets::LoadOrThrow(typeid(CubeMapAsset), value.get<std::string>());
        asset->material->SetTexture(name, &std::static_pointer_cast<CubeMapAsset>(cube)->Gpu());
      } else if (value.is_string()) {
        auto texture = Assets::LoadOrThrow(typeid(TextureAsset), value.get<std::string>());
        // Calling Gpu() here means that a texture is decoded while the material loads, and a bad
        // image makes the material fail. The texture object stays owned by its asset; the material
        // is given its address.
        asset->material->SetTexture(name, &std::static_pointer_cast<TextureAsset>(texture)->Gpu());
      } else {
        asset->material->SetVector(name, ReadVector(value, path, name));
      }
    }
  }
  return asset;
}

std::shared_ptr<Asset> LoadMesh(const std::string& path) {
  // The box has no file behind it, so it is caught before the path is treated as a model's.
  if (path == kBoxMeshPath) {
    auto box = std::make_shared<MeshAsset>();
    box->name = "Box";
    box->data = BoxMesh(Vec3(1));
    return box;
  }
  auto hash = path.find('#');
  // "models/deer.glb#Body" is cut at the '#'. Without one, `hash` is npos and substr returns the
  // whole path.
  std::string file = path.substr(0, hash);
  auto model = std::static_pointer_cast<ModelAsset>(Assets::LoadOrThrow(typeid(ModelAsset), file));
  if (model->meshes.empty()) throw ContentError(file, "", "the model has no mesh");
  if (hash == std::string::npos) return model->meshes.front();
  int index = model->FindMesh(path.substr(hash + 1));
  if (index < 0) throw ContentError(file, path.substr(hash + 1), "the model has no mesh of this name");
  // This is the model's own mesh object, not a copy, so a change to it shows wherever the model's
  // mesh is used.
  return model->meshes[index];
}

}  // namespace

const Texture& TextureAsset::Gpu() {
  // If loading throws, `gpu_` stays empty and the next call tries again.
  if (!gpu_) gpu_ = Texture::Load(file, {.smooth = true, .repeat = repeat, .mipmaps = true});
  return *gpu_;
}

void RegisterRenderAssetLoaders() {
  Assets::RegisterLoader<ModelAsset>([](const std::string& path) -> std::shared_ptr<Asset> {
    try {
      return ModelAsset::LoadFile(ResolveFile(path));
    } catch (const ContentError&) {
      // A ContentError already names its path and passes unchanged; other exceptions are wrapped
      // below to add it. This handler has to stay ahead of the general one.
      throw;
    } catch (const std::exception& error) {
      throw ContentError(path, "", error.what());
    }
  });
  Assets::RegisterLoader<MeshAsset>(LoadMesh);
  Assets::RegisterLoader<MaterialAsset>(LoadMaterial);
  Assets::RegisterLoader<TextureAsset>([](const std::string& path) -> std::shared_ptr<Asset> {
    auto asset = std::make_shared<TextureAsset>();
    // Only the path is resolved now: a missing file fails at load, a broken image not before the
    // first Gpu().
    asset->file = ResolveFile(path);
    return asset;
  });
}

}  // namespace stagor
