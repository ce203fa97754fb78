/*
 * Holds a shader name, its defines and a list of named properties, and feeds them to a shader
 * program's slots. Setters replace or append a property and take a new version stamp, by which
 * GlState and Bind tell whether values must be sent again. Program picks the compiled variant, and
 * Bind then walks that program's slots, using SourcesFor to avoid looking names up on each draw.
 * Both keep caches that refresh on use, not when the material changes.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <atomic>

#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace stagor {

namespace {

// What a property the material does not set reads as: colours multiply, so they default to white.
Vec4 DefaultValue(const std::string& name) {
  if (name == "_Color" || name == "_TintColor") return Vec4(1);
  if (name.ends_with("_ST")) return Vec4(1, 1, 0, 0);
  return Vec4(0);
}

// Every change of every material takes the next stamp, so that a stamp names one material's one state.
std::atomic<uint64_t> lastStamp{0};

RenderQueue QueueOf(const std::vector<std::string>& defines) {
  auto has = [&](const char* word) {
    return std::find(defines.begin(), defines.end(), word) != defines.end();
  };
  // Additive wins when both words are present.
  if (has("ADDITIVE")) return RenderQueue::Additive;
  if (has("BLENDED")) return RenderQueue::Blended;
  return RenderQueue::Opaque;
}

}  // namespace

Material::Material(std::string shader, std::vector<std::string> defines) : shader_(std::move(shader)) {
  SetDefines(std::move(defines));
}

// The constructor handles the shader, defines and queue; the rest is copied here. Textures are
// held by pointer, so both materials refer to the same ones. The program and slot caches start
// empty in the copy.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader_, defines_);
  copy->properties_ = properties_;
  copy->doubleSided = doubleSided;
  copy->sortOrder = sortOrder;
  copy->name = name;
  copy->Touch();
  return copy;
}

bool Material::HasDefine(const std::string& define) const {
  return std::find(defines_.begin(), defines_.end(), define) != defines_.end();
}

void Material::SetDefines(std::vector<std::string> defines) {
  defines_ = std::move(defines);
  queue_ = QueueOf(defines_);
  // Makes both cached program variants stale; Program fetches each again when it is next asked
  // for.
  ++definesVersion_;
  Touch();
}

// Stamps come from one counter for all materials, so equal stamps mean the same material in the
// same state, even when one program serves several materials.
void Material::Touch() { version_ = ++lastStamp; }

// Appends the property when the name is new. Properties are not removed or reordered, which lets
// SourcesFor keep their indices, but an append may move the vector, so use the reference before
// the next call.
Material::Property& Material::Find(const std::string& name) {
  for (Property& property : properties_) {
    if (property.name == name) return property;
  }
  properties_.push_back({name});
  return properties_.back();
}

const Material::Property* Material::Lookup(const std::string& name) const {
  for (const Property& property : properties_) {
    if (property.name == name) return &property;
  }
  return nullptr;
}

// Kept in x of the vector, where GetFloat and a float slot in Bind read it.
void Material::SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }

void Material::SetVector(const std::string& name, const Vec4& value) {
  Property& property = Find(name);
  property.value = value;
  property.isTexture = false;
  Touch();
}

void Material::SetMatrix(const std::string& name, const Mat4& value) {
  Property& property = Find(name);
  property.matrix = value;
  property.isTexture = false;
  Touch();
}

Mat4 Material::GetMatrix(const std::string& name) const {
  const Property* property = Lookup(name);
  return property && !property->isTexture ? property->matrix : Mat4(1);
}

void Material::SetTexture(const std::string& name, const Texture* texture) {
  Property& property = Find(name);
  property.texture = texture;
  property.isTexture = true;
  Touch();
}

float Material::GetFloat(const std::string& name, float fallback) const {
  const Property* property = Lookup(name);
  return property && !property->isTexture ? property->value.x : fallback;
}

Vec4 Material::GetVector(const std::string& name, const Vec4& fallback) const {
  const Property* property = Lookup(name);
  return property && !property->isTexture ? property->value : fallback;
}

const Texture* Material::GetTexture(const std::string& name) const {
  const Property* property = Lookup(name);
  return property && property->isTexture ? property->texture : nullptr;
}

// True also for a texture property set to null.
bool Material::Has(const std::string& name) const { return Lookup(name) != nullptr; }

ShaderProgram& Material::Program(ShaderLibrary& library, bool skinned) const {
  Variant& variant = variants_[skinned ? 1 : 0];
  // The skinned and plain variants are cached apart, so alternating between them costs no lookup.
  // Another library or newer defines force a fresh one.
  if (!variant.program || variant.library != &library || variant.definesVersion != definesVersion_) {
    std::vector<std::string> defines = defines_;
    if (skinned) defines.push_back("SKINNED");
    variant.program = &library.Get(shader_, defines);
    variant.library = &library;
    variant.definesVersion = definesVersion_;
  }
  return *variant.program;
}

const Material::SlotSources& Material::SourcesFor(const ShaderProgram& program) const {
  // The first entry is the program's own or, swapped in, the one used longer ago, to be refilled.
  if (sources_[0].program != &program) std::swap(sources_[0], sources_[1]);
  SlotSources& sources = sources_[0];
  // Comparing the count is enough: changing a value leaves indices alone, while a new property may
  // fill a slot that had none.
  if (sources.program == &program && sources.propertyCount == properties_.size()) return sources;
  sources.program = &program;
  sources.propertyCount = properties_.size();
  sources.property.clear();
  sources.fallback.clear();
  for (const MaterialSlot& slot : program.MaterialSlots()) {
    const Property* property = Lookup(slot.name);
    // An index and not a pointer, since properties_ may reallocate; -1 marks a slot the material
    // does not set.
    sources.property.push_back(property ? int(property - properties_.data()) : -1);
    sources.fallback.push_back(DefaultValue(slot.name));
  }
  return sources;
}

// `program` must already be in use, because glUniform calls act on the current program;
// GlState::BindMaterial sees to that.
void Material::Bind(const ShaderProgram& program, const Texture* white) const {
  const SlotSources& sources = SourcesFor(program);
  // A program keeps its uniform values, so they are skipped while its last stamp matches. Binding
  // M, then N, then M again on one program uploads all three times. Texture units are shared
  // between programs, so textures are bound regardless.
  bool uniforms = program.materialStamp != version_;
  program.materialStamp = version_;
  const std::vector<MaterialSlot>& slots = program.MaterialSlots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const MaterialSlot& slot = slots[i];
    const Property* property = sources.property[i] >= 0 ? &properties_[size_t(sources.property[i])] : nullptr;
    if (slot.textureUnit >= 0) {
      const Texture* texture =
          property && property->isTexture && property->texture ? property->texture : white;
      glActiveTexture(GL_TEXTURE0 + slot.textureUnit);
      // A cube slot without a cube map samples black; a flat slot given a cube map samples white.
      if (slot.glType == GL_SAMPLER_CUBE) {
        glBindTexture(GL_TEXTURE_CUBE_MAP, texture && texture->IsCube() ? texture->Id() : 0);
      } else {
        if (texture && texture->IsCube()) texture = white;
        glBindTexture(GL_TEXTURE_2D, texture ? texture->Id() : 0);
      }
      continue;
    }
    if (!uniforms) continue;
    // A property last set as a texture does not count for a numeric slot, which then gets its
    // default.
    Vec4 value = property && !property->isTexture ? property->value : sources.fallback[i];
    switch (slot.glType) {
      case GL_FLOAT:
        glUniform1f(slot.location, value.x);
        break;
      case GL_FLOAT_VEC2:
        glUniform2f(slot.location, value.x, value.y);
        break;
      case GL_FLOAT_VEC3:
        glUniform3f(slot.location, value.x, value.y, value.z);
        break;
      case GL_FLOAT_VEC4:
        glUniform4f(slot.location, value.x, value.y, value.z, value.w);
        break;
      case GL_FLOAT_MAT4: {
        // Matrices have no entry among the vector fallbacks; an unset one is the identity.
        Mat4 matrix = property && !property->isTexture ? property->matrix : Mat4(1);
        glUniformMatrix4fv(slot.location, 1, GL_FALSE, &matrix[0][0]);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace stagor
