// The projector's blob and a mirrored camera, drawn through the whole renderer and judged by colour, and
// the water's set-up of its mirrored cameras.
#include <fmt/core.h>

#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderers.h"
#include "engine/render/scene_view.h"
#include "engine/render/texture.h"
#include "game/world/props/water_reflection.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

// Draws the same ground twice, on layer 0 and on layer 9, under a projector that ignores layer 9.
// Two points of one picture are compared, so the check does not depend on how bright the lighting
// makes the plane.
TEST_F(RenderTest, AProjectorDarkensTheGroundUnderItButNotAnIgnoredLayer) {
  Mesh ground(PlaneMesh(60, Color(0.8f, 0.8f, 0.8f, 1)));
  Material lit("lit");
  for (uint32_t layer : {0u, 9u}) {
    renderer->Submit({.mesh = &ground, .material = &lit, .layer = layer});
    ProjectorView blob;
    // The box is 4 by 4 units across and reaches from 0.1 to 6 along the projector's view. Hung at
    // y = 3 and turned 90 degrees to look down, it meets the ground at depth 3, well inside.
    Mat4 box = glm::orthoLH_NO(-2.0f, 2.0f, -2.0f, 2.0f, 0.1f, 6.0f);
    // The inverse pose takes a world point into the projector's own space, and the box matrix then
    // maps what lies inside to -1..1.
    blob.worldToBox = box * glm::inverse(math::TRS(Vec3(0, 3, 0), math::Euler(90, 0, 0), Vec3(1)));
    blob.color = Color(0, 0, 0, 0.8f);
    // The mask has one bit per layer: layer 9 matches 1 << 9, while layer 0 is bit 0 and does not.
    blob.ignoreMask = 1u << 9;
    renderer->AddProjector(blob);
    CameraView camera = FrontCamera();
    renderer->AddCamera(camera);
    renderer->Render();
    Image picture = renderer->Capture();
    // The box ends at x = 2, so the point at x = 6 is open ground.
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
  // Scaling y by -1 mirrors in the plane y = 0: the box's centre (0, 3, 0) goes to (0, -3, 0).
  mirror[1][1] = -1;
  camera.customMatrices = true;
  // The mirror stands on the right, so a world point is turned over first and then seen from the
  // camera's real pose. The other order would mirror in the camera's own axes instead of the
  // world's plane.
  camera.viewMatrix = glm::inverse(math::TRS(camera.position, camera.rotation, Vec3(1))) * mirror;
  camera.projectionMatrix =
      glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), 320.0f / 180.0f, 0.3f, 100.0f);
  // A mirror reverses the winding of each triangle. Without this flag the faces turned to the
  // camera would be culled and the inside of the box would show.
  camera.invertCulling = true;
  camera.shadows = false;
  renderer->AddCamera(camera);
  renderer->Render();
  Image picture = renderer->Capture();
  // Project gets a camera without the custom matrices, so it tells where an unmirrored point lies
  // on screen. The mirrored box is then looked for at the spot of a real point at y = -3.
  CameraView plain = camera;
  plain.customMatrices = false;
  // From y = 0.5 the ray to (0, -3, 0) drops 3.5 over 10 units. It crosses the mirrored box's
  // front face at z = -1 at y = -2.65, inside its span of -4 to -2.
  Vec2 below = Project(plain, Vec3(0, -3, 0)), above = Project(plain, Vec3(0, 3, 0));
  Color seen = picture.Pixel(int(below.x), int(below.y));
  EXPECT_GT(seen.r, seen.g * 2) << "the red box shows mirrored below";
  EXPECT_LT(Brightness(picture.Pixel(int(above.x), int(above.y))), 0.1f) << "and not where it stands";
}

}  // namespace
}  // namespace stagor

