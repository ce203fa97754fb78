/*
 * Filters GL state changes by comparing each request with the value last set and calling GL only
 * on a difference. The cached integers start at -1, which equals no real setting, so the first
 * request after Reset reaches GL. BindMaterial builds on the other setters, and state changed
 * behind this object's back needs a Reset.
 */
#include "engine/render/gl_state.h"

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace stagor {

void GlState::Reset() { *this = GlState(); }

void GlState::UseProgram(const ShaderProgram& program) {
  if (program_ == &program) return;
  glUseProgram(program.Id());
  program_ = &program;
  // Uniforms belong to a program, so a material bound under the previous one has to be bound
  // again.
  material_ = nullptr;
}

void GlState::BindMaterial(const ShaderProgram& program, const Material& material, const Texture& white) {
  UseProgram(program);
  if (material_ != &material || materialVersion_ != material.Version()) {
    material.Bind(program, &white);
    material_ = &material;
    materialVersion_ = material.Version();
  }
  // Set outside the version check, since `doubleSided` can change without giving the material a
  // new version.
  RenderQueue queue = material.Queue();
  SetBlend(queue == RenderQueue::Additive  ? BlendMode::Additive
           : queue == RenderQueue::Blended ? BlendMode::Alpha
                                           : BlendMode::Opaque);
  SetDepth(true, queue == RenderQueue::Opaque);
  SetCulling(!material.doubleSided);
}

void GlState::SetBlend(BlendMode mode) {
  if (blend_ == int(mode)) return;
  blend_ = int(mode);
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Alpha stays that of the first surface, so a screenshot of the picture stays opaque.
  if (mode == BlendMode::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void GlState::SetDepth(bool test, bool write) {
  if (depthTest_ != int(test)) {
    test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    depthTest_ = test;
  }
  if (depthWrite_ != int(write)) {
    glDepthMask(write ? GL_TRUE : GL_FALSE);
    depthWrite_ = write;
  }
}

void GlState::SetCulling(bool cullBack) {
  if (cull_ == int(cullBack)) return;
  cullBack ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  cull_ = cullBack;
}

}  // namespace stagor
