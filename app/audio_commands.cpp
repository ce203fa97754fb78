// The script command that sets a mixer group's level, so that a run can hear one group alone (the effects
// with the music off, or the music alone).
#include <stdexcept>

#include "app/core_commands.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app_services.h"

namespace stagor {

void RegisterAudioCommands() {
  App::AddScriptCommand("mixer", [](const std::vector<std::string>& w) {
    if (w.size() != 3) throw std::invalid_argument("usage: mixer GROUP DECIBELS");
    float decibels = ScriptNumber(w[2]);
    if (Audio::Engine() && !Audio::SetMixerFloat(w[1], decibels))
      throw std::invalid_argument("no mixer group \"" + w[1] + "\"");
    return 0.0f;
  });
}

}  // namespace stagor
