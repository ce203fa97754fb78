#pragma once
// Shader programs built from content/shaders: common.glsl, then the named file, each compiled once per
// set of defines. See docs/formats/render.md.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stagor {

/// A uniform that materials fill (its name does not start with "u"): what the program expects.
struct MaterialSlot {
  std::string name;
  int location = -1;
  uint32_t glType = 0;   // GL_FLOAT, GL_FLOAT_VEC4, GL_SAMPLER_2D, ...
  int textureUnit = -1;  // for samplers
};

class ShaderProgram {
 public:
  ShaderProgram(uint32_t id, std::string key);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  uint32_t Id() const { return id_; }
  /// "lit SKINNED TEXTURED": the file and its sorted defines.
  const std::string& Key() const { return key_; }
  /// -1 when the program has no such active uniform.
  int Location(const char* name) const;
  const std::vector<MaterialSlot>& MaterialSlots() const { return slots_; }
  /// The locations the draw queue sets on every draw, looked up once: -1 when absent.
  int ReceiveShadowsLocation() const { return receiveShadows_; }
  int BonesLocation() const { return bones_; }

  /// A program keeps its uniforms' values while other programs are in use: the stamp of the material
  /// state they were last set from (Material::Version(), unique among all materials), 0 for none.
  mutable uint64_t materialStamp = 0;
  /// The value uReceiveShadows holds now, -1 before it is first set.
  mutable float receiveShadows = -1;

 private:
  uint32_t id_;
  std::string key_;
  std::unordered_map<std::string, int> locations_;
  std::vector<MaterialSlot> slots_;
  int receiveShadows_ = -1, bones_ = -1;
};

/// Texture units that the engine's own samplers take; materials use the units below them.
inline constexpr int kShadowMapUnit = 7;
/// Binding point of the Frame uniform block.
inline constexpr int kFrameBlockBinding = 0;
/// Bones a skinned draw may use (uBones holds three rows for each).
inline constexpr int kMaxBones = 64;

class ShaderLibrary {
 public:
  /// `folder` holds common.glsl and the shaders; sources are read when a program is first asked for.
  explicit ShaderLibrary(std::string folder);
  ~ShaderLibrary();

  /// The program for a shader file name and its defines (order does not matter). Throws
  /// std::runtime_error with the compiler's log, the file and the defines when it does not build.
  ShaderProgram& Get(const std::string& name, const std::vector<std::string>& defines);
  const std::string& Folder() const { return folder_; }

 private:
  std::string Source(const std::string& name);

  std::string folder_;
  std::unordered_map<std::string, std::string> sources_;
  std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace stagor
