// The look of the city: windows that light up as night comes, and palette materials that all build.
#include "engine/core/content.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/render/render_assets.h"
#include "engine/render/scene_view.h"
#include "engine/render/shader.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

// With sun and ambient black and the fog starting 1000 units out, the material's glow is what is
// left to light the box, so the pixel should equal glow colour times nightGlow. At 0.5 the orange
// (1, 0.5, 0) reads red 0.5 and green 0.25, and at 0 the window is black. The draw and the camera
// are handed over anew before every Render.
TEST_F(RenderTest, WindowsGlowAsTheNightComes) {
  Environment night;
  night.sunColor = night.skyAmbient = night.groundAmbient = Color(0, 0, 0, 1);
  night.fogStart = 1000, night.fogEnd = 2000;
  night.shadows = false;
  Mesh box(BoxMesh(Vec3(3)));
  Material window("lit");
  window.SetColor("_GlowColor", Color(1, 0.5f, 0, 1));
  CameraView camera = FrontCamera();
  camera.clear = ClearMode::Color;
  for (float glow : {0.0f, 0.5f, 1.0f}) {
    night.nightGlow = glow;
    renderer->SetEnvironment(night);
    renderer->Submit(
        {.mesh = &box, .material = &window, .world = math::TRS(Vec3(0, 2, 0), Quat(1, 0, 0, 0), Vec3(1))});
    renderer->AddCamera(camera);
    renderer->Render();
    // The box is 3 wide and centred at z = 0, so z = -1.5 is the middle of the face turned to the
    // camera.
    Vec2 pixel = Project(camera, Vec3(0, 2, -1.5f));
    Color seen = renderer->Capture().Pixel(int(pixel.x), int(pixel.y));
    EXPECT_NEAR(seen.r, glow, 0.03f);
    EXPECT_NEAR(seen.g, glow * 0.5f, 0.03f);
  }
}

TEST_F(RenderTest, PaletteMaterialsAndLooksLoadAndBuild) {
  std::vector<std::string> paths = Content::List("materials", ".json");
  // These four checks also keep the loop below honest, since an empty list would pass it without
  // testing anything.
  for (const char* palette : {"present", "future"}) {
    EXPECT_TRUE(Content::Exists(std::string("materials/") + palette + "/window.json")) << palette;
    EXPECT_TRUE(Content::Exists(std::string("materials/") + palette + "/water.json")) << palette;
  }
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto asset = Assets::Load<MaterialAsset>(path);
    // This is an ASSERT because the next line dereferences both pointers.
    ASSERT_TRUE(asset && asset->material);
    EXPECT_NO_THROW(asset->material->Program(renderer->Shaders(), false));
  }
  World::Reset();
  for (const char* look : {"look/present", "look/future"}) {
    SceneObject& placed = World::Instantiate(TemplateLibrary::Get(look));
    EXPECT_NE(placed.GetComponent<RenderEnvironment>(), nullptr) << look;
  }
  World::Reset();
}

}  // namespace
}  // namespace stagor
