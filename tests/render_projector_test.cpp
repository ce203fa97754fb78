// The projector's blob and a mirrored camera, drawn through the whole renderer and judged by colour.
#include "engine/render/material.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

TEST_F(RenderTest, AProjectorDarkensTheGroundUnderItButNotAnIgnoredLayer) {
  Mesh ground(PlaneMesh(60, Color(0.8f, 0.8f, 0.8f, 1)));
  Material lit("lit");
  for (uint32_t layer : {0u, 9u}) {
    renderer->Submit({.mesh = &ground, .material = &lit, .layer = layer});
    ProjectorView blob;
    Mat4 box = glm::orthoLH_NO(-2.0f, 2.0f, -2.0f, 2.0f, 0.1f, 6.0f);
    blob.worldToBox = box * glm::inverse(math::TRS(Vec3(0, 3, 0), math::Euler(90, 0, 0), Vec3(1)));
    blob.color = Color(0, 0, 0, 0.8f);
    blob.ignoreMask = 1u << 9;
    renderer->AddProjector(blob);
    CameraView camera = FrontCamera();
    renderer->AddCamera(camera);
    renderer->Render();
    Image picture = renderer->Capture();
    Vec2 under = Project(camera, Vec3(0, 0, 0)), aside = Project(camera, Vec3(6, 0, 0));
    float dark = Brightness(picture.Pixel(int(under.x), int(under.y)));
    float open = Brightness(picture.Pixel(int(aside.x), int(aside.y)));
    if (layer == 0)
      EXPECT_LT(dark, open * 0.6f) << "the blob shows under the projector";
    else
      EXPECT_NEAR(dark, open, 0.05f) << "an ignored layer receives nothing";
  }
}

TEST_F(RenderTest, AMirroredCameraShowsWhatIsAboveThePlaneTurnedOver) {
  Mesh box(BoxMesh(Vec3(2), Color(0.9f, 0.1f, 0.1f, 1)));
  Material lit("lit");
  renderer->Submit(
      {.mesh = &box, .material = &lit, .world = math::TRS(Vec3(0, 3, 0), Quat(1, 0, 0, 0), Vec3(1))});
  CameraView camera = FrontCamera();
  camera.position = Vec3(0, 0.5f, -10);
  camera.rotation = math::Euler(0, 0, 0);
  camera.clear = ClearMode::Color;
  camera.clearColor = Color(0, 0, 0, 1);
  // Mirror in y = 0: the box at y 2..4 shows at y -4..-2, below the horizon, with its faces kept.
  Mat4 mirror(1);
  mirror[1][1] = -1;
  camera.customMatrices = true;
  camera.viewMatrix = glm::inverse(math::TRS(camera.position, camera.rotation, Vec3(1))) * mirror;
  camera.projectionMatrix =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), 320.0f / 180.0f, 0.3f, 100.0f);
  camera.invertCulling = true;
  camera.shadows = false;
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  CameraView plain = camera;
  plain.customMatrices = false;
  Vec2 below = Project(plain, Vec3(0, -3, 0)), above = Project(plain, Vec3(0, 3, 0));
  Color seen = picture.Pixel(int(below.x), int(below.y));
  EXPECT_GT(seen.r, seen.g * 2) << "the red box shows mirrored below";
  EXPECT_LT(Brightness(picture.Pixel(int(above.x), int(above.y))), 0.1f) << "and not where it stands";
}

}  // namespace
}  // namespace stagor
