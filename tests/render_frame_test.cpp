// Drawing through the whole renderer into a small headless picture, read back and judged by colour.
#include <unistd.h>

#include <cstdlib>

#include "engine/render/texture.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

// Lighting in which a pixel shows only what the material gives off itself: sun and both ambients
// are black, shadows are off, and fog starts at 1000 m, well past the 400 m of the farthest object
// drawn here. Tests can then compare a pixel with a plain number.
Environment Dark() {
  Environment dark;
  dark.sunColor = dark.skyAmbient = dark.groundAmbient = Color(0, 0, 0, 1);
  dark.fogStart = 1000;
  dark.fogEnd = 2000;
  dark.shadows = false;
  return dark;
}

// The fixture's view with the sky replaced by black. Additive and blended materials add to or mix
// with what lies behind them, so a black background lets their result be read without subtracting
// anything.
CameraView BlackCamera() {
  CameraView camera = RenderTest::FrontCamera();
  camera.clear = ClearMode::Color;
  camera.clearColor = Color(0, 0, 0, 1);
  return camera;
}

// The sun direction points toward the sun. At 45 degrees a 2 m high box throws a 2 m shadow, so
// from its west face at x = -1 the shade runs to x = -3 on the ground.
TEST_F(RenderTest, SunCastsAShadowOnTheGround) {
  Environment environment;
  environment.sunDirection = math::Normalize(Vec3(1, 1, 0));  // from the east: shadows fall west
  renderer->SetEnvironment(environment);
  Mesh ground(PlaneMesh(60, Color(0.7f, 0.7f, 0.7f, 1)));
  Mesh box(BoxMesh(Vec3(2), Color(0.9f, 0.1f, 0.1f, 1)));
  Material lit("lit");
  renderer->Submit({.mesh = &ground, .material = &lit});
  renderer->Submit(
      {.mesh = &box, .material = &lit, .world = math::TRS(Vec3(0, 1, 0), Quat(1, 0, 0, 0), Vec3(1))});
  CameraView camera = FrontCamera();
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  // Reads the captured picture at a world point. It works only for points the camera sees
  // directly, since the projection knows nothing of objects standing in front.
  auto at = [&](const Vec3& point) {
    Vec2 pixel = Project(camera, point);
    return picture.Pixel(int(pixel.x), int(pixel.y));
  };
  // All three points are in plain view: x = -2.2 lies inside the shade between -3 and -1, x = 2.5
  // lies on the sunny side, and (0, 1, -1) is the middle of the face toward the camera.
  Color shaded = at(Vec3(-2.2f, 0, -0.5f)), sunlit = at(Vec3(2.5f, 0, -0.5f)), face = at(Vec3(0, 1, -1));
  EXPECT_LT(Brightness(shaded), Brightness(sunlit) * 0.75f) << "the ground west of the box is in its shadow";
  EXPECT_GT(face.r, face.g * 2) << "the box keeps its colour";
  EXPECT_GT(renderer->Stats().shadowDraws, 0u);
  // The sky is drawn where nothing is: bluer toward the top.
  Color top = picture.Pixel(160, 1);
  EXPECT_GT(top.b, top.r);
}

// With the sun low in the north at 45 degrees, the 16 m tower shades the ground from its south
// face at z = 102 down to z = 86.
TEST_F(RenderTest, FarShadowBoxShadesWhatLiesBeyondTheNearOne) {
  Environment environment;
  environment.sunDirection = math::Normalize(Vec3(0, 1, 1));  // shadows fall south, toward the camera
  renderer->SetEnvironment(environment);
  Mesh ground(PlaneMesh(400, Color(0.7f, 0.7f, 0.7f, 1)));
  Mesh tower(BoxMesh(Vec3(6, 16, 6)));
  Material lit("lit");
  renderer->Submit({.mesh = &ground, .material = &lit});
  // Some 115 m ahead: past the near box, within the far one.
  renderer->Submit(
      {.mesh = &tower, .material = &lit, .world = math::TRS(Vec3(0, 8, 105), Quat(1, 0, 0, 0), Vec3(1))});
  CameraView camera = FrontCamera();
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  // z = 95 is inside the 86 to 102 shade. The open point is equally far north but at x = 12, clear
  // of the tower's side at x = 3, so distance and fog affect both alike and only the shadow tells
  // them apart.
  Vec2 shade = Project(camera, Vec3(0, 0, 95)), open = Project(camera, Vec3(12, 0, 95));
  EXPECT_LT(Brightness(picture.Pixel(int(shade.x), int(shade.y))),
            Brightness(picture.Pixel(int(open.x), int(open.y))) * 0.8f);
}

