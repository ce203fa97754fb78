/*
 * Loads a glTF file into a ModelAsset: materials, meshes, a node tree, skins and clips, all turned
 * from glTF's right-handed space into the engine's left-handed one by mirroring z. LoadFile()
 * drives the helpers in a fixed order, since later steps index into the lists that earlier ones
 * filled in file order. AccessorReader is the way vertex, index, key and matrix data leave the
 * file's buffers. Damaged or unsupported content ends the load with a std::runtime_error. Nothing
 * touches the GPU until MeshAsset::Gpu() is first called.
 */
#include "engine/render/model_asset.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/render/material.h"

namespace stagor {

namespace {

// glTF keeps colours linear; our materials and vertex colours are display values, as palettes name them.
float ToDisplay(float linear) {
  // The sRGB curve, with its straight piece near black: 0.5 becomes about 0.735. Values above 1
  // are cut off.
  linear = std::clamp(linear, 0.0f, 1.0f);
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Alpha is coverage and not light, so it passes through unchanged.
Color Display(const Color& linear) {
  return Color(ToDisplay(linear.r), ToDisplay(linear.g), ToDisplay(linear.b), linear.a);
}

// Reads element `index` of an accessor as up to four floats, normalising integer types when asked to.
// Every index, count, offset and stride is checked against what it points into before anything is read.
class AccessorReader {
 public:
  /// `type` is the glTF element type wanted (TINYGLTF_TYPE_*), or -1 for any.
  AccessorReader(const tinygltf::Model& model, int accessor, const std::string& file, int type = -1) {
    // The reader keeps pointers into `model`, which must outlive it. An index of -1, as for an
    // attribute that a primitive lacks, is refused here too.
    if (accessor < 0 || accessor >= int(model.accessors.size())) throw Bad(file, "an accessor is missing");
    accessor_ = &model.accessors[size_t(accessor)];
    std::string which = fmt::format("accessor {}", accessor);
    if (accessor_->sparse.isSparse) throw Bad(file, which + " is sparse, which is not read");
    if (accessor_->bufferView < 0 || accessor_->bufferView >= int(model.bufferViews.size()))
      throw Bad(file, which + " names a missing buffer view");
    const tinygltf::BufferView& view = model.bufferViews[size_t(accessor_->bufferView)];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size()))
      throw Bad(file, which + " reads a buffer view that names a missing buffer");
    const tinygltf::Buffer& buffer = model.buffers[size_t(view.buffer)];
    if (type >= 0 && accessor_->type != type) throw Bad(file, which + " has the wrong element type");
    components_ = tinygltf::GetNumComponentsInType(uint32_t(accessor_->type));
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(accessor_->componentType));
    if (components_ <= 0 || size <= 0) throw Bad(file, which + " has an unknown element or component type");
    uint64_t element = uint64_t(size) * uint64_t(components_);
    // A stride of 0 means tightly packed elements, so three floats then advance by 12 bytes.
    if (view.byteStride != 0 && (view.byteStride < element || view.byteStride > 252))
      throw Bad(file, which + " has a stride shorter than its element or longer than 252 bytes");
    stride_ = view.byteStride ? view.byteStride : size_t(element);
    // All in 64 bits and by division, so that no count or offset can wrap the check.
    uint64_t bufferBytes = buffer.data.size();
    if (view.byteOffset > bufferBytes || view.byteLength > bufferBytes - view.byteOffset)
      throw Bad(file, which + " reads a buffer view that overruns its buffer");
    if (accessor_->byteOffset > view.byteLength) throw Bad(file, which + " starts past its buffer view");
    uint64_t room = view.byteLength - accessor_->byteOffset;
    // The last element needs only its own bytes, not a whole stride. Three elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44: with 44 bytes of room (44 - 12) / 16 gives 2 and passes,
    // with 43 it gives 1 and fails. An empty accessor needs no room.
    if (accessor_->count > 0 && (element > room || (accessor_->count - 1) > (room - element) / stride_))
      throw Bad(file, which + " overruns its buffer view");
    data_ = buffer.data.data() + view.byteOffset + accessor_->byteOffset;
  }
  static std::runtime_error Bad(const std::string& file, const std::string& what) {
    return std::runtime_error(fmt::format("{}: {}", file, what));
  }
  int ComponentType() const { return accessor_->componentType; }
  size_t Count() const { return accessor_->count; }
  /// Column `column` of matrix `index` of a MAT4 accessor of floats.
  Vec4 Column(size_t index, int column) const {
    // Matrices are stored by columns of four floats, 16 bytes each. The index, the element type
    // and the component type are for the caller to check.
    const uint8_t* at = data_ + index * stride_ + size_t(column) * 16;
    Vec4 value;
    for (int k = 0; k < 4; ++k) std::memcpy(&value[k], at + k * 4, 4);
    return value;
  }
  // `value` supplies the components that the accessor does not have: a three-part colour read over
  // (0, 0, 0, 1) comes out opaque. The index is not checked against Count().
  Vec4 Read(size_t index, Vec4 value = Vec4(0)) const {
    const uint8_t* at = data_ + index * stride_;
    for (int k = 0; k < components_ && k < 4; ++k) value[k] = Component(at, k);
    return value;
  }

