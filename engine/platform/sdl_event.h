#pragma once
// For the few files that read raw window events (the input module): turns the opaque pointer that
// Window::PumpEvents hands out back into SDL's event.
#include <SDL2/SDL_events.h>

namespace stagor {

inline const SDL_Event& AsSdlEvent(const void* event) { return *static_cast<const SDL_Event*>(event); }

}  // namespace stagor