TEST_F(RenderTest, ShadowCastersAreThoseWhoseShadowIsSeen) {
  Environment environment;
  environment.sunDirection = math::Normalize(Vec3(1, 1, 0));  // shadows fall west
  renderer->SetEnvironment(environment);
  Mesh ground(PlaneMesh(200, Color(0.7f, 0.7f, 0.7f, 1)));
  // Each caster has a mesh of its own. Objects sharing mesh and material can be merged into one
  // instanced draw, and an extra caster would then not show in the draw count.
  Mesh east(BoxMesh(Vec3(2, 16, 2))), behind(BoxMesh(Vec3(2))), west(BoxMesh(Vec3(2)));
  Material lit("lit");
  CameraView camera = FrontCamera();
  // Submits the whole scene anew, renders one frame and returns its count of shadow draws. The two
  // extra casters are the sole difference between a call with true and one with false.
  auto draw = [&](bool all) {
    // The ground takes shadow but casts none that anyone sees (it lies under everything).
    renderer->Submit({.mesh = &ground, .material = &lit, .castShadows = false});
    // Out of view to the east, its shadow reaches back into the picture.
    renderer->Submit(
        {.mesh = &east, .material = &lit, .world = math::TRS(Vec3(22, 8, 4), Quat(1, 0, 0, 0), Vec3(1))});
    if (all) {
      // Behind the camera, and far to the west: neither shadow lands in view.
      renderer->Submit({.mesh = &behind,
                        .material = &lit,
                        .world = math::TRS(Vec3(0, 1, -20), Quat(1, 0, 0, 0), Vec3(1))});
      renderer->Submit(
          {.mesh = &west, .material = &lit, .world = math::TRS(Vec3(-45, 1, 8), Quat(1, 0, 0, 0), Vec3(1))});
    }
    renderer->AddCamera(camera);
    renderer->Render();
    return renderer->Stats().shadowDraws;
  };
  uint32_t alone = draw(false);
  // Captured before the second draw, so the brightness check further down judges the frame without
  // the extra casters.
  Image picture = renderer->Capture();
  EXPECT_GT(alone, 0u);
  EXPECT_EQ(draw(true), alone) << "casters whose shadows cannot be seen are left out";
  // The tower's west face is at x = 21 and it is 16 m high, so its shade reaches x = 5 in a strip
  // from z = 3 to z = 5. (8, 0, 4) is in that strip; (8, 0, 9) is 4 m north of it.
  Vec2 inShadow = Project(camera, Vec3(8, 0, 4)), open = Project(camera, Vec3(8, 0, 9));
  EXPECT_LT(Brightness(picture.Pixel(int(inShadow.x), int(inShadow.y))),
            Brightness(picture.Pixel(int(open.x), int(open.y))) * 0.75f)
      << "the tower out of view still shades the ground in view";
}

