// Levels of detail: the baker's coarser meshes of the shipped models, and the renderer's choice among
// them by distance, with its margin against flicker.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/process.h"
#include "engine/render/detail_levels.h"
#include "engine/render/model_asset.h"
#include "tests/render_fixture.h"

namespace stagor {
namespace {

TEST(DetailLevels, TheLevelChangesOnlyPastTheEdgeAndItsMargin) {
  const std::vector<float> edges = {60, 100};
  struct Case {
    float distance;
    int previous, level;
  } cases[] = {
      {10, 0, 0},  {58, 0, 0},  {62, 0, 0}, {64, 0, 1},  // going out, the edge is passed by 5 %
      {62, 1, 1},  {58, 1, 1},  {56, 1, 0},              // coming in, likewise
      {104, 1, 1}, {106, 1, 2}, {96, 2, 2}, {94, 2, 1},  // the second edge
      {200, 0, 2}, {10, 2, 0},                           // a jump passes every edge at once
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickDetailLevel(edges, c.distance, c.previous), c.level)
        << c.distance << " m, drawn at level " << c.previous;
  EXPECT_EQ(PickDetailLevel({}, 500, 0), 0) << "a mesh without levels";
}

TEST(DetailLevels, PassesPickRememberOrTakeTheCoarsest) {
  const std::vector<float> edges = {60, 100};
  uint8_t memory = 0;
  EXPECT_EQ(PassDetailLevel(LevelPick::ByDistance, edges, 80, &memory), 1);
  EXPECT_EQ(memory, 0) << "only the picture's camera remembers";
  EXPECT_EQ(PassDetailLevel(LevelPick::Remembered, edges, 80, &memory), 1);
  EXPECT_EQ(memory, 1);
  EXPECT_EQ(PassDetailLevel(LevelPick::ByDistance, edges, 58, &memory), 1) << "held within the margin";
  EXPECT_EQ(PassDetailLevel(LevelPick::Coarsest, edges, 5, &memory), 2);
  EXPECT_EQ(PassDetailLevel(LevelPick::Remembered, edges, 80, nullptr), 1) << "no memory: by distance";
}

/// The triangles of submesh `part` of `mesh`.
size_t Triangles(const MeshData& mesh, size_t part) {
  return mesh.submeshes.empty() ? mesh.indices.size() / 3 : mesh.submeshes[part].indexCount / 3;
}

TEST(DetailLevels, ShippedModelsHaveCoarserLevelsOfTheSameShape) {
  // A building, a car's body, a person (skinned) and a coin.
  struct Case {
    const char *model, *mesh;
  } cases[] = {{"city/house", "House"}, {"car_sedan", "Body"}, {"civilian_a", "Body"}, {"coin", "Coin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    auto model = ModelAsset::LoadFile(Process::ProgramFolder() + "/baked/models/" + c.model + ".glb");
    int index = model->FindMesh(c.mesh);
    ASSERT_GE(index, 0);
    const MeshAsset& mesh = *model->meshes[size_t(index)];
    ASSERT_FALSE(mesh.levels.empty());
    const MeshLevel& first = mesh.levels.front();
    // From 60 m for what is 2 m long or more; a small thing (a coin) looks as coarse nearer.
    EXPECT_LE(first.distance, 60);
    EXPECT_GE(first.distance, 60 * 0.3f);
    if (std::string(c.model) != "coin") {
      EXPECT_GT(first.distance, 45);
    }
    ASSERT_TRUE(first.mesh);
    size_t authored = mesh.data.indices.size() / 3, coarse = first.mesh->data.indices.size() / 3;
    EXPECT_LE(coarse, authored * 0.6) << "about half the triangles from 60 m";
    if (mesh.levels.size() > 1 && mesh.levels[1].mesh) {
      EXPECT_LE(mesh.levels[1].mesh->data.indices.size() / 3, authored * 0.35) << "a quarter from 100 m";
    }
    // The same shape: its box differs from the authored one by less than a pixel at 60 m.
    Bounds a = mesh.data.ComputeBounds(), b = first.mesh->data.ComputeBounds();
    EXPECT_LT(glm::length(a.min - b.min) + glm::length(a.max - b.max), 0.15f);
    // Every submesh finds its material's part, and a skinned level moves with the same joints.
    ASSERT_EQ(first.submeshes.size(), mesh.materials.size());
    for (size_t part = 0; part < first.submeshes.size(); ++part) {
      ASSERT_GE(first.submeshes[part], 0);
      EXPECT_EQ(first.mesh->materials[size_t(first.submeshes[part])], mesh.materials[part]);
      EXPECT_GT(Triangles(first.mesh->data, size_t(first.submeshes[part])), 0u);
    }
    EXPECT_EQ(first.mesh->data.Skinned(), mesh.data.Skinned());
    EXPECT_EQ(first.mesh->bindPoses.size(), mesh.bindPoses.size());
  }
}

TEST_F(RenderTest, TheCameraDrawsTheLevelItsDistancePicks) {
  Mesh fine(SphereMesh(24, 12)), coarse(BoxMesh(Vec3(1)));
  Material white("lit");
  uint8_t memory = 0;
  auto draw = [&](float distance, bool item) {
    DrawItem sphere{.mesh = &fine, .material = &white, .castShadows = false};
    sphere.levels[0] = {&coarse, 0, 60};
    sphere.levels[1] = {nullptr, 0, 100};  // nothing from 100 m on
    sphere.levelCount = 2;
    sphere.levelMemory = &memory;
    if (item) renderer->Submit(sphere);
    CameraView camera;
    camera.position = Vec3(0, 0, -distance);
    camera.smallObjectCulling = 0;
    renderer->AddCamera(camera);
    renderer->Render();
    return renderer->Stats().triangles;
  };
  uint64_t sky = draw(30, false);
  auto trianglesFrom = [&](float distance) { return draw(distance, true) - sky; };
  uint64_t near = trianglesFrom(30);
  EXPECT_EQ(near, fine.Data().indices.size() / 3);
  EXPECT_EQ(trianglesFrom(70), 12u);
  EXPECT_EQ(trianglesFrom(58), 12u) << "held within the margin";
  EXPECT_EQ(trianglesFrom(50), near);
  EXPECT_EQ(trianglesFrom(150), 0u);
}

TEST_F(RenderTest, ShadowCastersAreDrawnOnceAMeshWhateverTheirMaterialsAndParts) {
  // Two boxes of one mesh in two parts, painted the other way round: depth needs neither paint nor part.
  MeshData data = BoxMesh(Vec3(1));
  uint32_t half = uint32_t(data.indices.size() / 2);
  data.submeshes = {{0, half}, {half, half}};
  Mesh box(data);
  Material red("lit"), blue("lit");
  red.SetColor("_Color", Color(1, 0, 0, 1));
  blue.SetColor("_Color", Color(0, 0, 1, 1));
  auto draw = [&](bool second) {
    for (int i = 0; i < (second ? 2 : 1); ++i) {
      Mat4 world = math::TRS(Vec3(float(i) * 3 - 1.5f, 0.5f, 0), Quat(1, 0, 0, 0), Vec3(1));
      renderer->Submit({.mesh = &box, .submesh = 0, .material = i ? &blue : &red, .world = world});
      renderer->Submit({.mesh = &box, .submesh = 1, .material = i ? &red : &blue, .world = world});
    }
    renderer->AddCamera(FrontCamera());
    renderer->Render();
    return renderer->Stats();
  };
  RenderStats one = draw(false);
  EXPECT_EQ(one.triangles, draw(true).triangles - 12 - 12) << "each box casts and shows its 12";
  RenderStats two = draw(true);
  EXPECT_EQ(two.shadowDraws, one.shadowDraws) << "the second box joins the first one's draw";
  EXPECT_EQ(one.shadowDraws, 1u) << "one box, one shadow box that holds it, one draw";
}

}  // namespace
}  // namespace stagor
