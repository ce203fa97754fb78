/*
 * Builds GL programs from shader text and caches them by name and defines. ShaderLibrary::Get
 * joins the sources, compiles them once per stage, links them and hands the program id to a
 * ShaderProgram, which lists its uniforms, assigns texture units and deletes the program at its
 * end. A GL context must be current for building and for destruction alike.
 */
#include "engine/render/shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/render/gl.h"

namespace stagor {

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot read the shader", path));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

uint32_t Compile(GLenum stage, const std::string& source, const std::string& what) {
  uint32_t shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log must be read before the shader is deleted; text beyond the buffer is cut off.
    char log[4096] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("{} ({} stage) does not compile:\n{}", what,
                                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(uint32_t id, std::string key) : id_(id), key_(std::move(key)) {
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  // glUniform1i acts on the program in use, so this one is bound here and stays bound after the
  // constructor.
  glUseProgram(id);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, i, sizeof name, nullptr, &size, &type, name);
    int location = glGetUniformLocation(id, name);
    if (location < 0) continue;  // a member of the Frame block
    std::string text = name;
    // GL reports an array by its first element, so "uBones[0]" is stored as "uBones", the name
    // Location is asked for.
    if (text.size() > 3 && text.ends_with("[0]")) text.resize(text.size() - 3);
    locations_[text] = location;
    bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE;
    // Samplers of different types may not share a unit in a draw. The shadow map has its fixed one
    // and the others count up from 0: uShadowMap, uSky, albedo would get 7, 0, 1.
    if (text == "uShadowMap")
      glUniform1i(location, kShadowMapUnit);
    else if (sampler && text[0] == 'u')
      glUniform1i(location, unit++);
    if (text[0] == 'u') continue;
    MaterialSlot slot{text, location, type, -1};
    if (sampler) {
      slot.textureUnit = unit++;
      glUniform1i(location, slot.textureUnit);
    }
    slots_.push_back(slot);
  }
  receiveShadows_ = Location("uReceiveShadows");
  bones_ = Location("uBones");
  // The binding is kept in the program, so setting it once is enough; GLSL ES 3.00 cannot state it
  // in the shader.
  GLuint block = glGetUniformBlockIndex(id, "Frame");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, kFrameBlockBinding);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id_); }

int ShaderProgram::Location(const char* name) const {
  // GL ignores a uniform set at location -1, so callers need not test for absence.
  auto found = locations_.find(name);
  return found == locations_.end() ? -1 : found->second;
}

ShaderLibrary::ShaderLibrary(std::string folder) : folder_(std::move(folder)) {}
ShaderLibrary::~ShaderLibrary() = default;

std::string ShaderLibrary::Source(const std::string& name) {
  auto found = sources_.find(name);
  if (found != sources_.end()) return found->second;
  // The file is read before the entry is made, so a failed read leaves nothing cached and the next
  // call tries again.
  return sources_[name] = ReadText(folder_ + "/" + name + ".glsl");
}

ShaderProgram& ShaderLibrary::Get(const std::string& name, const std::vector<std::string>& defines) {
  std::vector<std::string> sorted = defines;
  std::sort(sorted.begin(), sorted.end());
  // Sorted and without repeats, so {TEXTURED, SKINNED, SKINNED} for "lit" gives the key "lit
  // SKINNED TEXTURED", as does {SKINNED, TEXTURED}.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::string key = name;
  for (const std::string& define : sorted) key += " " + define;
  auto found = programs_.find(key);
  if (found != programs_.end()) return *found->second;

  // The version must be the first line of the source, ahead of the defines.
  std::string header = "#version 300 es\n";
  header += fmt::format("#define MAX_BONES {}\n", kMaxBones);
  for (const std::string& define : sorted) header += "#define " + define + "\n";
  // The #line marks restart the count, so log messages name source 0 for common and 1 for the
  // named file, with that file's own line numbers.
  std::string body = Source("common") + "\n#line 1 1\n" + Source(name);
  std::string what = fmt::format("{}/{}.glsl [{}]", folder_, name, key);
  uint32_t vertex = Compile(GL_VERTEX_SHADER, header + "#define VERTEX\n#line 1 0\n" + body, what);
  uint32_t fragment = Compile(GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n#line 1 0\n" + body, what);
  uint32_t program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked here; GL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[4096] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("{} does not link:\n{}", what, log));
  }
  // Added only after a successful link, so the look-up above cannot meet an empty entry. The
  // reference returned stays valid when the map grows, as the program lives behind a pointer.
  auto& slot = programs_[key];
  slot = std::make_unique<ShaderProgram>(program, key);
  return *slot;
}

}  // namespace stagor