 private:
  // Element `k` of type T at `at`; a file may place its data at any offset, aligned or not.
  template <class T>
  static T Load(const uint8_t* at, int k) {
    T value;
    std::memcpy(&value, at + size_t(k) * sizeof(T), sizeof(T));
    return value;
  }
  float Component(const uint8_t* at, int k) const {
    bool normalized = accessor_->normalized;
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(at, k);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return at[k] / (normalized ? 255.0f : 1.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Load<uint16_t>(at, k) / (normalized ? 65535.0f : 1.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return float(Load<uint32_t>(at, k));
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        // A normalised -128 would give a little less than -1, as the divisor is 127, so the result
        // is held at -1.
        return std::max(Load<int8_t>(at, k) / (normalized ? 127.0f : 1.0f), -1.0f);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return std::max(Load<int16_t>(at, k) / (normalized ? 32767.0f : 1.0f), -1.0f);
      default:
        return 0;
    }
  }
  const tinygltf::Accessor* accessor_ = nullptr;
  const uint8_t* data_ = nullptr;
  size_t stride_ = 0;
  int components_ = 0;
};

// A property left out of the file arrives as an empty list and takes the fallback, as does a list
// of any other length.
Vec3 ToVec3(const std::vector<double>& v, Vec3 fallback) {
  return v.size() == 3 ? Vec3(float(v[0]), float(v[1]), float(v[2])) : fallback;
}

// Appends one primitive of a glTF mesh as a submesh.
void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, MeshAsset& mesh,
                  const std::string& file) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
    throw std::runtime_error(file + ": only triangles are drawn");
  // The -1 for an absent attribute makes the reader throw for POSITION, while `fill` takes it to
  // mean that the array is optional.
  auto attribute = [&](const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
  };
  MeshData& data = mesh.data;
  // Taken before any position is added: the primitives of a mesh share one vertex list, and each
  // one's own indices count from 0.
  uint32_t base = uint32_t(data.positions.size());
  AccessorReader positions(model, attribute("POSITION"), file, TINYGLTF_TYPE_VEC3);
  size_t count = positions.Count();
  // Mirroring the positions together with the frame leaves the front faces counter-clockwise, so
  // the indices keep their order.
  for (size_t i = 0; i < count; ++i) data.positions.push_back(FlipHandedness(Vec3(positions.Read(i))));
  // Keeps an optional array either empty or as long as the positions, whichever primitives carry
  // it. It relies on this primitive's positions having been added already.
  auto fill = [&](const char* name, auto& target, auto convert, auto fallback) {
    if (attribute(name) < 0) {
      // Once an earlier primitive has filled the array, this one's vertices must get the fallback,
      // or the sizes would disagree in Validate(). If none has, the array stays empty.
      if (!target.empty()) target.resize(data.positions.size(), fallback);
      return;
    }
    AccessorReader reader(model, attribute(name), file);
    if (reader.Count() != count)
      throw std::runtime_error(fmt::format("{}: {} has the wrong count", file, name));
    // Makes up for earlier primitives without this attribute. If the first had 4 vertices and no
    // normals and this one has 3 with them, 4 up normals go in before the 3 that are read.
    target.resize(base, fallback);
    for (size_t i = 0; i < count; ++i) target.push_back(convert(reader.Read(i, Vec4(0, 0, 0, 1))));
  };
  fill(
      "NORMAL", data.normals, [](Vec4 v) { return FlipHandedness(Vec3(v)); }, math::kUp);
  fill(
      "COLOR_0", data.colors, [](Vec4 v) { return Display(Color(v)); }, Color(1));
  fill(
      "TEXCOORD_0", data.uvs, [](Vec4 v) { return Vec2(v); }, Vec2(0));
  fill(
      "JOINTS_0", data.joints, [](Vec4 v) { return glm::u16vec4(v); }, glm::u16vec4(0));
  // Vertices without weights hang wholly on joint 0, in step with the joint fallback above.
  fill(
      "WEIGHTS_0", data.weights, [](Vec4 v) { return v; }, Vec4(1, 0, 0, 0));
  SubMesh part{uint32_t(data.indices.size()), 0};
  if (primitive.indices >= 0) {
    AccessorReader indices(model, primitive.indices, file, TINYGLTF_TYPE_SCALAR);
    for (size_t i = 0; i < indices.Count(); ++i) data.indices.push_back(base + uint32_t(indices.Read(i).x));
  } else {
    // A primitive without an index list uses its vertices in order, three to a triangle.
    for (uint32_t i = 0; i < count; ++i) data.indices.push_back(base + i);
  }
  part.indexCount = uint32_t(data.indices.size()) - part.firstIndex;
  data.submeshes.push_back(part);
  // Runs parallel to the submeshes, one entry each; a primitive without a material gives -1, which
  // LoadFile() later replaces with a plain material.
  mesh.materials.push_back(primitive.material);
}

