#pragma once
// The forward renderer. Each frame: submit draw items, cameras, point lights, lines, ribbons, sprites
// and overlay triangles, then Render() draws every camera (in rising depth) into the picture at render
// size or into its render texture, applies the colour grade and the overlay; PresentTo() scales the
// picture into the window with bars. Submissions are forgotten after Render() or Discard().
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/image.h"
#include "engine/render/immediate.h"
#include "engine/render/overlay.h"
#include "engine/render/render_types.h"

namespace stagor {

class Material;
class Texture;
class RenderTexture;
class ShaderLibrary;

class Renderer {
 public:
  /// Needs a current OpenGL ES 3.0 context. `shaderFolder` holds common.glsl and the other shaders;
  /// throws std::runtime_error when the built-in ones do not build.
  explicit Renderer(const std::string& shaderFolder);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Picks the render size for a window of this size; call once a frame before drawing (cheap).
  void SetWindowSize(int width, int height);
  void SetRenderSizeOptions(const RenderSizeOptions& options);
  int RenderWidth() const;
  int RenderHeight() const;
  /// Where the picture lands in the window: x, y from the top left, width, height (pixels).
  Vec4 PictureRect() const;
  /// A window pixel (from the top left) as a pixel of the picture.
  Vec2 WindowToRender(const Vec2& windowPixel) const;

  void SetEnvironment(const Environment& environment);
  const Environment& GetEnvironment() const;
  void SetColorGrade(const ColorGrade& grade);
  /// Game time in seconds, for shaders that move (water).
  void SetTime(float seconds);

  void Submit(const DrawItem& item);
  void AddCamera(const CameraView& camera);
  void AddPointLight(const PointLight& light);
  void AddProjector(const ProjectorView& projector);
  /// A one-pixel line, for debugging.
  void DrawLine(const Vec3& from, const Vec3& to, const Color& color);
  void DrawRibbon(std::span<const RibbonPoint> points, const Material& material);
  void DrawSprite(const Sprite& sprite, const Material& material);
  /// The 2D layer in pixels of the render size.
  stagor::Overlay& Overlay();

  /// Draws everything submitted since the last Render or Discard. `betweenPasses` runs once, after the
  /// first camera's shadows are handed to the driver and before its main pass, so that this thread can
  /// build the overlay while a driver with threads of its own draws the shadows.
  void Render(const std::function<void()>& betweenPasses = {});
  /// Forgets what was submitted without drawing (headless frames without a screenshot).
  void Discard();
  /// Scales the last picture into the window's framebuffer; the caller then swaps buffers.
  void PresentTo(int windowWidth, int windowHeight);
  /// Waits until the GPU has finished all drawing (for timing).
  void WaitIdle();
  /// Hands the commands given so far to the driver to draw, without waiting for them.
  void Flush();
  /// The last picture, rows from the top.
  Image Capture() const;

  /// Counts of the last Render().
  const RenderStats& Stats() const;
  ShaderLibrary& Shaders();
  /// A 1x1 white texture, what materials without a texture sample.
  const Texture& White() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stagor