// Same mesh and same material let the three boxes go out as one draw. The tint travels with each
// instance, so it must not split the batch, nor may one box's tint reach another.
TEST_F(RenderTest, InstancesShareOneDrawAndKeepTheirTints) {
  renderer->SetEnvironment(Dark());
  Mesh box(BoxMesh(Vec3(1.5f)));
  Material glow("unlit");
  const Color tints[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  CameraView camera = BlackCamera();
  for (int i = 0; i < 3; ++i) {
    Vec3 at(float(i - 1) * 3, 2, 0);
    renderer->Submit({.mesh = &box,
                      .material = &glow,
                      .world = math::TRS(at, Quat(1, 0, 0, 0), Vec3(1)),
                      .tint = tints[i]});
  }
  renderer->AddCamera(camera);
  renderer->Render();
  EXPECT_EQ(renderer->Stats().drawCalls, 1u);
  // Three boxes of six faces, two triangles a face: 3 * 6 * 2 = 36.
  EXPECT_EQ(renderer->Stats().triangles, 36u);
  Image picture = renderer->Capture();
  for (int i = 0; i < 3; ++i) {
    Vec2 pixel = Project(camera, Vec3(float(i - 1) * 3, 2, -0.75f));
    Color seen = picture.Pixel(int(pixel.x), int(pixel.y));
    // Tint i is pure in channel i, so the box's index is also the channel that must be full. The
    // next channel, wrapping from 2 back to 0, must be empty, which catches a white or swapped
    // tint.
    EXPECT_NEAR(seen[i], 1.0f, 0.02f) << "box " << i;
    EXPECT_NEAR(seen[(i + 1) % 3], 0.0f, 0.02f) << "box " << i;
  }
}

// Each row is drawn in a frame of its own at the same place, so one pixel serves for them all. The
// expected alpha is not compared.
TEST_F(RenderTest, MaterialsGiveTheirColourInTheDark) {
  renderer->SetEnvironment(Dark());
  Mesh box(BoxMesh(Vec3(3)));
  struct Case {
    const char* what;
    Material material;
    Color expected;
  };
  // The property settings below address these rows by index, so a row added or moved here means
  // renumbering them. Row 0 gets no properties at all.
  Case cases[] = {
      {"lit without light", Material("lit"), {0, 0, 0, 1}},
      {"emission colour", Material("lit"), {1, 0.5f, 0, 1}},
      {"emissive colour, the other name", Material("lit"), {0, 0.5f, 1, 1}},
      {"keeps its own colour", Material("lit"), {0, 1, 0, 1}},
      {"unlit", Material("unlit"), {0, 0, 1, 1}},
      {"additive over black", Material("unlit", {"ADDITIVE"}), {0.5f, 0.5f, 0, 1}},
      {"blended over black", Material("unlit", {"BLENDED"}), {0.25f, 0, 0, 1}},
  };
  cases[1].material.SetColor("_EmissionColor", Color(1, 0.5f, 0, 1));
  cases[2].material.SetColor("_Emissive_Color", Color(0, 0.5f, 1, 1));
  cases[3].material.SetColor("_Color", Color(0, 1, 0, 1));
  // The lit shader adds the material's own colour, scaled by this factor, as light. At 1 the green
  // comes through whole although no lamp or sun reaches it.
  cases[3].material.SetFloat("_Emission", 1);
  cases[4].material.SetColor("_Color", Color(0, 0, 1, 1));
  // Additive drawing scales the colour by its alpha before adding: 1 * 0.5 over black gives 0.5 in
  // red and green.
  cases[5].material.SetColor("_Color", Color(1, 1, 0, 0.5f));
  // Blending mixes by alpha: 1 * 0.25 + 0 * 0.75 = 0.25 in red.
  cases[6].material.SetColor("_Color", Color(1, 0, 0, 0.25f));
  CameraView camera = BlackCamera();
  for (Case& c : cases) {
    renderer->Submit({.mesh = &box,
                      .material = &c.material,
                      .world = math::TRS(Vec3(0, 2, 0), Quat(1, 0, 0, 0), Vec3(1))});
    renderer->AddCamera(camera);
    renderer->Render();
    Vec2 pixel = Project(camera, Vec3(0, 2, -1.5f));
    Color seen = renderer->Capture().Pixel(int(pixel.x), int(pixel.y));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], c.expected[k], 0.03f) << c.what << ", channel " << k;
  }
}

// A clone starts with the original's values and then goes its own way: setting it red must leave
// the original white, both when read back and on screen.
TEST_F(RenderTest, OwnMaterialCopyChangesAlone) {
  renderer->SetEnvironment(Dark());
  Mesh box(BoxMesh(Vec3(1.5f)));
  Material shared("unlit");
  shared.SetColor("_Color", Color(1, 1, 1, 1));
  std::shared_ptr<Material> own = shared.Clone();
  own->SetColor("_Color", Color(1, 0, 0, 1));
  EXPECT_EQ(shared.GetColor("_Color"), Color(1));
  CameraView camera = BlackCamera();
  renderer->Submit(
      {.mesh = &box, .material = &shared, .world = math::TRS(Vec3(-2, 2, 0), Quat(1, 0, 0, 0), Vec3(1))});
  renderer->Submit(
      {.mesh = &box, .material = own.get(), .world = math::TRS(Vec3(2, 2, 0), Quat(1, 0, 0, 0), Vec3(1))});
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  Vec2 left = Project(camera, Vec3(-2, 2, -0.75f)), right = Project(camera, Vec3(2, 2, -0.75f));
  // White and red both have full red, so green is the channel that separates them: 1 for the
  // original, 0 for the copy.
  EXPECT_GT(picture.Pixel(int(left.x), int(left.y)).g, 0.9f);
  EXPECT_LT(picture.Pixel(int(right.x), int(right.y)).g, 0.1f);
  // The mesh is the same, but two materials cannot share a draw.
  EXPECT_EQ(renderer->Stats().drawCalls, 2u);
}