std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) {
  auto material = std::make_shared<Material>("lit");
  material->name = source.name;
  const auto& base = source.pbrMetallicRoughness.baseColorFactor;
  // Set only when the file gives all four parts; otherwise the property stays unset on the
  // material.
  if (base.size() == 4) material->SetColor("_Color", Display(Color(base[0], base[1], base[2], base[3])));
  Vec3 emissive = ToVec3(source.emissiveFactor, Vec3(0));
  if (emissive != Vec3(0)) material->SetColor("_EmissionColor", Display(Color(emissive, 1)));
  // Our own extra: the colour a material adds in the scene's night glow.
  if (source.extras.Has("glow")) {
    const tinygltf::Value& glow = source.extras.Get("glow");
    // A glow that is not an array of three is ignored rather than refused.
    if (glow.IsArray() && glow.ArrayLen() == 3)
      material->SetColor("_GlowColor", Display(Color(float(glow.Get(0).GetNumberAsDouble()),
                                                     float(glow.Get(1).GetNumberAsDouble()),
                                                     float(glow.Get(2).GetNumberAsDouble()), 1)));
  }
  // The define is what puts the material in the transparent queue. Every other alpha mode,
  // \"MASK\" included, leaves it without defines.
  if (source.alphaMode == "BLEND") material->SetDefines({"BLENDED"});
  material->doubleSided = source.doubleSided;
  return material;
}

