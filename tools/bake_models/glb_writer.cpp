/*
 * Turns a baked model into one GLB file: a JSON document and a binary buffer grow side by side in
 * a Writer, then go out as two chunks behind a 12-byte header. WriteGlb sets the order: bone nodes
 * first, so that a bone's index is also its node's index, then materials, authored meshes, their
 * coarser levels and, for skinned models, the skin and the clips. Bulk data is appended to the
 * buffer and named in the JSON by accessor index. Geometry and poses pass through Flip just before
 * they are stored.
 */
#include "tools/bake_models/glb_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include "tools/bake_models/fields.h"

namespace stagor::bake {

namespace {
constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementArrayBuffer = 34963;

glm::vec3 Flip(glm::vec3 v) { return {v.x, v.y, -v.z}; }
// Seen in the mirror z = 0, a turn about z keeps its sense while turns about x and y reverse, so
// just those two parts change sign.
glm::quat Flip(glm::quat q) { return glm::quat(q.w, -q.x, -q.y, q.z); }
glm::mat4 Flip(const glm::mat4& m) {
  glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
  // The mirror is its own inverse, so this is a plain change of basis; a translation comes out
  // with its z negated.
  return s * m * s;
}

// The document and its one binary buffer while they are being built. Entries are only appended, so
// indices already handed out stay valid.
class Writer {
 public:
  // Sections such as "meshes" start as null and become arrays at their first push_back, so a
  // section without entries stays out of the file, as glTF allows no empty ones.
  Json json = Json::object();
  std::vector<uint8_t> binary;

