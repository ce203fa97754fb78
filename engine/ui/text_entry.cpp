// The one file of the UI that reads the window's events, as the input hands them on: text input and
// editing keys.
#include "engine/ui/text_entry.h"

#include <SDL2/SDL_keyboard.h>

#include "engine/platform/sdl_event.h"
#include "engine/render/render_system.h"

namespace stagor::ui {

namespace {
// Typed characters come only from SDL_TEXTINPUT. Letter keys fall through to default, as queuing
// their key events too would enter them twice.
void OnWindowEvent(const void* raw) {
  if (!TextEntry::Active()) return;
  const SDL_Event& event = AsSdlEvent(raw);
  if (event.type == SDL_TEXTINPUT) {
    TextEntry::Push({TextEdit::Insert, event.text.text});
    return;
  }
  // Repeats of a held key are not filtered out, so holding Backspace or an arrow keeps queuing
  // edits.
  if (event.type != SDL_KEYDOWN) return;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      TextEntry::Push({TextEdit::Backspace, {}});
      break;
    case SDLK_DELETE:
      TextEntry::Push({TextEdit::Delete, {}});
      break;
    case SDLK_LEFT:
      TextEntry::Push({TextEdit::Left, {}});
      break;
    case SDLK_RIGHT:
      TextEntry::Push({TextEdit::Right, {}});
      break;
    case SDLK_HOME:
      TextEntry::Push({TextEdit::Home, {}});
      break;
    case SDLK_END:
      TextEntry::Push({TextEdit::End, {}});
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      TextEntry::Push({TextEdit::Submit, {}});
      break;
    case SDLK_ESCAPE:
      TextEntry::Push({TextEdit::Cancel, {}});
      break;
    default:
      break;
  }
}
}  // namespace

void TextEntry::Install() {
  if (RenderSystem* render = RenderSystem::Get()) render->AddHandedEventListener(OnWindowEvent);
}

void TextEntry::Begin() {
  // A second Begin keeps the edits already queued. Calls are not counted, so one End closes any
  // number of them.
  if (active_) return;
  active_ = true;
  queue_.clear();
  if (RenderSystem::Get()) SDL_StartTextInput();
}

void TextEntry::End() {
  if (!active_) return;
  active_ = false;
  // Edits not yet taken are lost, so call Take before End if they matter.
  queue_.clear();
  if (RenderSystem::Get()) SDL_StopTextInput();
}

void TextEntry::Push(TextEdit edit) {
  if (active_) queue_.push_back(std::move(edit));
}

std::vector<TextEdit> TextEntry::Take() {
  std::vector<TextEdit> taken;
  // The swap empties the queue and keeps the typing order; edits pushed while the caller walks the
  // result wait for the next Take.
  taken.swap(queue_);
  return taken;
}

}  // namespace stagor::ui