// Turns one glTF animation into a clip. Each channel gets its own copy of the key times, even
// where several share a sampler in the file.
void AddClip(const tinygltf::Model& model, const tinygltf::Animation& animation, ModelAsset& asset,
             const std::string& file) {
  ModelClip clip;
  clip.name = animation.name;
  clip.extrasJson = animation.extras_json_string;
  for (const tinygltf::AnimationChannel& source : animation.channels) {
    ChannelPath path;
    if (source.target_path == "translation")
      path = ChannelPath::Translation;
    else if (source.target_path == "rotation")
      path = ChannelPath::Rotation;
    else if (source.target_path == "scale")
      path = ChannelPath::Scale;
    else
      continue;  // morph weights are not used
    if (source.sampler < 0 || source.sampler >= int(animation.samplers.size()))
      throw std::runtime_error(fmt::format("{}: clip \"{}\" names a missing sampler", file, animation.name));
    if (source.target_node < 0 || source.target_node >= int(model.nodes.size()))
      throw std::runtime_error(fmt::format("{}: clip \"{}\" moves a missing node", file, animation.name));
    const tinygltf::AnimationSampler& sampler = animation.samplers[size_t(source.sampler)];
    if (sampler.interpolation == "CUBICSPLINE")
      throw std::runtime_error(file + ": cubic spline keys are not read");
    // Anything but \"STEP\" is taken as linear here, cubic splines having been refused above.
    ModelChannel channel{source.target_node, path, sampler.interpolation == "STEP"};
    AccessorReader times(model, sampler.input, file, TINYGLTF_TYPE_SCALAR),
        values(model, sampler.output, file,
               path == ChannelPath::Rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
    if (times.Count() != values.Count())
      throw std::runtime_error(file + ": animation keys and values differ");
    for (size_t i = 0; i < times.Count(); ++i) {
      channel.times.push_back(times.Read(i).x);
      Vec4 value = values.Read(i, Vec4(0, 0, 0, 1));
      // Scale needs no such change, as mirroring an axis does not alter the size along it.
      if (path == ChannelPath::Translation) value = Vec4(FlipHandedness(Vec3(value)), 0);
      // The same mirroring as FlipHandedness() does for a Quat, on values in x, y, z, w order: a
      // quarter turn about x, (0.707, 0, 0, 0.707), becomes (-0.707, 0, 0, 0.707), while a turn
      // about z stays as it is.
      if (path == ChannelPath::Rotation) value = Vec4(-value.x, -value.y, value.z, value.w);
      channel.values.push_back(value);
    }
    // Takes the last key as the latest, so key times are expected to rise. The clip lasts as long
    // as its longest channel.
    if (!channel.times.empty()) clip.length = std::max(clip.length, channel.times.back());
    clip.channels.push_back(std::move(channel));
  }
  asset.clips.push_back(std::move(clip));
}

// For each joint, the box round the vertices it weighs most, in the joint's own space.
void BoundBones(MeshAsset& mesh) {
  // Needs the bind poses to be set, as their number is the number of joints, and the mesh
  // validated, so that each vertex with joints has weights too.
  const MeshData& data = mesh.data;
  size_t joints = mesh.bindPoses.size();
  std::vector<bool> seen(joints, false);
  mesh.boneBounds.assign(joints, Bounds{Vec3(1), Vec3(-1)});  // empty until a vertex is seen
  for (size_t v = 0; v < data.joints.size(); ++v) {
    int strongest = 0;
    for (int k = 1; k < 4; ++k) {
      // On a tie the earlier slot wins: weights (0.5, 0.5, 0, 0) count for the first joint alone.
      if (data.weights[v][k] > data.weights[v][strongest]) strongest = k;
    }
    size_t joint = data.joints[v][strongest];
    if (joint >= joints) throw std::runtime_error("a vertex names a joint the skin does not have");
    // A bind pose here is the inverse bind matrix, which takes a vertex from the mesh's space to
    // the joint's.
    Vec3 local = Vec3(mesh.bindPoses[joint] * Vec4(data.positions[v], 1));
    // The first vertex replaces the empty box. Growing that box instead would leave its starting
    // corners in the result.
    if (!seen[joint]) mesh.boneBounds[joint] = {local, local};
    mesh.boneBounds[joint].Encapsulate(local);
    seen[joint] = true;
  }
}

// Our own extra on a mesh: {"lods": [{"mesh", "distance"}]}, its coarser versions by rising distance.
void AddLevels(const tinygltf::Model& model, ModelAsset& asset, const std::string& file) {
  for (size_t i = 0; i < model.meshes.size(); ++i) {
    const tinygltf::Value& extras = model.meshes[i].extras;
    if (!extras.Has("lods")) continue;
    const tinygltf::Value& lods = extras.Get("lods");
    // Meshes were added in file order, so one index serves both lists.
    MeshAsset& mesh = *asset.meshes[i];
    float last = 0;
    for (size_t k = 0; lods.IsArray() && k < lods.ArrayLen(); ++k) {
      const tinygltf::Value& entry = lods.Get(int(k));
      // A missing mesh becomes -2 and is refused below, while a written -1 is allowed and makes a
      // level with no mesh. A missing distance becomes -1, which can never exceed `last`.
      int index = entry.Has("mesh") ? entry.Get("mesh").GetNumberAsInt() : -2;
      double distance = entry.Has("distance") ? entry.Get("distance").GetNumberAsDouble() : -1;
      // Distances must rise strictly from above 0: 10 then 25 passes, 25 then 10 does not. Written
      // as !(distance > last), the test refuses NaN as well. A mesh cannot be its own level.
      if (index < -1 || index >= int(asset.meshes.size()) || index == int(i) || !(distance > last))
        throw std::runtime_error(fmt::format("{}: mesh \"{}\" has a bad level of detail", file, mesh.name));
      last = float(distance);
      MeshLevel level{index >= 0 ? asset.meshes[size_t(index)] : nullptr, last, {}};
      // For each submesh of the full mesh, finds the coarser submesh with the same material, or
      // -1. Materials {2, 5} against a level with only {5} give {-1, 0}. Where a material repeats
      // in the level, its first submesh is taken.
      for (int material : mesh.materials) {
        int found = -1;
        if (level.mesh) {
          auto at = std::find(level.mesh->materials.begin(), level.mesh->materials.end(), material);
          if (at != level.mesh->materials.end()) found = int(at - level.mesh->materials.begin());
        }
        level.submeshes.push_back(found);
      }
      if (level.mesh && level.mesh->data.Skinned() != mesh.data.Skinned())
        throw std::runtime_error(
            fmt::format("{}: mesh \"{}\" has a level of detail skinned otherwise", file, mesh.name));
      mesh.levels.push_back(std::move(level));
    }
  }
}

}  // namespace

