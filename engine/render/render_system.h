#pragma once
// Connects the renderer to the frame: opens the window at start-up, pumps its events, draws every
// enabled camera with the scene's renderers and lights in the render phase, and takes screenshots.
// A frame's picture reaches the window in the next frame's render phase. Headless, it draws only for a
// screenshot.
#include <functional>
#include <memory>

#include "engine/core/world.h"

namespace stagor {

class Renderer;
class Window;

class RenderSystem : public EngineSystem {
 public:
  /// Opens the window and the renderer as App::Settings() asks. Throws DisplayError with a clear text.
  static void Start();
  static void Stop();
  /// nullptr before Start or after Stop.
  static RenderSystem* Get();

  Renderer& GetRenderer() { return *renderer_; }
  Window& GetWindow() { return *window_; }
  /// Receives each raw window event (a `const SDL_Event*`, see engine/platform/sdl_event.h).
  void AddEventListener(std::function<void(const void* sdlEvent)> listener);
  /// Receives each window event as the input hands it on: in a scripted run real input keeps to the run's
  /// clock, so a listener here sees it in step with the input's buttons and pointer (a click that
  /// focuses a text field comes before the typing that follows it).
  void AddHandedEventListener(std::function<void(const void* sdlEvent)> listener);
  /// Called by the input for each event it hands on.
  void HandOn(const void* sdlEvent);

  /// Called in every drawing, after the scene is submitted, to add the 2D layer (the UI).
  void AddOverlayDrawer(std::function<void(Renderer&)> drawer);

  /// Submits the scene and draws one picture now.
  void Draw();
  bool Screenshot(const std::string& path);

  void OnRender() override;

  ~RenderSystem() override;

 private:
  RenderSystem() = default;
  void Pump();
  /// Puts the picture drawn last into the window.
  void Show();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::function<void(const void*)>> listeners_;
  std::vector<std::function<void(const void*)>> handedListeners_;
  std::vector<std::function<void(Renderer&)>> overlayDrawers_;
  bool pictureWaiting_ = false;  // drawn and handed to the driver, not yet in the window
};

}  // namespace stagor
