// Materials bound across draws and frames: a program keeps the values it was last given, so every
// change, every new property and every other material must still reach the picture.
#include "tests/render_fixture.h"

namespace stagor {
namespace {

class RenderBindingTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Environment dark;
    dark.sunColor = dark.skyAmbient = dark.groundAmbient = Color(0, 0, 0, 1);
    dark.fogStart = 1000;
    dark.fogEnd = 2000;
    dark.shadows = false;
    renderer->SetEnvironment(dark);
    camera.clear = ClearMode::Color;
    camera.clearColor = Color(0, 0, 0, 1);
  }
  /// Draws each material on a box of its own, left to right, and returns the colour seen on each.
  std::vector<Color> Draw(const std::vector<const Material*>& materials) {
    for (size_t i = 0; i < materials.size(); ++i)
      renderer->Submit(
          {.mesh = &box, .material = materials[i], .world = math::TRS(At(i), Quat(1, 0, 0, 0), Vec3(1))});
    renderer->AddCamera(camera);
    renderer->Render();
    Image picture = renderer->Capture();
    std::vector<Color> seen;
    for (size_t i = 0; i < materials.size(); ++i) {
      Vec2 pixel = Project(camera, At(i) + Vec3(0, 0, -0.75f));
      seen.push_back(picture.Pixel(int(pixel.x), int(pixel.y)));
    }
    return seen;
  }
  static Vec3 At(size_t i) { return Vec3(-3.0f + 3.0f * float(i), 2, float(i % 2) * 2.0f); }

  Mesh box{BoxMesh(Vec3(1.5f))};
  CameraView camera = FrontCamera();
};

void ExpectColours(const std::vector<Color>& seen, const std::vector<Color>& expected, const char* what) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i)
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(seen[i][k], expected[i][k], 0.03f) << what << ", box " << i << " channel " << k;
}

TEST_F(RenderBindingTest, EveryChangeAndEveryOtherMaterialReachesThePicture) {
  const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), white(1);
  Material a("unlit"), b("unlit"), plain("unlit");
  a.SetColor("_Color", red);
  b.SetColor("_Color", green);
  // Interleaved on one program, nearest first: a, b, a again.
  ExpectColours(Draw({&a, &b, &a}), {red, green, red}, "interleaved");
  a.SetColor("_Color", blue);
  ExpectColours(Draw({&a, &b}), {blue, green}, "changed between frames");
  ExpectColours(Draw({&plain}), {white}, "a property it lacks reads as its default");
  plain.SetColor("_Color", green);
  ExpectColours(Draw({&plain}), {green}, "a property added after it was drawn");
  // A material made where a drawn one was, with as many changes, shows its own values.
  for (const Color& colour : {red, blue}) {
    auto made = std::make_unique<Material>("unlit");
    made->SetColor("_Color", colour);
    ExpectColours(Draw({made.get()}), {colour}, "made afresh");
  }
  std::shared_ptr<Material> copy = a.Clone();
  ExpectColours(Draw({&a, copy.get()}), {blue, blue}, "a copy");
}

}  // namespace
}  // namespace stagor
