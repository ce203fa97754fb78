// The play-script commands that drive input through the window's event path: key, mouse, drag, pointer
// moves without a button, wheel steps and screen touches.
#include <cmath>
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/core/app_services.h"
#include "engine/input/input.h"

namespace stagor {

namespace {
constexpr float kScriptFrame = 1.0f / 60.0f;

void Usage(const std::vector<std::string>& words, size_t count, const char* usage) {
  if (words.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

bool DownOrUp(const std::string& word, const char* usage) {
  if (word == "down") return true;
  if (word == "up") return false;
  throw std::invalid_argument(std::string("usage: ") + usage);
}
}  // namespace

void RegisterInputCommands() {
  App::AddScriptCommand("key", [](const std::vector<std::string>& w) {
    constexpr const char* kUsage = "key NAME down|up|tap";
    Usage(w, 3, kUsage);
    if (w[2] == "tap") {
      // Held for one frame, so that it reads as held as well as pressed.
      Input::PushKey(w[1], true);
      Input::PushKey(w[1], false, 1);
    } else {
      Input::PushKey(w[1], DownOrUp(w[2], kUsage));
    }
    return 0.0f;
  });
  App::AddScriptCommand("mouse", [](const std::vector<std::string>& w) {
    constexpr const char* kUsage = "mouse left|right|middle down|up";
    Usage(w, 3, kUsage);
    int button = w[1] == "left" ? 0 : w[1] == "right" ? 1 : w[1] == "middle" ? 2 : -1;
    if (button < 0) throw std::invalid_argument(std::string("usage: ") + kUsage);
    Input::PushMouseButton(button, DownOrUp(w[2], kUsage));
    return 0.0f;
  });
  App::AddScriptCommand("pointer", [](const std::vector<std::string>& w) {
    Usage(w, 3, "pointer X Y");
    Input::PushMouseMove({ScriptNumber(w[1]), ScriptNumber(w[2])});
    return 0.0f;
  });
  App::AddScriptCommand("wheel", [](const std::vector<std::string>& w) {
    Usage(w, 2, "wheel STEPS");
    float steps = ScriptNumber(w[1]);
    if (steps != std::round(steps)) throw std::invalid_argument("wheel steps are whole numbers");
    Input::PushWheel({0, steps});
    return 0.0f;
  });
  App::AddScriptCommand("touch", [](const std::vector<std::string>& w) {
    constexpr const char* kUsage = "touch FINGER down|move|up X Y";
    Usage(w, 5, kUsage);
    float finger = ScriptNumber(w[1]);
    if (finger < 0 || finger != std::round(finger))
      throw std::invalid_argument(std::string("usage: ") + kUsage);
    Input::TouchStep step = w[2] == "move"
                                ? Input::TouchStep::Move
                                : (DownOrUp(w[2], kUsage) ? Input::TouchStep::Down : Input::TouchStep::Up);
    Input::PushTouch(int(finger), step, {ScriptNumber(w[3]), ScriptNumber(w[4])});
    return 0.0f;
  });
  App::AddScriptCommand("drag", [](const std::vector<std::string>& w) {
    Usage(w, 6, "drag X1 Y1 X2 Y2 SECONDS");
    Vec2 from(ScriptNumber(w[1]), ScriptNumber(w[2])), to(ScriptNumber(w[3]), ScriptNumber(w[4]));
    float seconds = ScriptNumber(w[5]);
    if (seconds < 0) throw std::invalid_argument("a drag cannot last a negative time");
    // The left button goes down at the start, the mouse moves a step every frame, and the button comes
    // up in the frame after the last step, so that the last movement is read as a drag.
    int frames = std::max(1, int(std::lround(seconds / kScriptFrame)));
    Input::PushMouseMove(from);
    Input::PushMouseButton(0, true);
    for (int i = 1; i <= frames; ++i) Input::PushMouseMove(glm::mix(from, to, float(i) / float(frames)), i);
    Input::PushMouseButton(0, false, frames + 1);
    return float(frames + 1) * kScriptFrame;
  });
}

}  // namespace stagor
