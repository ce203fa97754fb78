#pragma once
// A material: a shader file with defines and the values of its properties, set by name ("_Color",
// "_EmissionColor", "_MainTex"). Renderers share one material, or take their own copy to change it alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace stagor {

class Texture;
class ShaderProgram;
class ShaderLibrary;

/// Where a material is drawn, from its defines: BLENDED and ADDITIVE are transparent and sorted.
enum class RenderQueue { Opaque, Blended, Additive };

class Material {
 public:
  /// `defines` are words such as TEXTURED, BLENDED, ADDITIVE, POINT_LIGHTS. SKINNED is added by the
  /// renderer for skinned draws and need not be given.
  explicit Material(std::string shader = "lit", std::vector<std::string> defines = {});

  /// A copy with the same shader, defines and values, to be changed without touching this one.
  std::shared_ptr<Material> Clone() const;

  const std::string& Shader() const { return shader_; }
  const std::vector<std::string>& Defines() const { return defines_; }
  bool HasDefine(const std::string& define) const;
  void SetDefines(std::vector<std::string> defines);
  RenderQueue Queue() const { return queue_; }

  void SetFloat(const std::string& name, float value);
  void SetVector(const std::string& name, const Vec4& value);
  void SetColor(const std::string& name, const Color& value) { SetVector(name, value); }
  /// The texture must outlive its use by this material; nullptr gives white.
  void SetTexture(const std::string& name, const Texture* texture);
  /// A 4x4 matrix uniform (a projection that a shader samples a texture through).
  void SetMatrix(const std::string& name, const Mat4& value);
  Mat4 GetMatrix(const std::string& name) const;
  float GetFloat(const std::string& name, float fallback = 0) const;
  Vec4 GetVector(const std::string& name, const Vec4& fallback = Vec4(0)) const;
  Color GetColor(const std::string& name) const { return GetVector(name, Color(1)); }
  const Texture* GetTexture(const std::string& name) const;
  bool Has(const std::string& name) const;

  /// Faces seen from behind are drawn too.
  bool doubleSided = false;
  /// Drawn among others of its queue in rising order (before distance sorting for transparent ones).
  int sortOrder = 0;
  std::string name;

  // For the renderer: the program for this material, with SKINNED or not, looked up once.
  ShaderProgram& Program(ShaderLibrary& library, bool skinned) const;
  /// Binds the textures of `program`'s samplers and sets its other material uniforms from this material
  /// or their defaults, unless the program still holds this material's present values.
  void Bind(const ShaderProgram& program, const Texture* white) const;
  /// Rises with every change, so cached state can tell it is stale; no two materials share a value.
  uint64_t Version() const { return version_; }

 private:
  struct Property {
    std::string name;
    Vec4 value{0};
    const Texture* texture = nullptr;
    bool isTexture = false;
    Mat4 matrix{1};
  };
  Property& Find(const std::string& name);
  const Property* Lookup(const std::string& name) const;
  void Touch();

  std::string shader_;
  std::vector<std::string> defines_;
  RenderQueue queue_ = RenderQueue::Opaque;
  std::vector<Property> properties_;
  uint64_t version_ = 0;
  // The program of each variant (plain, skinned), looked up again when the defines change.
  struct Variant {
    ShaderProgram* program = nullptr;
    ShaderLibrary* library = nullptr;
    uint64_t definesVersion = ~0ull;
  };
  mutable Variant variants_[2];
  uint64_t definesVersion_ = 0;
  // Which property fills each of a program's slots (-1: its default), found once for the last two
  // programs this material was bound with, and again when a property is added.
  struct SlotSources {
    const ShaderProgram* program = nullptr;
    size_t propertyCount = 0;
    std::vector<int> property;
    std::vector<Vec4> fallback;
  };
  const SlotSources& SourcesFor(const ShaderProgram& program) const;
  mutable SlotSources sources_[2];
};

}  // namespace stagor
