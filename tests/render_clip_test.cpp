// The lit shader's three cutting planes, as the cube puzzle's skins use them: only the kept eighth of a
// box is drawn, and each plane's Reverse flag keeps its other side.
#include "engine/render/scene_view.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

TEST_F(RenderTest, ThreePlanesKeepOneEighthOfTheBox) {
  Environment plain;
  plain.fogStart = 1000, plain.fogEnd = 2000;
  plain.shadows = false;
  renderer->SetEnvironment(plain);
  Mesh box(BoxMesh(Vec3(3)));
  Material skin("lit", {"CLIP_PLANES"});
  skin.SetColor("_Color", Color(0, 0, 0, 1));
  skin.SetColor("_EmissionColor", Color(1, 1, 1, 1));
  skin.SetVector("_PlaneOrigin", Vec4(0, 2, 0, 1));
  skin.SetVector("_Normal1", Vec4(1, 0, 0, 0));
  skin.SetVector("_Normal2", Vec4(0, 1, 0, 0));
  skin.SetVector("_Normal3", Vec4(0, 0, 1, 0));
  skin.SetFloat("_Plane3Reverse", 1);  // the near half, which faces the camera
  CameraView camera = FrontCamera();
  camera.clear = ClearMode::Color;
  camera.clearColor = Color(0, 0, 0, 1);
  auto draw = [&] {
    renderer->Submit(
        {.mesh = &box, .material = &skin, .world = math::TRS(Vec3(0, 2, 0), Quat(1, 0, 0, 0), Vec3(1))});
    renderer->AddCamera(camera);
    renderer->Render();
    return renderer->Capture();
  };
  auto lit = [&](const auto& picture, float x, float y) {
    Vec2 pixel = Project(camera, Vec3(x, y, -1.5f));
    return Brightness(picture.Pixel(int(pixel.x), int(pixel.y))) > 0.5f;
  };
  auto first = draw();
  EXPECT_TRUE(lit(first, 0.75f, 2.75f));    // right, up, near: kept
  EXPECT_FALSE(lit(first, -0.75f, 2.75f));  // left
  EXPECT_FALSE(lit(first, 0.75f, 1.25f));   // down
  skin.SetFloat("_Plane1Reverse", 1);
  auto second = draw();
  EXPECT_TRUE(lit(second, -0.75f, 2.75f));
  EXPECT_FALSE(lit(second, 0.75f, 2.75f));
}

}  // namespace
}  // namespace stagor
