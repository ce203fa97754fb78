// The play-script command that works on-screen controls: click "PATH" presses the left mouse button on
// the centre of the active UI object whose path ends so, and releases it in the next frame, through the
// window's event path like a real click.
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/core/app_services.h"
#include "engine/input/input.h"

namespace stagor {

namespace {
constexpr float kClickSeconds = 2.0f / 60.0f;  // down for a frame, up in the next
}

void RegisterUiCommands() {
  App::AddScriptCommand("click", [](const std::vector<std::string>& w) {
    if (w.size() != 2) throw std::invalid_argument("usage: click \"PATH\"");
    // Found in window pixels, as the input's fingers measure.
    auto rect = Input::LocateUi(w[1]);
    if (!rect) throw std::invalid_argument("no active UI object's path ends with \"" + w[1] + "\"");
    Vec2 centre = rect->Center();
    Input::PushMouseMove(centre);
    Input::PushMouseButton(0, true);
    Input::PushMouseButton(0, false, 1);
    return kClickSeconds;
  });
}

}  // namespace stagor