TEST_F(RenderTest, CullingSkipsWhatIsBehindAndWhatIsTinyAndFar) {
  renderer->SetEnvironment(Dark());
  Mesh box(BoxMesh(Vec3(1)));
  Material plain("unlit");
  // Places one box in the scene. The mesh and material are the same for all four, so just position
  // and scale decide what is culled.
  auto place = [&](const Vec3& at, float scale) {
    renderer->Submit(
        {.mesh = &box, .material = &plain, .world = math::TRS(at, Quat(1, 0, 0, 0), Vec3(scale))});
  };
  place(Vec3(0, 2, 5), 1);       // seen
  place(Vec3(0, 2, -30), 1);     // behind the camera
  place(Vec3(0, 2, 400), 0.5f);  // in view, but tiny for its distance
  place(Vec3(0, 2, 400), 20);    // in view and large
  renderer->AddCamera(BlackCamera());
  renderer->Render();
  // The first and the last box count. The two at 400 m stand at the same spot, so the small one is
  // dropped for its size and not for its distance or direction.
  EXPECT_EQ(renderer->Stats().visible, 2u);
}

// Editing the data changes nothing by itself; Apply takes it over, recomputes the bounds and
// checks the indices. Stale bounds would have the mesh culled by its old place.
TEST_F(RenderTest, MeshChangedAtRunTimeMovesItsBounds) {
  Mesh box(BoxMesh(Vec3(1)));
  for (Vec3& position : box.MutableData().positions) position.x += 5;
  box.Apply();
  EXPECT_NEAR(box.LocalBounds().Center().x, 5, 1e-5f);
  // Three indices are added, a whole triangle, so the count stays valid and the refusal is about
  // 9999, far beyond a box's vertices.
  box.MutableData().indices.push_back(9999);
  box.MutableData().indices.push_back(0);
  box.MutableData().indices.push_back(1);
  EXPECT_THROW(box.Apply(), std::invalid_argument);
}

TEST_F(RenderTest, CameraDrawsIntoARenderTextureThatAMaterialShows) {
  renderer->SetEnvironment(Dark());
  RenderTexture screen(64, 64);
  CameraView mirror = BlackCamera();
  mirror.target = &screen;
  mirror.clearColor = Color(0, 1, 0, 1);
  // With the panel masked out nothing is left for this camera to draw, so its texture is this
  // green throughout.
  mirror.depth = -1;
  Mesh panel(BoxMesh(Vec3(4, 3, 0.2f)));
  // The material and the camera both hold a plain pointer to the texture, which therefore has to
  // outlive the render.
  Material shows("unlit", {"TEXTURED"});
  shows.SetTexture("_MainTex", &screen);
  renderer->Submit({.mesh = &panel,
                    .material = &shows,
                    .world = math::TRS(Vec3(0, 2, 0), Quat(1, 0, 0, 0), Vec3(1)),
                    .layer = 3});
  CameraView main = BlackCamera();
  // Clears bit 3, the panel's layer, and keeps all the others. Without it the camera would sample
  // the texture it is drawing into, which graphics APIs leave undefined.
  mirror.cullingMask = ~(1u << 3);  // the render texture's camera does not see the panel showing it
  renderer->AddCamera(main);
  // Added after the main camera on purpose: the depth of -1 has to bring it first, or the panel
  // would show the texture before it was filled.
  renderer->AddCamera(mirror);
  renderer->Render();
  Vec2 pixel = Project(main, Vec3(0, 2, -0.1f));
  Color seen = renderer->Capture().Pixel(int(pixel.x), int(pixel.y));
  EXPECT_GT(seen.g, 0.9f);
  EXPECT_LT(seen.r, 0.1f);
}

