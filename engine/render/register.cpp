// The render module's types, asset loaders and start-up.
#include "engine/core/app_services.h"
#include "engine/core/registration.h"
#include "engine/render/cube_map.h"
#include "engine/render/effect_renderers.h"
#include "engine/render/model_instance.h"
#include "engine/render/post_process.h"
#include "engine/render/projector.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_system.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/render/spiral_line.h"
#include "engine/render/spiral_mesh.h"
#include "engine/render/visibility.h"

namespace stagor {

// Makes the module's enums, components and asset loaders known to the engine, and hooks the render
// system into the app's start and end.
void RegisterEngineRender() {
  RegisterEnumTable<ClearMode>("ClearMode", kClearModeNames);
  RegisterEnumTable<LightKind>("LightKind", kLightKindNames);
  // These strings are what scene files write as "type", as in {"type": "Model"}, so changing one
  // breaks the content that uses it.
  Types::Register<MeshRenderer>("MeshRenderer");
  Types::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  Types::Register<Camera>("Camera");
  Types::Register<Light>("Light");
  Types::Register<Projector>("Projector");
  Types::Register<RenderEnvironment>("RenderEnvironment");
  Types::Register<EffectRenderer>("EffectRenderer");
  Types::Register<LineRenderer>("LineRenderer");
  Types::Register<SpiralLine>("SpiralLine");
  Types::Register<SpiralMesh>("SpiralMesh");
  Types::Register<PostProcessVolume>("PostProcessVolume");
  Types::Register<TrailRenderer>("TrailRenderer");
  Types::Register<SpriteRenderer>("SpriteRenderer");
  Types::Register<Model>("Model");
  RegisterRenderAssetLoaders();
  // Materials need this loader too: a property naming a .json file is loaded as a CubeMapAsset.
  RegisterCubeMapLoader();
  InstallVisibilitySystem();
  // Start and Stop are only handed over here, not called, so registering does not itself start the
  // renderer.
  App::AddStartup(RenderSystem::Start);
  App::AddShutdown(RenderSystem::Stop);
}

}  // namespace stagor
