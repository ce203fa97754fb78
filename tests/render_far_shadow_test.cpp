// The far shadow box is drawn whole on the first frame, then afresh a slice a frame out of sight, and
// what it shows changes only once every slice is drawn.
#include "tests/render_fixture.h"

namespace stagor {
namespace {

TEST_F(RenderTest, TheFarShadowBoxIsRedrawnASliceAFrameAndShownWhole) {
  Environment environment;
  environment.sunDirection = math::Normalize(Vec3(0, 1, 1));  // shadows fall south, toward the camera
  renderer->SetEnvironment(environment);
  Mesh ground(PlaneMesh(400, Color(0.7f, 0.7f, 0.7f, 1)));
  Material lit("lit");
  // Three towers across the far box, each its own mesh so that each is its own shadow draw.
  std::vector<std::unique_ptr<Mesh>> towers;
  for (int i = 0; i < 3; ++i) towers.push_back(std::make_unique<Mesh>(BoxMesh(Vec3(6, 16, 6))));
  float towerX = 0;  // the middle tower's place across
  CameraView camera = FrontCamera();
  auto frame = [&]() {
    renderer->Submit({.mesh = &ground, .material = &lit, .castShadows = false});
    for (int i = 0; i < 3; ++i) {
      float x = i == 1 ? towerX : float(i - 1) * 110;
      renderer->Submit({.mesh = towers[size_t(i)].get(),
                        .material = &lit,
                        .world = math::TRS(Vec3(x, 8, 105), Quat(1, 0, 0, 0), Vec3(1))});
    }
    renderer->AddCamera(camera);
    renderer->Render();
    Image picture = renderer->Capture();
    Vec2 shade = Project(camera, Vec3(0, 0, 95));
    return std::make_pair(renderer->Stats().shadowDraws,
                          Brightness(picture.Pixel(int(shade.x), int(shade.y))));
  };
  auto [first, shaded] = frame();
  EXPECT_EQ(first, 3u) << "the first frame draws the far box whole";
  // The middle tower moves away: its shadow stays until the box drawn since is shown.
  towerX = 30;
  std::vector<float> seen;
  uint32_t drawn = 0;
  for (int i = 0; i < 3; ++i) {
    auto [draws, brightness] = frame();
    EXPECT_LE(draws, 2u) << "frame " << i << " draws a slice, not the whole box";
    drawn += draws;
    seen.push_back(brightness);
  }
  EXPECT_GE(drawn, 3u) << "the slices together hold every tower";
  EXPECT_NEAR(seen[0], shaded, 0.02f) << "the box shown is kept while its successor is drawn";
  EXPECT_GT(seen[2], shaded * 1.2f) << "once every slice is drawn, the moved tower's shadow has gone";
}

}  // namespace
}  // namespace stagor