namespace stagor {
namespace {

// OnWillRenderObject is called by hand, once per viewing camera, to follow what the component sets
// up for each. The mirrored cameras are kept per eye, while the texture and the water material's
// sampling matrix are shared, so the matrix belongs to the latest eye served.
TEST_F(RenderTest, TheWaterSetsUpOneMirroredCameraPerCameraSharingOneTexture) {
  World::Reset();
  auto slab = Assets::Load<MeshAsset>("models/city/shapes.glb#Slab");
  ASSERT_TRUE(slab);
  SceneObject& sea = World::CreateObject("Sea");
  sea.layer = WaterReflection::kWaterLayer;
  sea.GetTransform().SetPosition({0, -1, 0});
  sea.GetTransform().SetLocalScale({100, 1, 100});
  auto* surface = sea.AddComponent<MeshRenderer>();
  surface->mesh = slab;
  auto water = std::make_shared<Material>("water", std::vector<std::string>{"REFLECTION"});
  surface->SetMaterial(0, water);
  auto* reflection = sea.AddComponent<WaterReflection>();
  Camera* eyes[2];
  // Both eyes stand 5 above the water, at y = 4 over a surface at y = -1, and look down 20 degrees
  // so that the sea is in view.
  for (int i = 0; i < 2; ++i) {
    SceneObject& eye = World::CreateObject("Eye");
    eye.GetTransform().SetPosition({float(i) * 5, 4, -10});
    eye.GetTransform().SetEulerAngles({20, 0, 0});
    eyes[i] = eye.AddComponent<Camera>();
  }
  SceneObject& blind = World::CreateObject("Blind");
  Camera* noWater = blind.AddComponent<Camera>();
  // Clears the water layer's bit and leaves the other layers visible.
  noWater->cullingMask = ~(1 << WaterReflection::kWaterLayer);
  reflection->OnWillRenderObject(*noWater);
  EXPECT_EQ(reflection->ReflectionCameraCount(), 0u)
      << "a camera that does not draw the water sets up nothing";
  reflection->OnWillRenderObject(*eyes[0]);
  reflection->OnWillRenderObject(*eyes[1]);
  ASSERT_EQ(reflection->ReflectionCameraCount(), 2u);
  ASSERT_TRUE(reflection->Texture());
  EXPECT_EQ(reflection->Texture()->Width(), 256);
  EXPECT_EQ(reflection->TextureName(), fmt::format("__MirrorReflection{}", sea.Slot()));
  Camera* mirror = reflection->ReflectionCameraFor(*eyes[0]);
  ASSERT_NE(mirror, nullptr);
  EXPECT_FALSE(mirror->Enabled());
  EXPECT_EQ(mirror->target, reflection->Texture()) << "both share the one texture";
  EXPECT_EQ(reflection->ReflectionCameraFor(*eyes[1])->target, reflection->Texture());
  EXPECT_EQ(mirror->cullingMask & (1 << WaterReflection::kWaterLayer), 0) << "the water never mirrors itself";
  // The name carries the slots of the water and of the eye, which tells the mirrored cameras of
  // two eyes apart.
  EXPECT_EQ(mirror->Owner().name,
            fmt::format("Mirror Refl Camera id{} for {}", sea.Slot(), eyes[0]->Owner().Slot()));
  EXPECT_EQ(water->GetTexture("_ReflectionTex"), reflection->Texture().get());
  // The mirror draws a point above the water where the water, at the point's mirror image on screen,
  // samples it: the box of the eye's view that holds the water is all that the texture covers.
  Mat4 sampling = water->GetMatrix("_ProjMatrix");
  // The second eye was served last, so the matrix read above must be compared with its mirrored
  // camera and not with the first one.
  auto* last = reflection->ReflectionCameraFor(*eyes[1]);
  Vec3 from = eyes[1]->GetTransform().Position();
  for (Vec3 above : {Vec3(5, 3, 20), Vec3(-8, 1, 35), Vec3(20, 6, 60)}) {
    // Mirroring in y = -1 gives y' = 2 * -1 - y, so a height of 3 becomes -5.
    Vec3 image(above.x, -2 - above.y, above.z);  // mirrored in the surface, y = -1
    Vec3 toImage = image - from;
    // Finds where the line from the eye to the mirror image cuts the water. For the eye (5, 4,
    // -10) and the image (5, -5, 20) the line falls 9 in all and 5 to the surface, so the factor
    // is 5/9 and the point is (5, -1, 6.67).
    Vec3 onSea = from + toImage * ((from.y + 1) / -toImage.y);
    // InverseTransformPoint divides by the sea's scale of 100, and the product puts it back. The
    // sampling matrix thus takes offsets from the sea's centre in world units, here (5, 0, 6.67).
    Vec3 local = sea.GetTransform().InverseTransformPoint(onSea) * Vec3(100, 1, 100);
    Vec4 sampled = sampling * Vec4(local, 1);
    Vec4 drawn = last->projectionMatrix * last->worldToCameraMatrix * Vec4(above, 1);
    // Dividing by w gives -1..1, which is moved to the 0..1 of texture coordinates, so the
    // screen's centre lands on 0.5.
    Vec2 drawnUv = Vec2(drawn) / drawn.w * 0.5f + 0.5f;
    EXPECT_NEAR(sampled.x / sampled.w, drawnUv.x, 0.01f) << above.x;
    EXPECT_NEAR(sampled.y / sampled.w, drawnUv.y, 0.01f) << above.x;
    EXPECT_TRUE(drawnUv.x > 0 && drawnUv.x < 1 && drawnUv.y > 0 && drawnUv.y < 1) << above.x;
    EXPECT_LT(std::abs(drawn.z / drawn.w), 1.0f)
        << "within the near and the far plane, " << above.x << " " << drawn.z / drawn.w;
  }
  // Within the frame (and in the next) the picture is not drawn again: the water samples it through the
  // matrix it was drawn with, even when the eye has moved since.
  Mat4 drawnView = last->worldToCameraMatrix;
  // The eye moves a little but keeps its angle. The matrices are then compared exactly, because a
  // picture that is kept must leave them untouched.
  eyes[1]->GetTransform().SetPosition(from + Vec3(0.2f, 0, 0.3f));
  reflection->OnWillRenderObject(*eyes[1]);
  EXPECT_EQ(last->worldToCameraMatrix, drawnView);
  EXPECT_EQ(water->GetMatrix("_ProjMatrix"), sampling);
  // Water out of sight is neither drawn nor handed a picture.
  water->SetMatrix("_ProjMatrix", Mat4(0));
  // Turned 60 degrees up, the eye no longer sees the sea. The zero matrix set just before serves
  // as a marker that a call handing over a picture would overwrite.
  eyes[1]->GetTransform().SetEulerAngles({-60, 0, 0});
  reflection->OnWillRenderObject(*eyes[1]);
  EXPECT_EQ(water->GetMatrix("_ProjMatrix"), Mat4(0)) << "a surface out of sight costs nothing";
  // The new size is picked up at the next call, made for the first eye because that one still
  // looks at the water.
  reflection->m_TextureSize = 128;
  reflection->OnWillRenderObject(*eyes[0]);
  EXPECT_EQ(reflection->Texture()->Width(), 128) << "a new size makes a new texture";
  // Disabling the component gives up the mirrored cameras and the shared texture together.
  reflection->SetEnabled(false);
  EXPECT_EQ(reflection->ReflectionCameraCount(), 0u);
  EXPECT_FALSE(reflection->Texture());
  World::Reset();
}

}  // namespace
}  // namespace stagor
