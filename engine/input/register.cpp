// The input module's start-up: pads, the input table, the frame work, and the window's events.
#include <SDL2/SDL.h>

#include "engine/core/app_services.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/ui_link.h"
#include "engine/platform/application.h"
#include "engine/platform/window.h"
#include "engine/render/render_system.h"

namespace stagor {

namespace {
constexpr const char* kTable = "data/input.json";
bool padsReady = false;

// The window opens after this module starts, so the events are joined at the first pump.
void JoinWindow() {
  InputState& s = InputS();
  RenderSystem* render = RenderSystem::Get();
  if (s.windowPumps || !render) return;
  s.windowPumps = true;
  // A scripted run's clock follows its frames; real input keeps to it (InputState::Pace).
  s.paceRealInput = App::Settings().scripted;
  render->AddEventListener([](const void* event) { Input::HandleEvent(event); });
  Application::SetDisplayHooks({
      .windowSize =
          [] {
            RenderSystem* active = RenderSystem::Get();
            return active ? ScreenSize{active->GetWindow().Width(), active->GetWindow().Height()}
                          : ScreenSize{App::Settings().width, App::Settings().height};
          },
      .displaySize =
          [] {
            const AppSettings& settings = App::Settings();
            if (settings.sizeGiven) return ScreenSize{settings.width, settings.height};
            SDL_DisplayMode mode{};
            if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return ScreenSize{};
            return ScreenSize{mode.w, mode.h};
          },
      .setResolution =
          [](int width, int height, bool fullScreen) {
            // A window that stands for the display takes the size of a full screen and stays a window.
            bool standsIn = App::Settings().sizeGiven && fullScreen;
            if (RenderSystem* active = RenderSystem::Get())
              active->GetWindow().Resize(width, height, fullScreen && !standsIn);
          },
      .setCursorVisible = [](bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); },
      .setCursorLocked =
          [](bool locked) {
            SDL_Window* window = SDL_GetKeyboardFocus();
            if (!window) window = SDL_GetMouseFocus();
            if (window) SDL_SetWindowGrab(window, locked ? SDL_TRUE : SDL_FALSE);
          },
  });
}

void StartInput() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    padsReady = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Gamepads::Added(i);
  } else {
    Log::Warn("gamepads are not available: {}", SDL_GetError());
  }
  if (Content::Exists(kTable)) Input::LoadTable(kTable);
  Input::Install();
  LinkInputToUi();
  App::AddEventPump([] {
    JoinWindow();
    Input::Pump();
  });
}

void StopInput() {
  InputS().windowPumps = false;
  Gamepads::CloseAll();
  if (padsReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  padsReady = false;
}
}  // namespace

void RegisterEngineInput() {
  App::AddStartup(&StartInput);
  App::AddShutdown(&StopInput);
}

}  // namespace stagor
