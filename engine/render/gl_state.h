#pragma once
// Remembers the GL state the renderer last set, so that runs of draws skip redundant calls. Internal.
#include <cstdint>

namespace stagor {

class Material;
class ShaderProgram;
class Texture;
enum class RenderQueue;

enum class BlendMode { Opaque, Alpha, Additive };

class GlState {
 public:
  /// Forgets everything: the next calls set their state again (after other code touched GL).
  void Reset();
  void UseProgram(const ShaderProgram& program);
  /// Uses the material's program state, blending, depth writes and culling.
  void BindMaterial(const ShaderProgram& program, const Material& material, const Texture& white);
  void SetBlend(BlendMode mode);
  void SetDepth(bool test, bool write);
  void SetCulling(bool cullBack);

 private:
  const ShaderProgram* program_ = nullptr;
  const Material* material_ = nullptr;
  uint64_t materialVersion_ = 0;
  int blend_ = -1, depthTest_ = -1, depthWrite_ = -1, cull_ = -1;
};

}  // namespace stagor
