#pragma once
// The game's one window and its OpenGL ES 3.0 context. SDL stays behind this header: events reach the
// caller as opaque pointers that engine/platform/sdl_event.h turns back into SDL_Event.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace stagor {

/// No display, no usable video driver or no OpenGL ES 3.0: the text says which and what to do.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title = "Stagor";
  int width = 1280;  // pixels
  int height = 720;
  /// Needs no display: the context lives on an offscreen surface and nothing is shown.
  bool headless = false;
  /// Off under scripts, so that frames run as fast as the machine allows.
  bool vsync = true;
  bool resizable = true;
};

class Window {
 public:
  /// Opens the window and makes its context current. Throws DisplayError.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Drawable size in pixels; follows resizing.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Headless() const { return headless_; }
  /// Renderer and version of the context, for logs.
  std::string Describe() const;

  void SetVsync(bool on);
  /// A new size in pixels; full screen takes the desktop's own mode.
  void Resize(int width, int height, bool fullScreen);
  void SetTitle(const std::string& title);
  /// Shows the back buffer.
  void Present();

  /// Hands every pending event to `handler` as a `const SDL_Event*`. Size changes and the close button
  /// are noted here before the handler sees them.
  void PumpEvents(const std::function<void(const void* sdlEvent)>& handler);
  /// True once the user closed the window or the system asked the program to quit.
  bool QuitRequested() const { return quitRequested_; }

 private:
  Window() = default;
  void UpdateSize();

  struct Handles;
  std::unique_ptr<Handles> handles_;
  int width_ = 0, height_ = 0;
  bool headless_ = false;
  bool quitRequested_ = false;
};

}  // namespace stagor
