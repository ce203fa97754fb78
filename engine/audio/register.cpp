// The audio module's scene types and start-up.
#include "engine/audio/audio_source.h"
#include "engine/core/app_services.h"
#include "engine/core/registration.h"

namespace stagor {

void RegisterEngineAudio() {
  Types::Register<AudioSource>("AudioSource");
  Types::Register<AudioListener>("AudioListener");
  App::AddStartup([] { Audio::Start(App::Settings().headless, App::Settings().recordAudio); });
  App::AddShutdown(&Audio::Stop);
}

}  // namespace stagor
