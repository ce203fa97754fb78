#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <cstdlib>

namespace stagor {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // The video system stays up until the process ends: unloading the drivers' libraries would hide
    // where their own allocations came from from the leak checker.
  }
};

namespace {

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The scene is drawn into targets of its own; the window only receives the finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // Headless runs need no display: the offscreen driver gives a context through EGL on Mesa.
  if (options.headless && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The press that brings the window to the front also counts, so a first drag already turns the view.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw DisplayError(fmt::format(
        "No display: the video system could not start ({}). Run under a desktop or Xvfb, or pass --headless.",
        SDL_GetError()));
  }
  std::unique_ptr<Window> result(new Window());
  result->handles_ = std::make_unique<Handles>();
  result->headless_ = options.headless;
  AskForContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  if (options.resizable && !options.headless) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    throw DisplayError(fmt::format("No window: {} (video driver {}).", SDL_GetError(),
                                   SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none"));
  }
  result->handles_->window = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    throw DisplayError(fmt::format(
        "No OpenGL ES 3.0: the context could not be made ({}). Install Mesa's drivers (libgl1-mesa-dri) "
        "or use a GPU that offers OpenGL ES 3.0.",
        SDL_GetError()));
  }
  result->handles_->context = context;
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version || std::string(version).find("OpenGL ES 3") == std::string::npos) {
    throw DisplayError(
        fmt::format("No OpenGL ES 3.0: the context offers \"{}\".", version ? version : "nothing"));
  }
  result->SetVsync(options.vsync);
  result->UpdateSize();
  return result;
}

Window::~Window() = default;

std::string Window::Describe() const {
  auto text = [](GLenum name) {
    const char* value = reinterpret_cast<const char*>(glGetString(name));
    return value ? value : "?";
  };
  return fmt::format("{} on {} ({}), {}x{}{}", text(GL_VERSION), text(GL_RENDERER),
                     SDL_GetCurrentVideoDriver(), width_, height_, headless_ ? ", headless" : "");
}

void Window::SetVsync(bool on) {
  // Adaptive first, then plain; a driver that refuses both simply runs unsynchronised.
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Resize(int width, int height, bool fullScreen) {
  SDL_SetWindowFullscreen(handles_->window, fullScreen && !headless_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullScreen) SDL_SetWindowSize(handles_->window, width, height);
  UpdateSize();
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(handles_->window, title.c_str()); }

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(handles_->window, &width_, &height_);
  if (width_ <= 0 || height_ <= 0) SDL_GetWindowSize(handles_->window, &width_, &height_);
}

void Window::PumpEvents(const std::function<void(const void* sdlEvent)>& handler) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
    if (handler) handler(&event);
  }
}

}  // namespace stagor
