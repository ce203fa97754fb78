// The video module: its component and its place in the picture.
#include "engine/core/app_services.h"
#include "engine/core/registration.h"
#include "engine/render/render_system.h"
#include "engine/video/video_player.h"

namespace stagor {

void RegisterEngineVideo() {
  Types::Register<VideoPlayer>("VideoPlayer");
  App::AddStartup([] {
    if (RenderSystem* render = RenderSystem::Get()) render->AddOverlayDrawer(&VideoPlayer::DrawAll);
  });
}

}  // namespace stagor