// Mirrors z. Doing it twice gives the first value back, so the same function serves both
// directions.
Vec3 FlipHandedness(const Vec3& v) { return Vec3(v.x, v.y, -v.z); }
// Mirroring z reverses turns about x and y and keeps those about z.
Quat FlipHandedness(const Quat& q) { return Quat(q.w, -q.x, -q.y, q.z); }
Mat4 FlipHandedness(const Mat4& m) {
  // Applied on both sides, as the matrix must take mirrored input and give mirrored output. A
  // translation of (1, 2, 3) becomes (1, 2, -3).
  Mat4 flip = glm::scale(Mat4(1), Vec3(1, 1, -1));
  return flip * m * flip;
}

// Uploads on the first call, which needs a current OpenGL context, and hands out the same Mesh
// from then on. Changing `keepArrays` after that has no effect.
Mesh& MeshAsset::Gpu() {
  if (gpu_) return *gpu_;
  // Without `keepArrays` the arrays are moved out and then dropped from the Mesh too, so whatever
  // reads `data` must have run before this.
  gpu_ = std::make_unique<Mesh>(keepArrays ? data : std::move(data));
  if (!keepArrays) gpu_->ReleaseArrays();
  return *gpu_;
}

std::shared_ptr<ModelAsset> ModelAsset::LoadFile(const std::string& file) {
  tinygltf::TinyGLTF reader;
  // Keeps the extras as text, which AddClip() copies into each clip.
  reader.SetStoreOriginalJSONForExtrasAndExtensions(true);
  // Models are drawn with their materials' colours alone: pictures inside a file are never decoded, so
  // that a small file cannot unpack into a huge one.
  reader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int,
                           const unsigned char*, int, void*) { return true; },
                        nullptr);
  tinygltf::Model model;
  std::string error, warning;
  // The ending alone decides the format, and its case matters: a file ending in \".GLB\" is read
  // as text.
  bool binary = file.size() > 4 && file.ends_with(".glb");
  bool ok = binary ? reader.LoadBinaryFromFile(&model, &error, &warning, file)
                   : reader.LoadASCIIFromFile(&model, &error, &warning, file);
  if (!ok) throw std::runtime_error(fmt::format("{}: not a readable glTF model ({})", file, error));
  auto asset = std::make_shared<ModelAsset>();
  for (const tinygltf::Material& material : model.materials)
    asset->materials.push_back(MakeMaterial(material));
  for (const tinygltf::Mesh& source : model.meshes) {
    auto mesh = std::make_shared<MeshAsset>();
    mesh->name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives)
      AddPrimitive(model, primitive, *mesh, file);
    try {
      // Catches indices past the vertices before anything uses them, and rethrows as the error
      // type of the other load failures, with the file and mesh named.
      mesh->data.Validate();
    } catch (const std::invalid_argument& bad) {
      throw std::runtime_error(fmt::format("{}: mesh \"{}\": {}", file, source.name, bad.what()));
    }
    asset->meshes.push_back(mesh);
  }
  for (const tinygltf::Node& source : model.nodes) {
    ModelNode node;
    node.name = source.name;
    node.mesh = source.mesh;
    node.skin = source.skin;
    node.children = source.children;
    if (source.matrix.size() == 16) {
      Mat4 matrix;
      // The 16 numbers run column by column, so number 13 lands in matrix[3][1], the y of the
      // translation.
      for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = float(source.matrix[i]);
      matrix = FlipHandedness(matrix);
      node.position = Vec3(matrix[3]);
      // The length of each column is the scale along that axis; dividing by it leaves the bare
      // rotation. A column (2, 0, 0) gives scale 2 and axis (1, 0, 0).
      node.scale =
          Vec3(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
      node.rotation = glm::quat_cast(glm::mat3(Vec3(matrix[0]) / node.scale.x, Vec3(matrix[1]) / node.scale.y,
                                               Vec3(matrix[2]) / node.scale.z));
    } else {
      node.position = FlipHandedness(ToVec3(source.translation, Vec3(0)));
      node.scale = ToVec3(source.scale, Vec3(1));
      // glTF writes x, y, z, w, but the Quat constructor takes w first.
      const auto& r = source.rotation;
      if (r.size() == 4)
        node.rotation = FlipHandedness(Quat(float(r[3]), float(r[0]), float(r[1]), float(r[2])));
    }
    asset->nodes.push_back(node);
  }
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    for (int child : asset->nodes[i].children) {
      // A child that already has a parent is refused, so no node is reached by two ways, nor
      // listed twice by one parent.
      if (child < 0 || child >= int(asset->nodes.size()) || asset->nodes[child].parent >= 0) {
        throw std::runtime_error(fmt::format("{}: node {} has a bad child", file, i));
      }
      asset->nodes[child].parent = int(i);
    }
  }
  // A node that climbs back to itself is in a cycle that no root reaches; walks over it would not end.
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    int at = asset->nodes[i].parent;
    // Without a cycle a climb takes fewer steps than there are nodes, at most 2 among 3, so going
    // past the node count proves one.
    for (size_t steps = 0; at >= 0; at = asset->nodes[size_t(at)].parent)
      if (++steps > asset->nodes.size())
        throw std::runtime_error(fmt::format("{}: node {} is in a cycle", file, i));
  }
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    const ModelNode& node = asset->nodes[i];
    // Only the upper end is checked, since a negative index means that the node has no mesh or no
    // skin.
    if (node.mesh >= int(asset->meshes.size()) || node.skin >= int(model.skins.size()))
      throw std::runtime_error(fmt::format("{}: node {} names a missing mesh or skin", file, i));
    // Roots can be told apart only now that every parent is set.
    if (node.parent < 0) asset->roots.push_back(int(i));
  }
  for (const tinygltf::Skin& source : model.skins) {
    std::string which = fmt::format("skin \"{}\"", source.name);
    for (int joint : source.joints)
      if (joint < 0 || joint >= int(model.nodes.size()))
        throw std::runtime_error(fmt::format("{}: {} names a missing joint node", file, which));
    if (source.skeleton < -1 || source.skeleton >= int(model.nodes.size()))
      throw std::runtime_error(fmt::format("{}: {} names a missing skeleton node", file, which));
    ModelSkin skin{source.joints, {}, source.skeleton};
    if (source.inverseBindMatrices >= 0) {
      AccessorReader matrices(model, source.inverseBindMatrices, file, TINYGLTF_TYPE_MAT4);
      if (matrices.ComponentType() != TINYGLTF_COMPONENT_TYPE_FLOAT)
        throw std::runtime_error(
            fmt::format("{}: {} has inverse bind matrices that are not floats", file, which));
      // Spare matrices are allowed and ignored; only as many as there are joints are read.
      if (matrices.Count() < source.joints.size())
        throw std::runtime_error(
            fmt::format("{}: {} has fewer inverse bind matrices than joints", file, which));
      for (size_t m = 0; m < source.joints.size(); ++m) {
        Mat4 matrix;
        for (int column = 0; column < 4; ++column) matrix[column] = matrices.Column(m, column);
        skin.inverseBind.push_back(FlipHandedness(matrix));
      }
    }
    // A skin without matrices gets identity for each joint. If they were read, the size already
    // fits and this changes nothing.
    skin.inverseBind.resize(skin.joints.size(), Mat4(1));
    asset->skins.push_back(std::move(skin));
  }
  for (const tinygltf::Animation& animation : model.animations) AddClip(model, animation, *asset, file);
  for (auto& mesh : asset->meshes) {
    for (int index : mesh->materials) {
      bool known = index >= 0 && index < int(asset->materials.size());
      // A missing or unknown material gets a new plain one for that submesh, while known ones are
      // shared by every mesh that names them.
      mesh->defaultMaterials.push_back(known ? asset->materials[index] : std::make_shared<Material>("lit"));
    }
  }
  for (const ModelNode& node : asset->nodes) {
    // Only a node ties a mesh to a skin, so the bind poses reach the mesh here, and must do so
    // before BoundBones() reads them.
    if (node.mesh < 0 || node.skin < 0 || node.mesh >= int(asset->meshes.size())) continue;
    if (node.skin >= int(asset->skins.size()))
      throw std::runtime_error(file + ": a node names a missing skin");
    MeshAsset& mesh = *asset->meshes[node.mesh];
    mesh.bindPoses = asset->skins[node.skin].inverseBind;
    BoundBones(mesh);
  }
  // Must follow the loading of all meshes, as a level may name a later one and is compared by
  // materials and skinning.
  AddLevels(model, *asset, file);
  // A coarser level is skinned to the same joints as its mesh.
  for (auto& mesh : asset->meshes) {
    for (MeshLevel& level : mesh->levels) {
      // Frees the level's arrays at its first Gpu() call. BoundBones() below still reads them,
      // which works because nothing has been uploaded yet.
      if (level.mesh) level.mesh->keepArrays = false;
      if (!level.mesh || !level.mesh->data.Skinned() || mesh->bindPoses.empty()) continue;
      // No node need name the coarser mesh, so it takes the bind poses from the finer one and
      // works out bone boxes from its own vertices.
      level.mesh->bindPoses = mesh->bindPoses;
      BoundBones(*level.mesh);
    }
  }
  return asset;
}

// Where names repeat, the first in file order is found; -1 means none. FindMesh() works alike.
int ModelAsset::FindNode(const std::string& name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return int(i);
  }
  return -1;
}

int ModelAsset::FindMesh(const std::string& name) const {
  for (size_t i = 0; i < meshes.size(); ++i) {
    if (meshes[i]->name == name) return int(i);
  }
  return -1;
}

// The pointer leads into `clips`, so it holds only while the asset lives and that list is not
// changed.
const ModelClip* ModelAsset::FindClip(const std::string& name) const {
  for (const ModelClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

}  // namespace stagor
