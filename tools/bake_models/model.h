#pragma once
// The baked model in memory, in the engine's frame (left-handed: +X right, +Y up, +Z forward, metres).
// The glTF writer converts it; nothing before that knows about glTF's frame.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace stagor::bake {

/// A bone or a rigid node. Its rest pose is a translation only: local axes stay parallel to the
/// model's, so a key's Euler angles mean the same on every bone.
struct Bone {
  std::string name;
  int parent = -1;
  glm::vec3 head{0};  // model space, the joint
  glm::vec3 tail{0};  // model space, where the bone points; used by skinning envelopes and gaits
};

struct Skeleton {
  std::vector<Bone> bones;
  /// True when meshes are skinned to the bones; false for props whose nodes carry rigid meshes.
  bool skinned = false;

  /// -1 when absent.
  int Find(const std::string& name) const;
  glm::vec3 RestTranslation(int bone) const;
};

struct Vertex {
  glm::vec3 position{0};  // model space for skinned meshes, node space for rigid ones
  glm::vec3 color{1};     // linear RGB
  std::array<int, 4> joints{0, 0, 0, 0};
  glm::vec4 weights{1, 0, 0, 0};
};

/// Flat shading: the normal of a triangle follows from its corners, cross(b - a, c - a) pointing out.
/// In this left-handed frame that is clockwise seen from outside; the writer turns the order round.
struct Triangle {
  std::array<Vertex, 3> corners;
};

struct Primitive {
  std::string material;
  std::vector<Triangle> triangles;
};

struct Mesh {
  std::string name;
  int node = -1;  // for rigid meshes, the node that carries it
  std::vector<Primitive> primitives;

  Primitive& PrimitiveFor(const std::string& material);
};

struct Material {
  std::string name;
  glm::vec4 color{1};     // linear RGBA, multiplies the vertex colours
  glm::vec3 emissive{0};  // linear RGB
  glm::vec3 glow{0};      // linear RGB, added at night in the scene's night glow (windows, lamps, signs)
  bool blend = false;
  bool doubleSided = false;
  // Above 0: the faces carry texture coordinates seen from the side, (z, y) times this many per metre,
  // so that a material's texture lies along the body.
  float sideUv = 0;
};

struct ClipEvent {
  std::string name;
  float time = 0;  // seconds
  std::optional<int> number;
  std::optional<std::string> text;
};

/// One bone's local pose at each of the clip's sample times.
struct Track {
  int bone = -1;
  std::vector<glm::quat> rotations;     // empty when the clip does not rotate the bone
  std::vector<glm::vec3> translations;  // empty when the clip does not move the bone
};

struct Clip {
  std::string name;
  float duration = 0;  // seconds
  bool loop = false;
  std::optional<float> speed;  // ground speed in m/s at which the feet plant without sliding
  std::vector<float> times;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

struct Model {
  Skeleton skeleton;
  std::vector<Material> materials;
  std::vector<Mesh> meshes;
  std::vector<Clip> clips;

  Mesh& MeshNamed(const std::string& name);
};

}  // namespace stagor::bake