  /// Adds a buffer view and an accessor over `count` elements of raw data; gives the accessor index.
  int Accessor(const void* data, size_t bytes, int componentType, const char* type, size_t count, int target,
               bool normalized = false) {
    while (binary.size() % 4) binary.push_back(0);
    // The offset is taken after the padding, since glTF wants accessor data aligned. Three 16-bit
    // indices fill 6 bytes; the next view then starts at 8, while this one's byteLength stays 6.
    Json view = {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", bytes}};
    // Target 0 means none: keyframes and bind matrices are not vertex or index data.
    if (target) view["target"] = target;
    json["bufferViews"].push_back(view);
    binary.insert(binary.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + bytes);
    Json accessor = {{"bufferView", json["bufferViews"].size() - 1},
                     {"componentType", componentType},
                     {"count", count},
                     {"type", type}};
    if (normalized) accessor["normalized"] = true;
    json["accessors"].push_back(accessor);
    return int(json["accessors"].size() - 1);
  }

  // The bytes are copied as they stand, so T must consist of tightly packed floats and `type` must
  // name as many of them: a glm::vec3 is 12 bytes and goes with "VEC3".
  template <class T>
  int Floats(const std::vector<T>& values, const char* type, int target) {
    return Accessor(values.data(), values.size() * sizeof(T), kFloat, type, values.size(), target);
  }

  // glTF requires these bounds for positions and for keyframe times.
  void Bounds(int accessor, const std::vector<float>& min, const std::vector<float>& max) {
    json["accessors"][accessor]["min"] = min;
    json["accessors"][accessor]["max"] = max;
  }
};

// Turns loose triangles into indexed, flat-shaded vertices. There must be at least one triangle,
// because the bounds start from positions[0]; WritePrimitives skips empty primitives for this
// reason.
void WritePrimitive(Writer& w, const Primitive& primitive, int material, float sideUv, bool skinned,
                    Json& primitives) {
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors, weights;
  std::vector<std::array<uint8_t, 4>> joints;
  std::vector<uint32_t> indices;
  std::map<std::array<float, 17>, uint32_t> seen;  // faces that share a plane share their corners
  for (const Triangle& triangle : primitive.triangles) {
    const auto& c = triangle.corners;
    // Taken from the corners before they are mirrored, then mirrored itself; the cross product of
    // mirrored corners in the same order would point inward.
    glm::vec3 normal =
        Flip(glm::normalize(glm::cross(c[1].position - c[0].position, c[2].position - c[0].position)));
    for (int corner : {0, 2, 1}) {
      const Vertex& v = c[corner];
      glm::vec3 p = Flip(v.position), color = glm::clamp(v.color, glm::vec3(0), glm::vec3(1));
      // Slots 0-2 hold the position, 3-5 the normal, 6-8 the colour, 9-12 the joints and 13-16 the
      // weights. Texture coordinates need no slot, as they follow from the position. A new vertex
      // attribute that does not must join the key, or differing corners would be merged.
      std::array<float, 17> key = {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r, color.g, color.b};
      for (int i = 0; i < 4; ++i) key[9 + i] = float(v.joints[i]), key[13 + i] = v.weights[i];
      // A repeated key gives back the index stored first. A new one gets the vertex count before
      // the pushes below, which must keep all the lists equally long.
      auto [found, added] = seen.emplace(key, uint32_t(positions.size()));
      if (added) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.emplace_back(color, 1);
        // Projected from the side, with z taken before the flip: at sideUv 0.5 a corner at z = 2,
        // y = 1 gets (1, 0.5).
        uvs.emplace_back(v.position.z * sideUv, v.position.y * sideUv);
        // The joints fit a byte because WriteGlb rejects a skinned model with more than 255 bones
        // before it writes the file.
        joints.push_back(
            {uint8_t(v.joints[0]), uint8_t(v.joints[1]), uint8_t(v.joints[2]), uint8_t(v.joints[3])});
        weights.push_back(v.weights);
      }
      indices.push_back(found->second);
    }
  }
  glm::vec3 low(positions[0]), high(positions[0]);
  for (glm::vec3 p : positions) low = glm::min(low, p), high = glm::max(high, p);
  Json attributes;
  attributes["POSITION"] = w.Floats(positions, "VEC3", kArrayBuffer);
  w.Bounds(attributes["POSITION"], {low.x, low.y, low.z}, {high.x, high.y, high.z});
  attributes["NORMAL"] = w.Floats(normals, "VEC3", kArrayBuffer);
  attributes["COLOR_0"] = w.Floats(colors, "VEC4", kArrayBuffer);
  if (sideUv > 0) attributes["TEXCOORD_0"] = w.Floats(uvs, "VEC2", kArrayBuffer);
  if (skinned) {
    attributes["JOINTS_0"] =
        w.Accessor(joints.data(), joints.size() * 4, kUnsignedByte, "VEC4", joints.size(), kArrayBuffer);
    attributes["WEIGHTS_0"] = w.Floats(weights, "VEC4", kArrayBuffer);
  }
  int indexAccessor;
  // With 65535 vertices the highest index is 65534; glTF keeps 65535 itself out of use for 16-bit
  // indices.
  if (positions.size() <= 65535) {
    std::vector<uint16_t> shorts(indices.begin(), indices.end());
    indexAccessor = w.Accessor(shorts.data(), shorts.size() * 2, kUnsignedShort, "SCALAR", shorts.size(),
                               kElementArrayBuffer);
  } else {
    indexAccessor = w.Accessor(indices.data(), indices.size() * 4, kUnsignedInt, "SCALAR", indices.size(),
                               kElementArrayBuffer);
  }
  primitives.push_back(
      {{"attributes", attributes}, {"indices", indexAccessor}, {"material", material}, {"mode", 4}});
}

Json WritePrimitives(Writer& w, const Model& model, const Mesh& mesh) {
  Json primitives = Json::array();
  for (const Primitive& primitive : mesh.primitives) {
    if (primitive.triangles.empty()) continue;
    // The place in model.materials is also the glTF index, as WriteGlb writes the materials in
    // that order.
    int material = 0;
    while (model.materials[material].name != primitive.material) ++material;
    WritePrimitive(w, primitive, material, model.materials[material].sideUv, model.skeleton.skinned,
                   primitives);
  }
  return primitives;
}

// A null mesh counts as no triangles, so a mesh missing from a level is treated like an empty one.
size_t Triangles(const Mesh* mesh) {
  size_t count = 0;
  if (mesh)
    for (const Primitive& primitive : mesh->primitives) count += primitive.triangles.size();
  return count;
}

// The coarser meshes of one authored mesh, on no node, listed in its extras as {"lods": [{"mesh",
// "distance"}]}: mesh -1 draws nothing from that distance on. A level that has as many triangles as the
// one before it is left out.
void WriteLevels(Writer& w, const Model& model, const std::vector<DetailLevel>& levels, const Mesh& mesh,
                 int index) {
  Json lods = Json::array();
  size_t before = Triangles(&mesh);
  for (size_t level = 0; level < levels.size(); ++level) {
    const Mesh* coarse = nullptr;
    for (const Mesh& candidate : levels[level].model.meshes)
      if (candidate.name == mesh.name) coarse = &candidate;
    size_t count = Triangles(coarse);
    // With 500 authored triangles and levels of 500, 200 and 0, the first level is skipped, the
    // second becomes "<name>.lod2" and the third is listed as mesh -1. Names keep the level's own
    // number even when earlier ones are skipped.
    if (count == before) continue;
    before = count;
    int lod = -1;
    if (count > 0) {
      // The authored model is passed, not the level's, so materials are looked up in the list that
      // goes into the file.
      Json primitives = WritePrimitives(w, model, *coarse);
      w.json["meshes"].push_back(
          {{"name", fmt::format("{}.lod{}", mesh.name, level + 1)}, {"primitives", primitives}});
      lod = int(w.json["meshes"].size() - 1);
    }
    lods.push_back({{"mesh", lod}, {"distance", levels[level].distance}});
  }
  // Found again by index, since the pushes above may have moved the array's elements.
  if (!lods.empty()) w.json["meshes"][index]["extras"] = {{"lods", lods}};
}

Json MaterialJson(const Material& m) {
  Json material = {{"name", m.name},
                   {"pbrMetallicRoughness",
                    {{"baseColorFactor", {m.color.r, m.color.g, m.color.b, m.color.a}},
                     {"metallicFactor", 0.0},
                     {"roughnessFactor", 0.9}}}};
  // This and the keys below are written only when they differ from glTF's defaults: no emission,
  // opaque, single-sided. The glow is no glTF property and so goes into extras.
  if (m.emissive != glm::vec3(0)) material["emissiveFactor"] = {m.emissive.r, m.emissive.g, m.emissive.b};
  if (m.glow != glm::vec3(0)) material["extras"] = {{"glow", {m.glow.r, m.glow.g, m.glow.b}}};
  if (m.blend) material["alphaMode"] = "BLEND";
  if (m.doubleSided) material["doubleSided"] = true;
  return material;
}

// All tracks share one accessor of times, so each non-empty track needs one value per entry of
// clip.times, which must not be empty itself.
void WriteClip(Writer& w, const Clip& clip) {
  Json animation = {{"name", clip.name}, {"channels", Json::array()}, {"samplers", Json::array()}};
  int input = w.Floats(clip.times, "SCALAR", 0);
  w.Bounds(input, {clip.times.front()}, {clip.times.back()});
  for (const Track& track : clip.tracks) {
    if (!track.rotations.empty()) {
      std::vector<glm::vec4> values;
      // Starting from the identity gives the first key w >= 0; each later key is compared with the
      // previous one as written, after its sign change.
      glm::quat previous(1, 0, 0, 0);
      for (glm::quat q : track.rotations) {
        q = Flip(glm::normalize(q));
        if (glm::dot(q, previous) < 0) q = -q;  // stay on one hemisphere so samples blend the short way
        previous = q;
        values.emplace_back(q.x, q.y, q.z, q.w);
      }
      animation["samplers"].push_back(
          {{"input", input}, {"output", w.Floats(values, "VEC4", 0)}, {"interpolation", "LINEAR"}});
      // The sampler was pushed just before, so it is the last one. The bone index serves as node
      // index because the bones are the first nodes.
      animation["channels"].push_back({{"sampler", animation["samplers"].size() - 1},
                                       {"target", {{"node", track.bone}, {"path", "rotation"}}}});
    }
    if (!track.translations.empty()) {
      std::vector<glm::vec3> values;
      for (glm::vec3 t : track.translations) values.push_back(Flip(t));
      animation["samplers"].push_back(
          {{"input", input}, {"output", w.Floats(values, "VEC3", 0)}, {"interpolation", "LINEAR"}});
      animation["channels"].push_back({{"sampler", animation["samplers"].size() - 1},
                                       {"target", {{"node", track.bone}, {"path", "translation"}}}});
    }
  }
  Json extras = {{"loop", clip.loop}};
  if (clip.speed) extras["speed"] = *clip.speed;
  if (!clip.events.empty()) {
    extras["events"] = Json::array();
    for (const ClipEvent& e : clip.events) {
      Json event = {{"name", e.name}, {"time", e.time}};
      if (e.number) event["int"] = *e.number;
      if (e.text) event["text"] = *e.text;
      extras["events"].push_back(event);
    }
  }
  animation["extras"] = extras;
  // glTF wants at least one channel, so a clip whose tracks are all empty is left out, events
  // included.
  if (!animation["channels"].empty()) w.json["animations"].push_back(animation);
}

// The stored length counts the padding: 10 bytes of data become 12, and the chunk takes 20 with
// its header. JSON must be padded with spaces, since zero bytes are not valid JSON.
void AppendChunk(std::vector<uint8_t>& out, uint32_t type, const std::vector<uint8_t>& data, uint8_t pad) {
  std::vector<uint8_t> padded = data;
  while (padded.size() % 4) padded.push_back(pad);
  uint32_t header[2] = {uint32_t(padded.size()), type};
  out.insert(out.end(), reinterpret_cast<uint8_t*>(header), reinterpret_cast<uint8_t*>(header) + 8);
  out.insert(out.end(), padded.begin(), padded.end());
}
}  // namespace

void WriteGlb(const Model& model, const std::vector<DetailLevel>& levels, const std::filesystem::path& path) {
  Writer w;
  w.json["asset"] = {{"version", "2.0"}, {"generator", "Stagor model baker"}};
  const Skeleton& skeleton = model.skeleton;
  Json roots = Json::array();
  for (size_t i = 0; i < skeleton.bones.size(); ++i) {
    const Bone& bone = skeleton.bones[i];
    Json node = {{"name", bone.name}};
    glm::vec3 t = Flip(skeleton.RestTranslation(int(i)));
    // No translation is glTF's default, so a zero one is left out.
    if (t != glm::vec3(0)) node["translation"] = {t.x, t.y, t.z};
    w.json["nodes"].push_back(node);
    if (bone.parent < 0) {
      roots.push_back(i);
    } else {
      // Needs the parent's node to exist already, so bones must be listed parents first.
      w.json["nodes"][bone.parent]["children"].push_back(i);
    }
  }
  for (const Material& material : model.materials) w.json["materials"].push_back(MaterialJson(material));
  // The authored meshes come first, so that a look-up by name finds them before their coarser levels.
  std::vector<std::pair<const Mesh*, int>> written;
  for (const Mesh& mesh : model.meshes) {
    Json primitives = WritePrimitives(w, model, mesh);
    // A mesh without triangles gets no entry, no node and no levels.
    if (primitives.empty()) continue;
    w.json["meshes"].push_back({{"name", mesh.name}, {"primitives", primitives}});
    int index = int(w.json["meshes"].size() - 1);
    written.push_back({&mesh, index});
    if (skeleton.skinned) {
      // Appended after all the bones, which leaves their node indices untouched. Skin 0 is the
      // single one pushed further down.
      w.json["nodes"].push_back({{"name", mesh.name}, {"mesh", index}, {"skin", 0}});
      roots.push_back(w.json["nodes"].size() - 1);
    } else {
      w.json["nodes"][mesh.node]["mesh"] = index;
    }
  }
  for (auto [mesh, index] : written) WriteLevels(w, model, levels, *mesh, index);
  if (skeleton.skinned) {
    std::vector<glm::mat4> inverseBind;
    Json joints = Json::array();
    for (size_t i = 0; i < skeleton.bones.size(); ++i) {
      // The rest pose has no rotations, so the inverse is a shift by minus the head. A head at (0,
      // 1, 2) gives (0, -1, -2), flipped to (0, -1, 2), which undoes the bone's place (0, 1, -2)
      // in the file.
      inverseBind.push_back(Flip(glm::translate(glm::mat4(1), -skeleton.bones[i].head)));
      joints.push_back(i);
    }
    if (skeleton.bones.size() > 255) throw RecipeError(fmt::format("{}: more than 255 bones", path.string()));
    int accessor = w.Floats(inverseBind, "MAT4", 0);
    w.json["skins"].push_back({{"joints", joints}, {"inverseBindMatrices", accessor}});
    // A common root exists only if exactly one bone has no parent, and with parents first that is
    // node 0. Bones are counted rather than `roots`, which also holds the mesh nodes.
    if (roots.size() > 0 && std::count_if(skeleton.bones.begin(), skeleton.bones.end(),
                                          [](const Bone& b) { return b.parent < 0; }) == 1)
      w.json["skins"][0]["skeleton"] = 0;
    for (const Clip& clip : model.clips) WriteClip(w, clip);
  }
  w.json["scenes"] = {{{"nodes", roots}}};
  w.json["scene"] = 0;
  // Must follow the last call of Accessor, when the buffer has its final size. A buffer without a
  // uri stands for the GLB's binary chunk.
  w.json["buffers"] = {{{"byteLength", w.binary.size()}}};

  std::string text = w.json.dump();
  // Room for the header, which holds the total length and so is filled in after both chunks.
  std::vector<uint8_t> glb(12);
  AppendChunk(glb, 0x4E4F534A, std::vector<uint8_t>(text.begin(), text.end()), ' ');
  AppendChunk(glb, 0x004E4942, w.binary, 0);
  uint32_t header[3] = {0x46546C67, 2, uint32_t(glb.size())};
  std::memcpy(glb.data(), header, 12);

  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    // The enclosing block closes the file before the rename. A failed open shows up in the check
    // after the write too, and the throw leaves an earlier file at `path` as it was.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(glb.data()), std::streamsize(glb.size()));
    if (!out) throw RecipeError(fmt::format("{}: cannot be written", temporary.string()));
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace stagor::bake