TEST_F(RenderTest, OverlayDrawsInPixelsWithinItsClip) {
  renderer->SetEnvironment(Dark());
  renderer->AddCamera(BlackCamera());
  const uint8_t coverage[] = {255, 0};
  // Two texels, full and empty. Without smoothing the border stays sharp when stretched over 320
  // pixels, so the left 160 are covered and the right 160 are not.
  Texture glyph(2, 1, TextureFormat::Alpha8, coverage, {.smooth = false});
  Overlay& overlay = renderer->Overlay();
  overlay.SetClip(PixelRect{0, 0, 160, 90});
  overlay.Rect({0, 0, 320, 180}, Color(1, 0, 0, 1));  // only the top-left quarter stays
  // The clip holds for later calls until it is changed. Left in place, it would cut off the blue
  // bar entirely, as it ends at y = 90 and the bar starts at y = 120. The red rectangle keeps its
  // clip although rendering comes later.
  overlay.SetClip(std::nullopt);
  overlay.Rect({0, 120, 320, 60}, Color(0, 0, 1, 1), &glyph);  // white coverage on the left half only
  renderer->Render();
  Image picture = renderer->Capture();
  EXPECT_GT(picture.Pixel(10, 10).r, 0.9f);
  EXPECT_LT(picture.Pixel(200, 10).r, 0.1f);
  // Below the clip and still above the blue bar, so red here could come only from a clip that
  // failed.
  EXPECT_LT(picture.Pixel(10, 100).r, 0.1f);
  EXPECT_GT(picture.Pixel(40, 150).b, 0.9f);
  EXPECT_LT(picture.Pixel(280, 150).b, 0.1f);
}

TEST_F(RenderTest, SpritesRibbonsAndLinesDraw) {
  renderer->SetEnvironment(Dark());
  Material glow("unlit", {"ADDITIVE"});
  CameraView camera = BlackCamera();
  renderer->DrawSprite({.position = Vec3(-3, 2, 0), .size = Vec2(2), .color = Color(1, 0, 0, 1)}, glow);
  RibbonPoint trail[] = {{Vec3(2, 1, 0), 1, Color(0, 1, 0, 1)}, {Vec3(2, 3, 0), 1, Color(0, 1, 0, 1)}};
  renderer->DrawRibbon(trail, glow);
  renderer->DrawLine(Vec3(-10, 4.5f, 0), Vec3(10, 4.5f, 0), Color(0, 0, 1, 1));
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  Vec2 sprite = Project(camera, Vec3(-3, 2, 0)), ribbon = Project(camera, Vec3(2, 2, 0));
  EXPECT_GT(picture.Pixel(int(sprite.x), int(sprite.y)).r, 0.9f);
  EXPECT_GT(picture.Pixel(int(ribbon.x), int(ribbon.y)).g, 0.9f);
  Vec2 line = Project(camera, Vec3(0, 4.5f, 0));
  float blue = 0;
  // A line is so thin that rounding can put it a row above or below the projected pixel, so the
  // brightest of three rows counts.
  for (int dy = -1; dy <= 1; ++dy) blue = std::max(blue, picture.Pixel(int(line.x), int(line.y) + dy).b);
  EXPECT_GT(blue, 0.9f);
  EXPECT_EQ(renderer->Stats().drawCalls, 2u) << "sprite and ribbon share a material, the lines are one more";
}

// The scene is drawn at 160 by 90 and enlarged, while the overlay and the captured picture stay at
// 320 by 180.
TEST_F(RenderTest, ScaledSceneFillsThePictureUnderASharpOverlay) {
  renderer->SetRenderSizeOptions({.sceneScale = 0.5f});
  renderer->SetEnvironment(Dark());
  Mesh box(BoxMesh(Vec3(4)));
  Material plain("unlit");
  renderer->Submit({.mesh = &box, .material = &plain, .tint = Color(1, 0, 0, 1)});
  CameraView camera = BlackCamera();
  renderer->AddCamera(camera);
  // A one-pixel bar: drawn at the scene's half size and scaled up it would smear over its neighbours.
  renderer->Overlay().Rect({10, 20, 100, 1}, Color(0, 1, 0, 1));
  renderer->Render();
  Image picture = renderer->Capture();
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 180);
  // This lands at x = 160, just outside a 160-pixel-wide scene left in the corner, so it is red
  // only if the scene was enlarged.
  Vec2 center = Project(camera, Vec3(0));
  EXPECT_GT(picture.Pixel(int(center.x), int(center.y)).r, 0.9f) << "the scene covers the whole picture";
  EXPECT_GT(picture.Pixel(50, 20).g, 0.9f);
  EXPECT_LT(picture.Pixel(50, 21).g, 0.1f);
  EXPECT_LT(picture.Pixel(50, 19).g, 0.1f);
}

