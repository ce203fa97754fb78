// The play-script command that works on-screen controls: click "PATH" presses the left mouse button on
// the centre of the active UI object whose path ends so, and releases it in the next frame, through the
// window's event path like a real click. While a full cover is up, its one control ("SKIP", "CLOSE") is
// clicked by its label, also in a run that draws nothing.
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/core/app_services.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/cover_painter.h"

namespace stagor {

namespace {
constexpr float kClickSeconds = 2.0f / 60.0f;  // down for a frame, up in the next
}

void RegisterUiCommands() {
  App::AddScriptCommand("click", [](const std::vector<std::string>& w) {
    if (w.size() != 2) throw std::invalid_argument("usage: click \"PATH\"");
    // Found in window pixels, as the input's fingers measure.
    ScreenCover& cover = App::Cover();
    std::optional<ScreenRect> rect;
    if (cover.active && cover.full && !cover.control.empty() && w[1] == cover.control) {
      // Where the painter puts it; noted for the cover to tell the click, since nothing may have drawn it.
      ScreenSize window = Application::WindowSize();
      PixelRect control = CoverPainter::ControlRect(cover, window.width, window.height);
      cover.controlRect[0] = control.x;
      cover.controlRect[1] = control.y;
      cover.controlRect[2] = control.width;
      cover.controlRect[3] = control.height;
      rect = ScreenRect{control.x, control.y, control.width, control.height};
    } else {
      rect = Input::LocateUi(w[1]);
    }
    if (!rect) throw std::invalid_argument("no active UI object's path ends with \"" + w[1] + "\"");
    Vec2 centre = rect->Center();
    Input::PushMouseMove(centre);
    Input::PushMouseButton(0, true);
    Input::PushMouseButton(0, false, 1);
    return kClickSeconds;
  });
}

}  // namespace stagor
