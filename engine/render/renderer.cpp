/*
 * Collects a frame's submissions in lists and turns them into one picture. Render sorts and draws
 * the cameras, grades or scales their scene texture into a second one when needed, lays the
 * overlay on top and then empties the lists. It leaves a pointer to the finished picture, which
 * PresentTo and Capture read later, so neither has anything to read before the first Render. Sizes
 * flow one way: the window size and options give the render size, and that gives the scene size.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/gl.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shapes.h"
#include "engine/render/vertex_layout.h"

namespace stagor {

namespace {

// A coarse sphere: the sky's colour is worked out per vertex and varies slowly.
constexpr int kSkySegments = 24, kSkyRings = 12;
constexpr float kSmallestSceneScale = 0.25f;

}  // namespace

Renderer::Impl::Impl(const std::string& shaderFolder) : shaders(shaderFolder) {
  const uint8_t whitePixel[] = {255, 255, 255, 255};
  // Made before the queue, whose constructor is handed this texture.
  white = std::make_unique<Texture>(1, 1, TextureFormat::Rgba8, whitePixel);
  queue = std::make_unique<DrawQueue>(shaders, state, *white);
  overlay = std::make_unique<stagor::Overlay>(shaders);
  skyDome = std::make_unique<Mesh>(SphereMesh(kSkySegments, kSkyRings));
  skyProgram = &shaders.Get("sky", {});
  gradeProgram = &shaders.Get("grade", {});
  scaleProgram = &shaders.Get("grade", {"SCALE_ONLY"});
  lineMaterial.Program(shaders, false);
  glGenBuffers(1, &frameBuffer);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
  // Only reserves the storage; its contents are undefined until a FrameBlock is written.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBlockBinding, frameBuffer);
  InstanceData one = MakeInstance(Mat4(1), Color(1));
  glGenBuffers(1, &singleInstance);
  glBindBuffer(GL_ARRAY_BUFFER, singleInstance);
  glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STATIC_DRAW);
  glGenVertexArrays(1, &emptyArray);
  // Arrays a mesh lacks read these: normals up, white, an identity world and no tint.
  glVertexAttrib4f(kNormalAttribute, 0, 1, 0, 0);
  glVertexAttrib4f(kColorAttribute, 1, 1, 1, 1);
  // The comparisons become 0 or 1, so row 0 is (1, 0, 0, 0), row 1 (0, 1, 0, 0) and row 2 (0, 0,
  // 1, 0); the fourth component, the translation, stays 0.
  for (int row = 0; row < 3; ++row) {
    glVertexAttrib4f(kWorldRowsAttribute + row, row == 0, row == 1, row == 2, 0);
  }
  glVertexAttrib4f(kTintAttribute, 1, 1, 1, 1);
  // Equal depth passes too, so a surface drawn again at the same depth is not rejected, as GL's
  // default GL_LESS would do.
  glDepthFunc(GL_LEQUAL);
  ResizeTargets();
}

// Derives the cameras' size from the render size: 1280x720 at a scale of 0.75 gives a scene of
// 960x540. The graded texture keeps the full render size, so the overlay loses no sharpness.
void Renderer::Impl::ResizeTargets() {
  float scale = std::clamp(sizeOptions.sceneScale, kSmallestSceneScale, 1.0f);
  sceneWidth = std::max(1, int(std::lround(float(renderWidth) * scale)));
  sceneHeight = std::max(1, int(std::lround(float(renderHeight) * scale)));
  // Both textures are made together, so testing one is enough. Later calls resize the same
  // objects, which keeps the raw `picture` pointer valid.
  if (!scene) {
    scene = std::make_unique<RenderTexture>(sceneWidth, sceneHeight);
    graded = std::make_unique<RenderTexture>(renderWidth, renderHeight);
  }
  scene->Resize(sceneWidth, sceneHeight);
  graded->Resize(renderWidth, renderHeight);
}

Renderer::Renderer(const std::string& shaderFolder) : impl_(std::make_unique<Impl>(shaderFolder)) {}

// The body runs while impl_ is still alive, so the names can be read. The GL context must still be
// current; RenderSystem ensures this by declaring its window before its renderer, since members
// are destroyed in reverse order.
Renderer::~Renderer() {
  glDeleteBuffers(1, &impl_->frameBuffer);
  glDeleteBuffers(1, &impl_->singleInstance);
  glDeleteVertexArrays(1, &impl_->emptyArray);
}

void Renderer::SetWindowSize(int width, int height) {
  Impl& r = *impl_;
  // A window reported with a zero side counts as one pixel, which keeps the aspect division
  // finite.
  r.windowWidth = std::max(width, 1);
  r.windowHeight = std::max(height, 1);
  float aspect = std::clamp(float(r.windowWidth) / float(r.windowHeight), r.sizeOptions.minAspect,
                            r.sizeOptions.maxAspect);
  // A fixed height makes the picture independent of the window's size but not of its shape: with
  // height 360, a 1280x720 window gives 640x360.
  r.renderHeight = r.sizeOptions.height > 0 ? r.sizeOptions.height : r.windowHeight;
  r.renderWidth = std::max(1, int(std::lround(float(r.renderHeight) * aspect)));
  r.ResizeTargets();
}

void Renderer::SetRenderSizeOptions(const RenderSizeOptions& options) {
  impl_->sizeOptions = options;
  // Applies the new options at once, using the window size last given.
  SetWindowSize(impl_->windowWidth, impl_->windowHeight);
}

int Renderer::RenderWidth() const { return impl_->renderWidth; }
int Renderer::RenderHeight() const { return impl_->renderHeight; }

// Fits the whole picture into the window and centres it. A 1000x1000 window has aspect 1, raised
// to the minimum of 4:3, so the picture is 1333x1000; it is scaled by about 0.75 to 1000x750 and
// sits at y = 125, with bars above and below.
Vec4 Renderer::PictureRect() const {
  const Impl& r = *impl_;
  float scale =
      std::min(float(r.windowWidth) / float(r.renderWidth), float(r.windowHeight) / float(r.renderHeight));
  float width = float(r.renderWidth) * scale, height = float(r.renderHeight) * scale;
  return Vec4(std::round((float(r.windowWidth) - width) * 0.5f),
              std::round((float(r.windowHeight) - height) * 0.5f), std::round(width), std::round(height));
}

// Nothing is clamped: a pixel in the bars gives a coordinate below 0 or beyond the render size.
Vec2 Renderer::WindowToRender(const Vec2& windowPixel) const {
  Vec4 rect = PictureRect();
  return (windowPixel - Vec2(rect.x, rect.y)) / Vec2(rect.z, rect.w) *
         Vec2(impl_->renderWidth, impl_->renderHeight);
}

// Environment, grade and time stay until set again; Discard empties only what was submitted.
void Renderer::SetEnvironment(const Environment& environment) { impl_->environment = environment; }
const Environment& Renderer::GetEnvironment() const { return impl_->environment; }
void Renderer::SetColorGrade(const ColorGrade& grade) { impl_->grade = grade; }
void Renderer::SetTime(float seconds) { impl_->time = seconds; }
void Renderer::Submit(const DrawItem& item) { impl_->queue->Add(item); }
void Renderer::AddCamera(const CameraView& camera) { impl_->cameras.push_back(camera); }
void Renderer::AddPointLight(const PointLight& light) { impl_->lights.push_back(light); }
void Renderer::AddProjector(const ProjectorView& projector) { impl_->projectors.push_back(projector); }
void Renderer::DrawLine(const Vec3& from, const Vec3& to, const Color& color) {
  impl_->immediate.AddLine(from, to, color);
}
void Renderer::DrawRibbon(std::span<const RibbonPoint> points, const Material& material) {
  impl_->immediate.AddRibbon(points, material);
}
void Renderer::DrawSprite(const Sprite& sprite, const Material& material) {
  impl_->immediate.AddSprite(sprite, material);
}
stagor::Overlay& Renderer::Overlay() { return *impl_->overlay; }
const RenderStats& Renderer::Stats() const { return impl_->stats; }
ShaderLibrary& Renderer::Shaders() { return impl_->shaders; }
const Texture& Renderer::White() const { return *impl_->white; }

void Renderer::Discard() {
  Impl& r = *impl_;
  // Counted before the queue is cleared, so a frame without drawing still reports its items.
  r.stats.items = uint32_t(r.queue->Count());
  r.queue->Clear();
  r.cameras.clear();
  r.lights.clear();
  r.projectors.clear();
  r.immediate.Clear();
  r.overlay->Discard();
}

void Renderer::Impl::RunBetweenPasses() {
  if (!betweenPasses) return;
  const std::function<void()>* work = betweenPasses;
  // Cleared before the work runs, so that later calls return at once and the work happens a single
  // time per Render.
  betweenPasses = nullptr;
  // Render's default argument is an empty function, and calling one would throw.
  if (!*work) return;
  glFlush();
  (*work)();
  state.Reset();  // the work may have bound textures (uploads) or other state
}

void Renderer::Render(const std::function<void()>& betweenPasses) {
  Impl& r = *impl_;
  // Points at the caller's function, which lives only as long as this call.
  r.betweenPasses = &betweenPasses;
  r.stats = {};
  r.state.Reset();
  // Stable, so cameras of equal depth draw in the order they were added: depths 0, 0, -1 become
  // -1, then the first 0, then the second.
  std::stable_sort(r.cameras.begin(), r.cameras.end(),
                   [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; });
  // Without a camera that draws into the picture, it shows the fog colour rather than last frame.
  bool anyOnPicture = std::any_of(r.cameras.begin(), r.cameras.end(), [](auto& c) { return !c.target; });
  if (!anyOnPicture) {
    glBindFramebuffer(GL_FRAMEBUFFER, r.scene->Framebuffer());
    glClearColor(r.environment.fogColor.r, r.environment.fogColor.g, r.environment.fogColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const CameraView& camera : r.cameras) r.DrawCamera(camera);
  r.RunBetweenPasses();  // without a camera
  // Without a grade and at equal sizes the full-screen pass is skipped, and the overlay goes
  // straight onto the scene texture.
  r.picture = r.scene.get();
  bool scaled = r.sceneWidth != r.renderWidth || r.sceneHeight != r.renderHeight;
  if (r.grade.enabled || scaled) {
    glBindFramebuffer(GL_FRAMEBUFFER, r.graded->Framebuffer());
    glViewport(0, 0, r.renderWidth, r.renderHeight);
    r.state.SetDepth(false, false);
    r.state.SetBlend(BlendMode::Opaque);
    r.state.SetCulling(false);
    // One pass does both jobs: when the grade is on, its program also fills the full-size target
    // from the smaller scene.
    ShaderProgram& program = r.grade.enabled ? *r.gradeProgram : *r.scaleProgram;
    r.state.UseProgram(program);
    const ColorGrade& g = r.grade;
    if (r.grade.enabled) {
      glUniform4f(program.Location("uTint"), g.tint.r, g.tint.g, g.tint.b, g.tint.a);
      glUniform4f(program.Location("uGrade"), g.saturation, g.contrast, g.vignette, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, r.scene->Id());
    glBindVertexArray(r.emptyArray);
    // The array object has no vertex buffers; the draw supplies only three vertex indices for the
    // full-screen triangle.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++r.stats.drawCalls;
    r.picture = r.graded.get();
  }
  // Set again because a skipped pass leaves whatever framebuffer and viewport the cameras used
  // last.
  glBindFramebuffer(GL_FRAMEBUFFER, r.picture->Framebuffer());
  glViewport(0, 0, r.renderWidth, r.renderHeight);
  r.overlay->Flush(r.renderWidth, r.renderHeight, *r.white, r.stats);
  r.state.Reset();
  // Discard overwrites the item count, so this frame's figures are saved around it.
  RenderStats kept = r.stats;
  Discard();
  r.stats = kept;
}

void Renderer::PresentTo(int windowWidth, int windowHeight) {
  Impl& r = *impl_;
  if (!r.picture) return;
  SetWindowSize(windowWidth, windowHeight);
  Vec4 rect = PictureRect();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, r.picture->Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor box left on would cut both the clear and the blit.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // The window counts rows from the bottom; the bars are what the clear left.
  int x = int(rect.x), y = windowHeight - int(rect.y) - int(rect.w);
  // At equal size each pixel is copied exactly; otherwise linear filtering smooths the scaling.
  bool same = int(rect.z) == r.picture->Width() && int(rect.w) == r.picture->Height();
  glBlitFramebuffer(0, 0, r.picture->Width(), r.picture->Height(), x, y, x + int(rect.z), y + int(rect.w),
                    GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::WaitIdle() { glFinish(); }
void Renderer::Flush() { glFlush(); }

// Reads the picture with its overlay, at render size and without the window's bars. The read waits
// for the drawing to finish. Before the first Render the image comes back empty.
Image Renderer::Capture() const {
  const Impl& r = *impl_;
  Image image;
  if (!r.picture) return image;
  image.width = r.picture->Width();
  image.height = r.picture->Height();
  image.rgba.resize(size_t(image.width) * image.height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, r.picture->Framebuffer());
  // Keeps rows tightly packed as the buffer expects: an alignment of 8 would pad a 3-pixel row
  // from 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL gives the bottom row first.
  size_t row = size_t(image.width) * 4;
  // Swaps row y with its mirror row. With 5 rows, 0 and 4 then 1 and 3 trade places, and the
  // middle one stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                     image.rgba.end() - (y + 1) * row);
  }
  return image;
}

}  // namespace stagor