TEST_F(RenderTest, PointLightsLightWhatIsNear) {
  renderer->SetEnvironment(Dark());
  Mesh ground(PlaneMesh(60));
  Material lit("lit", {"POINT_LIGHTS"});
  renderer->Submit({.mesh = &ground, .material = &lit});
  renderer->AddPointLight(
      {.position = Vec3(-4, 1, 0), .range = 4, .color = Color(1, 0, 0, 1), .intensity = 2});
  CameraView camera = BlackCamera();
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  // The first point is 1 m straight below the light. The second is about 8 m away, twice the range
  // of 4, and with all other light off it must stay black.
  Vec2 near = Project(camera, Vec3(-4, 0, 0)), far = Project(camera, Vec3(4, 0, 0));
  EXPECT_GT(picture.Pixel(int(near.x), int(near.y)).r, 0.5f);
  EXPECT_LT(Brightness(picture.Pixel(int(far.x), int(far.y))), 0.02f);
}

TEST_F(RenderTest, RenderSizeKeepsItsAspectWithBars) {
  // The window's 16:9 is wider than the 4:3 limit, so the picture is 90 * 4 / 3 = 120 wide.
  // Enlarged twice to fill the height it covers 240 by 180, leaving bars of (320 - 240) / 2 = 40
  // at either side.
  renderer->SetRenderSizeOptions({.height = 90, .minAspect = 1.0f, .maxAspect = 4.0f / 3.0f});
  renderer->SetWindowSize(320, 180);
  EXPECT_EQ(renderer->RenderWidth(), 120);
  EXPECT_EQ(renderer->RenderHeight(), 90);
  EXPECT_EQ(renderer->PictureRect(), Vec4(40, 0, 240, 180));
  EXPECT_EQ(renderer->WindowToRender(Vec2(40, 0)), Vec2(0, 0));
  // Window to picture takes off the bar and then the enlargement: (160 - 40) / 2 = 60 and 90 / 2 =
  // 45.
  EXPECT_EQ(renderer->WindowToRender(Vec2(160, 90)), Vec2(60, 45));
  renderer->AddCamera(FrontCamera());
  renderer->Render();
  Image picture = renderer->Capture();
  EXPECT_EQ(picture.width, 120);
  EXPECT_EQ(picture.height, 90);
  renderer->PresentTo(320, 180);
  // Inside the aspect limits the picture fills the window.
  renderer->SetRenderSizeOptions({.sceneScale = 1});
  renderer->SetWindowSize(320, 180);
  EXPECT_EQ(renderer->PictureRect(), Vec4(0, 0, 320, 180));
}

TEST_F(RenderTest, ColorGradeRunsOverThePicture) {
  renderer->SetEnvironment(Dark());
  renderer->SetColorGrade({.enabled = true, .tint = Color(1, 0.5f, 1, 1)});
  CameraView camera = BlackCamera();
  camera.clearColor = Color(0.8f, 0.8f, 0.8f, 1);
  renderer->AddCamera(camera);
  renderer->Render();
  // Nothing is submitted, so the picture is the clear colour all over and any pixel would do. The
  // tint multiplies: red 0.8 * 1 = 0.8, green 0.8 * 0.5 = 0.4.
  Color seen = renderer->Capture().Pixel(160, 90);
  EXPECT_NEAR(seen.r, 0.8f, 0.02f);
  EXPECT_NEAR(seen.g, 0.4f, 0.02f);
}

TEST(RenderWindow, SaysSoWhenThereIsNoDisplay) {
  // The block runs in a child process, so the changed environment and the exit do not touch the
  // other tests. Exit code 3 means the expected error was caught, 0 that a window opened after
  // all.
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        try {
          Window::Open({});
        } catch (const DisplayError& error) {
          // The second half of the expectation is matched against the child's error output, so the
          // message has to be printed there before leaving.
          fprintf(stderr, "%s\n", error.what());
          _exit(3);  // at once: the failed driver's libraries are gone, and leak checks would blame them
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(3), "No display");
}

}  // namespace
}  // namespace stagor
